#include "game/ui/Panel_Dialog.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/audio/AudioManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/data/DatasManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerController.h"
#include "game/story/EndingManager.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIFollow.h"
#include "game/ui/UIManager.h"

HOMEWARD_COMPONENT(Panel_Dialog);

namespace {
const char* const kBubbles[] = {"NPCLeft", "NPCRight", "PlayerLeft", "PlayerRight"};

// The bubble grows with the text typed into it, at once rather than at the next layout.
void FitBubble(engine::ui::Image* bubble) {
    if (!bubble) return;
    if (auto* fitter = bubble->gameObject()->GetComponent<engine::ui::ContentSizeFitter>()) fitter->Fit();
}
}  // namespace

void Panel_Dialog::Reflect(engine::FieldVisitor& v) {
    v.Field("typingSpeed", typingSpeed);
    v.Field("isRecoverOnEnd", isRecoverOnEnd);
}

void Panel_Dialog::Init() {
    timeScaleChange = true;
    contorlChange = true;
}

void Panel_Dialog::Init(const std::map<int, DialogItem*>& curDialogDic, int dialogID, engine::GameObject* otherTrans,
                        NPCController* controller, bool recover) {
    _curDialogDic = &curDialogDic;
    _dialogID = dialogID;
    _otherTrans = otherTrans;
    _npcController = controller;
    isRecoverOnEnd = recover;
    ArchivesManager* archives = ArchivesManager::Instance();
    // English reads faster per letter than Chinese or Japanese per character.
    typingSpeed = archives && archives->Language() == LanguageType::English ? 0.03f : 0.05f;
    follow = gameObject()->GetComponentInChildren<UIFollow>(true);
    // The anchor reads the canvas's placement on the screen: lay it out now, before its first draw.
    if (auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>())
        canvas->Layout(engine::Screen::width(), engine::Screen::height());
    ShowText();
    if (PlayerController* player = PlayerController::Instance())
        if (otherTrans) player->FaceTarget(otherTrans->transform());
}

void Panel_Dialog::ShowText() {
    if (!_curDialogDic || dialogIndex > static_cast<int>(_curDialogDic->size())) {
        EndConversation();
        return;
    }
    const DialogItem& item = *_curDialogDic->at(dialogIndex);
    PlayerController* player = PlayerController::Instance();
    // Without a passer-by every line is the figure's own.
    if (follow && player) {
        follow->SetTarget(player->gameObject());
        follow->gameObject()->SetActive(true);
    }
    SetDirection(item.isPlayer != 0);
    if (DatasManager* data = DatasManager::Instance()) fullText = data->dialogData.GetText(_dialogID, dialogIndex);
    curImage = std::string(item.isPlayer != 0 ? "Player" : "NPC") + (isRight ? "Right" : "Left");
    curText = "Content" + curImage;
    StartTyping();
    FitBubble(GetImage(curImage));
    ++dialogIndex;
}

void Panel_Dialog::EndConversation() {
    dialogIndex = 1;
    engine::Log::Write("Panel_Dialog Update");
    gameObject()->SetActive(false);
    EventCenter::Instance().EventTrigger<int>(DEF::Event_DialogEnd, _dialogID);
    autoTriggered = false;
}

void Panel_Dialog::SetDirection(bool isPlayer) {
    for (const char* bubble : kBubbles) SetImageActive(bubble, false);
    PlayerController* player = PlayerController::Instance();
    const float dx =
        player && _otherTrans ? player->transform()->position().x - _otherTrans->transform()->position().x : 0.0f;
    // Each speaker's bubble opens away from the other party.
    if (dx < 0) direction = isPlayer ? -1 : 1;
    else direction = isPlayer ? 1 : -1;
    UIManager* ui = UIManager::Instance();
    const float widthRatio = ui ? ui->widthRatio : 1;
    const float heightRatio = ui ? ui->heightRatio : 1;
    if (follow) follow->offset = {widthRatio * static_cast<float>(direction), 150 * heightRatio};
    isRight = direction > 0;
    SetImageActive(std::string(isPlayer ? "Player" : "NPC") + (isRight ? "Right" : "Left"), true);
}

// Real time: the game stands still while the bubble is up.
void Panel_Dialog::StartTyping() {
    if (curCoroutine) curCoroutine->Stop();
    currentText.clear();
    typedCount_ = 0;
    curCoroutine = engine::TextTyper::Start(
        fullText, typingSpeed,
        [this](const std::string& visible) {
            currentText = visible;
            TypingTick();
            if (engine::ui::Text* text = CurrentText()) text->text = visible;
            FitBubble(GetImage(curImage));
        },
        nullptr, true, this);
}

void Panel_Dialog::ShowFullText() {
    currentText = fullText;
    if (engine::ui::Text* text = CurrentText()) text->text = fullText;
    FitBubble(GetImage(curImage));
}

engine::ui::Text* Panel_Dialog::CurrentText() const { return GetText(curText); }

// A key tick on every second character: one on each would rattle at twenty or thirty a second.
void Panel_Dialog::TypingTick() {
    if (typedCount_++ % 2 != 0) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(SoundEffectType::UI, "Typing");
}

void Panel_Dialog::Update() {
    // The closing monologue is moved on by the ending alone.
    if (EndingManager* ending = EndingManager::Instance(); ending && ending->triggered()) return;
    InputManager* input = InputManager::Instance();
    if (!input) return;
    PlatformManager* platform = PlatformManager::Instance();
    const bool mobilePress = platform && platform->isMobileDevice && input->AnyPress();
    if (!input->GetKeyDown_Interactive(false) && !input->GetConfirmDown() && !mobilePress) return;
    if (!curCoroutine || currentText == fullText) {
        ShowText();
        return;
    }
    curCoroutine->Stop();
    curCoroutine = nullptr;
    ShowFullText();
}

// Replaces the base close hook: a wall hands control back as the panel took it, the closing
// monologue leaves the figure without control but with the interaction key.
void Panel_Dialog::OnDisable() {
    if (curCoroutine) curCoroutine->Stop();
    curCoroutine = nullptr;
    if (!PlayerController::Instance()) return;
    if (isRecoverOnEnd) {
        SettingManager* settings = SettingManager::Instance();
        if (settings && contorlChange) settings->RecoverControl();
        if (timeScaleChange) engine::Time::SetTimeScale(1);
        return;
    }
    if (InputManager* input = InputManager::Instance()) input->SetControl(false, true);
    engine::Time::SetTimeScale(1);
}
