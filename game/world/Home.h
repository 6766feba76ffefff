#pragma once
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Door;

// The figure's home, where the walk of a level ends: walking in dries the figure, puts the day's
// goods on the shelf and the accessories on the little table, and raises "Event_ArriveHome".
// There is no way back out.
class Home : public engine::Component {
public:
    // Name of the music played inside (the clip "Music_" + name).
    std::string music;
    engine::Ref<engine::GameObject> surface;
    std::vector<engine::Ref<engine::SpriteRenderer>> surfaceSprites;
    engine::Ref<engine::GameObject> inside;
    float fadeTime = 0.2f;
    std::vector<engine::Ref<Door>> doors;
    float insideDoorBoxColliderSizeX = 0.1f;
    bool playerIn = false;
    engine::Ref<engine::GameObject> goodShowing;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::GameObject> insideCollider;
    engine::Ref<engine::Light2D> light;
    // "GoodsShowing" and then all its descendants in hierarchy order: the shelf's places.
    std::vector<engine::Ref<engine::GameObject>> goodShowingPositions;
    engine::Ref<engine::GameObject> accessoriesShowing;

    void OpenLight(bool on);
    void OutsideShowing();
    void CreateGood();
    void FadeSurface(int param);
    void CheckAchievement();
    void PlayerIn(const std::any& payload);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CollectShelf(engine::GameObject* object);
    void ShowAccessory(const std::string& name);
};
