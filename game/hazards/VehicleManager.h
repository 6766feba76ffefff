#pragma once
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/AreaPart.h"
#include "game/core/MonoSingleton.h"
#include "game/core/VehicleType.h"
#include "game/hazards/VehicleDirection.h"

class Car;

// Releases vehicles one at a time after random waits; the waits and kinds follow the traffic table
// for the stored level and the street section the figure is in. Off in section 0 and at home.
class VehicleManager : public MonoSingleton<VehicleManager> {
public:
    std::vector<engine::Ref<Car>> bicyclePrefab;
    std::vector<engine::Ref<Car>> motorcyclePrefab;
    std::vector<engine::Ref<Car>> carPrefab;
    std::map<VehicleType, std::vector<engine::Ref<Car>>> vehicleDic;
    std::vector<engine::Ref<Car>> curVehicles;
    bool showSign = true;
    engine::Ref<engine::GameObject> signLeft;
    engine::Ref<engine::GameObject> signRight;
    float currentSpan = 5;
    float timeOffset = 1.5f;
    float spanTimer = 7;
    bool canCreate = false;
    std::map<VehicleType, float> curPartData;
    float curGenerateFrequency = 0;
    AreaPart curPart = AreaPart::Part0;
    float layerOffset = 0;
    float layerOffsetStep = 0.1f;
    float layerOffsetFull = 0.5f;
    // What the traffic needs to know of the figure, handed in by the figure when it is created:
    // the street section it stands in, and whether it is in a shop (new vehicles then come translucent).
    std::function<AreaPart()> figureAreaPart;
    std::function<bool()> figureInShop;

    void OnVehicleGenerate();
    void OnArriveHome();
    void OnEnterDoorFinish(const std::any& shop);
    void OnExitDoorStart(const std::any& shop);
    void CancelCreate();
    void CreateAVehicle(VehicleType type, VehicleDirection direction);
    void VehicleSetActive(bool isTrue);
    void OnVehicleDestroy(engine::GameObject* vehicle);
    // The kind for a draw r in [0, 1] from the current part's shares (Motorcycle when none is reached).
    VehicleType ChooseType(float r) const;
    // The side a wait of `span` seconds sends the next vehicle from: even whole seconds Left, odd Right.
    static VehicleDirection DirectionForSpan(float span);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadPartData();
    void ReleaseVehicle();
    Car* Spawn(VehicleType type, VehicleDirection direction);
    // The sorting band of the vehicle just given `layerOffset`: 0 for the deepest, one more for each step nearer.
    int DrawBand() const;
};
