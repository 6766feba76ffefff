#pragma once
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/GoodData.h"
#include "game/data/ShopData.h"
#include "game/world/BuildingParts.h"

class Door;

// A shop the figure can walk into: its façade ("Surface") fades away to show the interior ("Inside"),
// the view switches to the shop's own camera, the shop's music plays and the figure dries. Open only
// in the levels its row of the shop table names; closed, it is greyed and its doors stay shut.
// It offers at its buying spot the good its row stocks in the current level.
class Shop : public engine::Component {
public:
    int id = 0;
    // Name of the music played inside (the clip "Music_" + name).
    std::string music;
    engine::Ref<engine::GameObject> outsideInsideRender;
    engine::Ref<engine::GameObject> insideFront;
    engine::Ref<engine::GameObject> surface;
    std::vector<engine::Ref<engine::SpriteRenderer>> surfaceSprites;
    engine::Ref<engine::GameObject> inside;
    float fadeTime = 0.2f;
    std::vector<engine::Ref<Door>> doors;
    float insideDoorBoxColliderSizeX = 0.1f;
    int goodId = 0;
    const ShopData* shopData = nullptr;
    const GoodData* goodData = nullptr;
    bool playerIn = false;
    engine::Ref<engine::GameObject> goodShowing;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::GameObject> openTimeIcon;
    engine::Ref<engine::GameObject> insideCollider;
    float doorFadeParam = 0.4f;
    std::string mainBGM;
    engine::Ref<engine::Light2D> light;
    bool autoRecover = true;

    // The wetness meter stands above the spots; it sets these when it is created and clears them
    // when it goes. Without it, entering dries nobody.
    static inline std::function<void(bool isShop)> recoverWater;
    static inline std::function<void()> stopRecoverWater;

    int ID() const { return id; }
    void CheckOpen();
    void OpenLight(bool on);
    void OutsideShowing();
    void CreateGood();
    void FadeSurface(int param);
    bool CanBuy();
    bool Buying();
    void PlayerIn(const std::any& payload);
    void PlayerExit(const std::any& payload);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsThisShop(const std::any& payload) const;
    bool StaysVisible(const engine::SpriteRenderer& sprite) const;
    void ResizeDoorAreas(bool isInside);
    void OfferTheLevelsGood();
    std::array<float, 2> streetEnds_{};
    std::vector<BuildingParts::CoveredRenderer> coveredStreet_;
};
