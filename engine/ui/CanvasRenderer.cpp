/*
 * Gathers the root canvases, lays them out, and flattens their object trees into one list of
 * graphics in drawing order. DrawAll updates the layouts, then draws that list front to back of
 * the vector; Raycast reads the same list backwards, so what is drawn last is hit first. DrawOrder
 * and Raycast run no layout themselves, so they answer for the rectangles and scales of the last
 * UpdateLayouts.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    Canvas::Live().ForEach([&](Canvas* c) {
        if (c->isActiveAndEnabled() && !c->destroyed() && !c->gameObject()->destroyed() && c->isRoot())
            out.push_back(c);
    });
    World& world = World::Get();
    // std::sort does not keep equal elements in order, so canvases with the same sortingOrder need
    // the hierarchy to decide.
    std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return world.HierarchyBefore(a, b);
    });
    return out;
}

void Collect(GameObject* o, float scale, std::vector<CanvasRenderer::Entry>& out) {
    // An object that is switched off hides its whole subtree, while a disabled graphic below hides
    // only itself.
    if (!o->activeSelf() || o->destroyed()) return;
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, scale});
    for (Transform* child : o->transform()->children()) Collect(child->gameObject(), scale, out);
}

// Deepest first, so a bubble fits after the text inside it.
void FitTree(GameObject* o) {
    if (!o->activeSelf()) return;
    for (Transform* child : o->transform()->children()) FitTree(child->gameObject());
    for (ContentSizeFitter* f : o->GetComponents<ContentSizeFitter>())
        if (f->enabled()) HookGuard::Run(f, "Fit", [f] { f->Fit(); });
}

}  // namespace

void CanvasRenderer::UpdateLayouts() {
    for (Canvas* c : RootCanvases()) {
        // The first pass gives the fitters current widths to wrap text in; the second places
        // everything again with the sizes they set.
        c->Layout(Screen::width(), Screen::height());
        FitTree(c->gameObject());
        c->Layout(Screen::width(), Screen::height());
    }
}

std::vector<CanvasRenderer::Entry> CanvasRenderer::DrawOrder() {
    std::vector<Entry> out;
    for (Canvas* c : RootCanvases()) Collect(c->gameObject(), c->scaleFactor(), out);
    return out;
}

void CanvasRenderer::DrawAll(RenderBackend& backend) {
    UpdateLayouts();
    for (const Entry& e : DrawOrder())
        HookGuard::Run(e.graphic, "DrawGraphic", [&] { e.graphic->DrawGraphic(backend, e.scale); });
}

void CanvasRenderer::ReleaseTextures() {
    for (Graphic* g : World::Get().FindObjectsOfType<Graphic>(true)) g->ReleaseTextures();
}

GameObject* CanvasRenderer::Raycast(Vec2 screen) {
    auto order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        // Colour plays no part here: a fully transparent graphic still catches the pointer.
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ScreenRect().Contains(screen)) return g->gameObject();
    }
    return nullptr;
}

}  // namespace engine::ui
