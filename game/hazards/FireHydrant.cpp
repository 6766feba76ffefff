/*
 * Binds a hydrant to its named child objects and answers where the figure stands relative to it.
 * Awake measures the edges and finds jets and images, and Start switches on the jets its type asks
 * for. While this is the manager's current hydrant, the manager calls CheckSprites and CheckEdge
 * every frame, and CheckSprites passes the umbrella's state on to the active jets.
 */
#include "game/hazards/FireHydrant.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/ArchivesManager.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/FireHydrant_Water.h"

HOMEWARD_COMPONENT(FireHydrant);

namespace {
engine::GameObject* Child(engine::Transform* t, const char* name) {
    engine::Transform* c = t->Find(name);
    return c ? c->gameObject() : nullptr;
}
// A missing edge child falls back to the hydrant's own x. If both edges are missing they are
// equal, and the strict comparisons in CheckEdge can then never hold.
float ChildX(engine::Transform* t, const char* name) {
    engine::Transform* c = t->Find(name);
    return c ? c->position().x : t->position().x;
}
}  // namespace

void FireHydrant::Reflect(engine::FieldVisitor& v) {
    // In a scene file "type" names the component kind, so the field goes by another key there.
    engine::ReflectEnum(v, "hydrantType", type, {{0, "Left"}, {1, "Right"}, {2, "Both"}});
}

void FireHydrant::Awake() {
    // The edges are world positions taken once, so a hydrant moved after this point would still be
    // measured at its old place.
    engine::Transform* t = transform();
    leftEdge = ChildX(t, "LeftEdge");
    rightEdge = ChildX(t, "RightEdge");
    leftBottomEdge = ChildX(t, "LeftBottomEdge");
    rightButtomEdge = ChildX(t, "RightBottomEdge");
    if (engine::GameObject* o = Child(t, "Splashes_Left")) splashesLeft = o->GetComponent<FireHydrant_Water>();
    if (engine::GameObject* o = Child(t, "Splashes_Right")) splashesRight = o->GetComponent<FireHydrant_Water>();
    imageLeft = Child(t, "Image_FireHydrantLeft");
    imageRight = Child(t, "Image_FireHydrantRight");
    imageProtected = Child(t, "Image_FireHydrantProtected");
    broken = Child(t, "Image_FireHydrantBroken");
}

void FireHydrant::Start() {
    // On level 1 the images and jets stay as the scene set them.
    if (ArchivesManager::CurrentLevel() == 1) return;
    // Both satisfies this test and the next, so the two sides are opened independently.
    bool left = type == FireHydrantType::Left || type == FireHydrantType::Both;
    bool right = type == FireHydrantType::Right || type == FireHydrantType::Both;
    if (left) {
        if (imageLeft) imageLeft->SetActive(false);
        if (splashesLeft) splashesLeft->gameObject()->SetActive(true);
    }
    if (right) {
        if (imageRight) imageRight->SetActive(false);
        if (splashesRight) splashesRight->gameObject()->SetActive(true);
    }
}

float FireHydrant::PlayerX() const {
    FireHydrantManager* hydrants = FireHydrantManager::Require();
    engine::GameObject* figure = hydrants ? hydrants->figure.get() : nullptr;
    // With no figure known, the hydrant's own x is returned, which lies on neither side and makes
    // GetCurWater answer false.
    return figure ? figure->transform()->position().x : transform()->position().x;
}

bool FireHydrant::CheckEdge() const {
    float x = PlayerX();
    return x > leftEdge && x < rightEdge;
}

bool FireHydrant::GetCurWater(FireHydrant_Water* water) const {
    if (!water) return false;
    float x = PlayerX();
    float own = transform()->position().x;
    // Both comparisons are strict, so a figure exactly at the hydrant's x belongs to neither jet.
    bool onSide = water->direction() == FireHydrantDirection::Left ? x < own : x > own;
    FireHydrantManager* hydrants = FireHydrantManager::Require();
    // Written only on a match; a false answer leaves the previously recorded jet in place.
    if (onSide && hydrants) hydrants->curWater = water;
    return onSide;
}

void FireHydrant::CheckSprites(bool haveProtect) {
    float x = PlayerX();
    // The bottom edges bound the stretch in which the jets are checked at all; outside it the
    // pieces get no new blocking point.
    if (!(x > leftBottomEdge && x < rightButtomEdge)) return;
    if (splashesLeft && splashesLeft->gameObject()->activeSelf()) splashesLeft->CheckSprites(haveProtect);
    if (splashesRight && splashesRight->gameObject()->activeSelf()) splashesRight->CheckSprites(haveProtect);
}
