/*
 * Spawns street traffic from per-section data. An event picks the section, reloads its vehicle
 * shares and mean wait, and opens or closes the canCreate gate; Update then counts up to the
 * current wait and releases a vehicle. The length of that wait also decides the driving direction,
 * so it is used before the next one is drawn. Spawned cars are kept in curVehicles, through which
 * door events fade them and other code hides or removes them.
 */
#include "game/hazards/VehicleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/data/DatasManager.h"
#include "game/hazards/Car.h"

HOMEWARD_COMPONENT(VehicleManager);

namespace {
const char* AreaPartName(AreaPart part) {
    switch (part) {
        case AreaPart::Part0: return "Part0";
        case AreaPart::Part1: return "Part1";
        case AreaPart::Part2: return "Part2";
        case AreaPart::Part3: return "Part3";
    }
    // Reached only by a value outside the enum; an empty string rather than null, because the
    // caller builds a std::string from the result.
    return "";
}
}  // namespace

void VehicleManager::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRefList(v, "bicyclePrefab", bicyclePrefab, "Car");
    engine::ReflectRefList(v, "motorcyclePrefab", motorcyclePrefab, "Car");
    engine::ReflectRefList(v, "carPrefab", carPrefab, "Car");
    v.Field("showSign", showSign);
    engine::ReflectRef(v, "signLeft", signLeft, "GameObject");
    engine::ReflectRef(v, "signRight", signRight, "GameObject");
    v.Field("currentSpan", currentSpan);
    v.Field("timeOffset", timeOffset);
    v.Field("layerOffsetStep", layerOffsetStep);
    v.Field("layerOffsetFull", layerOffsetFull);
}

void VehicleManager::Awake() {
    MonoSingleton::Awake();
    // curPart still has its initial value here, so this loads the data of that section;
    // OnVehicleGenerate loads the real one later.
    ReadPartData();
    vehicleDic[VehicleType::Bicycle] = bicyclePrefab;
    vehicleDic[VehicleType::Motorcycle] = motorcyclePrefab;
    vehicleDic[VehicleType::Car] = carPrefab;
    EventCenter& bus = EventCenter::Instance();
    bus.AddEventListener(DEF::Event_VehicleGenerate, this, &VehicleManager::OnVehicleGenerate);
    bus.AddEventListener(DEF::Event_ArriveHome, this, &VehicleManager::OnArriveHome);
    bus.AddEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &VehicleManager::OnEnterDoorFinish);
    bus.AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &VehicleManager::OnExitDoorStart);
}

void VehicleManager::OnDestroy() {
    // Mirrors the four registrations in Awake; a listener added there needs its removal here, or
    // the bus would keep a handler for a destroyed object.
    EventCenter& bus = EventCenter::Instance();
    bus.RemoveEventListener(DEF::Event_VehicleGenerate, this, &VehicleManager::OnVehicleGenerate);
    bus.RemoveEventListener(DEF::Event_ArriveHome, this, &VehicleManager::OnArriveHome);
    bus.RemoveEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &VehicleManager::OnEnterDoorFinish);
    bus.RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &VehicleManager::OnExitDoorStart);
}

void VehicleManager::ReadPartData() {
    // Cleared first, so that without a DatasManager no values of the previous section survive.
    curPartData.clear();
    curGenerateFrequency = 0;
    DatasManager* datas = DatasManager::Require();
    if (!datas) return;
    const VehicleGenerateData& data = datas->vehiclesGenerateData.Get(ArchivesManager::CurrentLevel());
    auto shares = data.areaFrequency.find(curPart);
    curPartData = shares == data.areaFrequency.end() ? std::map<VehicleType, float>{} : shares->second;
    auto frequency = data.generateFrequency.find(curPart);
    // Despite its name this is a time in seconds: ReleaseVehicle uses it as the middle of the
    // random wait. A section missing from the table gets 0.
    curGenerateFrequency = frequency == data.generateFrequency.end() ? 0.f : frequency->second;
}

void VehicleManager::OnVehicleGenerate() {
    // Without the figure's callback the section counts as Part0, which keeps traffic off.
    curPart = figureAreaPart ? figureAreaPart() : AreaPart::Part0;
    engine::Log::Write(std::string("curPart=======") + AreaPartName(curPart));
    ReadPartData();
    canCreate = curPart != AreaPart::Part0;
}

// Only stops new releases; vehicles already on the street stay, and the next OnVehicleGenerate may
// open the gate again.
void VehicleManager::OnArriveHome() { canCreate = false; }

void VehicleManager::CancelCreate() { canCreate = false; }

void VehicleManager::OnEnterDoorFinish(const std::any&) {
    // Reaches only the vehicles present at this moment; OnExitDoorStart sets them back to 1.
    for (auto& car : curVehicles)
        if (car) car->Translucent(0.7f);
}

void VehicleManager::OnExitDoorStart(const std::any&) {
    for (auto& car : curVehicles)
        if (car) car->Translucent(1);
}

void VehicleManager::Update() {
    // The timer stands still while the gate is closed, so an interrupted wait resumes where it
    // stopped. With the default values, 7 against 5, the first open frame releases a vehicle at
    // once.
    if (!canCreate) return;
    if (spanTimer < currentSpan) {
        spanTimer += engine::Time::deltaTime();
        return;
    }
    spanTimer = 0;
    ReleaseVehicle();
}

VehicleDirection VehicleManager::DirectionForSpan(float span) {
    // Truncation drops the fraction: 4.2 becomes 4 and gives Left, 5.9 becomes 5 and gives Right.
    // A negative odd value leaves remainder -1, which also counts as odd.
    long whole = static_cast<long>(std::trunc(span));
    return whole % 2 == 0 ? VehicleDirection::Left : VehicleDirection::Right;
}

VehicleType VehicleManager::ChooseType(float r) const {
    // Walks the running sum of the shares: with 0.2, 0.3 and 0.5, a draw of 0.4 passes 0.2 and
    // stops at 0.5, giving Motorcycle. The order of the list is therefore part of the result.
    float sum = 0;
    for (VehicleType type : {VehicleType::Bicycle, VehicleType::Motorcycle, VehicleType::Car}) {
        auto it = curPartData.find(type);
        sum += it == curPartData.end() ? 0.f : it->second;
        if (r <= sum) return type;
    }
    return VehicleType::Motorcycle;
}

void VehicleManager::ReleaseVehicle() {
    // Must read currentSpan before the last line replaces it, since the wait that just ended sets
    // the side.
    VehicleDirection direction = DirectionForSpan(currentSpan);
    // A vehicle driving left enters at the right edge, so the warning sign is the right one.
    engine::GameObject* sign = direction == VehicleDirection::Left ? signRight.get() : signLeft.get();
    if (showSign && sign) sign->SetActive(true);
    Spawn(ChooseType(engine::Random::Range(0.f, 1.f)), direction);
    currentSpan = engine::Random::Range(curGenerateFrequency - timeOffset, curGenerateFrequency + timeOffset);
}

void VehicleManager::CreateAVehicle(VehicleType type, VehicleDirection direction) { Spawn(type, direction); }

Car* VehicleManager::Spawn(VehicleType type, VehicleDirection direction) {
    std::vector<engine::Ref<Car>>& templates = vehicleDic[type];
    // Both early returns come before the layer offset advances, so a failed spawn uses up no
    // depth.
    if (templates.empty()) return nullptr;
    int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
    Car* original = templates[static_cast<size_t>(pick)].get();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::World::Get().Instantiate(original->gameObject(), gameObject());
    copy->SetActive(true);
    Car* car = copy->GetComponent<Car>();
    curVehicles.emplace_back(car);
    // With the default step the depths run 0.1, 0.2, 0.3, 0.4, 0.5, then 0 and round again.
    layerOffset += layerOffsetStep;
    // A little slack so 0.1 x 5 still counts as the full offset.
    if (layerOffset > layerOffsetFull + 1e-4f) layerOffset = 0;
    car->Init(direction, layerOffset);
    // DrawBand reads the layerOffset just advanced, so it has to follow the wrap above.
    car->DrawInBand(DrawBand());
    return car;
}

int VehicleManager::DrawBand() const {
    // Deeper vehicles come later and draw behind; the one at depth 0 draws in the top band.
    if (layerOffsetStep <= 0) return 0;
    // Rounding absorbs float drift in the repeated sums. With the defaults there are 5 steps:
    // offset 0.1 gives band 4, 0.5 gives 0 and 0 gives 5.
    int bands = static_cast<int>(std::lround(layerOffsetFull / layerOffsetStep));
    return bands - static_cast<int>(std::lround(layerOffset / layerOffsetStep));
}

void VehicleManager::VehicleSetActive(bool isTrue) {
    for (auto& car : curVehicles)
        if (car) car->gameObject()->SetActive(isTrue);
}

void VehicleManager::OnVehicleDestroy(engine::GameObject* vehicle) {
    // Entries whose reference is empty are dropped on the same pass.
    std::erase_if(curVehicles, [vehicle](const engine::Ref<Car>& car) { return !car || car->gameObject() == vehicle; });
}
