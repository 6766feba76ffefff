#pragma once
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/TextTyper.h"
#include "game/data/DialogItem.h"
#include "game/ui/Panel.h"

class NPCController;
class UIFollow;

// Every spoken line: a speech bubble over the speaker that types the line out in real time (the game
// is paused meanwhile). Interactive or confirm first finishes the typing, then goes on to the next
// line; after the last one the panel closes and raises "Event_DialogEnd". Walls and the closing
// monologue speak without a passer-by; passers-by bring their NPCController.
class Panel_Dialog : public Panel {
public:
    NPCController* _npcController = nullptr;
    engine::Ref<engine::GameObject> _otherTrans;
    const std::map<int, DialogItem*>* _curDialogDic = nullptr;
    int _dialogID = 0;
    int dialogIndex = 1;
    engine::Ref<UIFollow> follow;
    int direction = 1;
    bool isRecoverOnEnd = true;
    bool autoTriggered = false;
    float typingSpeed = 0.05f;
    std::string fullText;
    std::string currentText;
    std::string curText;
    std::string curImage;
    bool isRight = true;
    engine::TextTyperPtr curCoroutine;

    void Init() override;
    void Init(const std::map<int, DialogItem*>& curDialogDic, int dialogID, engine::GameObject* otherTrans,
              NPCController* controller, bool recover);
    // The next line, or the end of the conversation after the last one.
    void ShowText();
    void ShowFullText();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void SetDirection(bool isPlayer);
    void EndConversation();
    void StartTyping();
    engine::ui::Text* CurrentText() const;
    void TypingTick();

    int typedCount_ = 0;
};
