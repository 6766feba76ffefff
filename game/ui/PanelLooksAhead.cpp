/*
 * The constructor walks the panel template's JSON once, without creating any objects, and records
 * the name and raster size of each image it can size. Ask then passes that list to the current
 * render backend. If the backend or the template is absent at construction, the list stays empty
 * and Ask requests nothing.
 */
#include "game/ui/PanelLooksAhead.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/PictureSizing.h"
#include "engine/render/RenderBackend.h"
#include "engine/resources/Resources.h"

namespace {

const nlohmann::json* ComponentOf(const nlohmann::json& node, const char* type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const nlohmann::json& c : *components)
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Anything but a two-element array gives the fallback. The elements themselves must be numbers,
// since get<float> throws on other types.
engine::Vec2 Pair(const nlohmann::json& c, const char* field, engine::Vec2 otherwise) {
    const auto it = c.find(field);
    if (it == c.end() || !it->is_array() || it->size() != 2) return otherwise;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

// Only an image whose rectangle has a size of its own (its anchors meet) is sized without laying the
// panel out; a stretched one is left to be made when it shows.
PanelLooksAhead::PanelLooksAhead(const std::string& panelPath, float scale) {
    engine::RenderBackend* b = engine::RenderBackend::Current();
    const auto file = engine::Resources::Find(panelPath, engine::Resources::ExtensionsFor("prefab"));
    if (!b || file.empty()) return;
    // The stack holds pointers into the parsed document, so `node` below stays valid after its
    // entry is popped.
    std::vector<const nlohmann::json*> nodes{&engine::Resources::ReadJson(file)};
    while (!nodes.empty()) {
        const nlohmann::json& node = *nodes.back();
        nodes.pop_back();
        // Children are queued before the checks that skip a node, so images under a plain
        // container are still found.
        if (const auto children = node.find("children"); children != node.end() && children->is_array())
            for (const nlohmann::json& child : *children) nodes.push_back(&child);
        const nlohmann::json *rect = ComponentOf(node, "RectTransform"), *image = ComponentOf(node, "Image");
        if (!rect || !image || image->value("sprite", "").empty()) continue;
        // The type may be written as a name or a number, and a missing one counts as simple.
        if (image->contains("imageType") && image->at("imageType") != "Simple" && image->at("imageType") != 0) continue;
        // Where the anchors meet, sizeDelta is the whole size; with both missing they default to
        // the centre and pass.
        if (Pair(*rect, "anchorMin", {0.5f, 0.5f}) != Pair(*rect, "anchorMax", {0.5f, 0.5f})) continue;
        const std::string sprite = image->value("sprite", "");
        const engine::Vec2 native = b->PictureSize(sprite);
        engine::Vec2 shown = Pair(*rect, "sizeDelta", {100, 100}) * scale;
        // The smaller ratio fits the picture inside its rectangle: 200 x 100 in 300 x 300 gives
        // min(1.5, 3), so 300 x 150.
        if (image->value("preserveAspect", false) && native.x > 0 && native.y > 0)
            shown = native * std::min(shown.x / native.x, shown.y / native.y);
        if (shown.x < 0.5f || shown.y < 0.5f) continue;
        const auto raster = engine::PictureSizing::RasterSize(native, shown);
        pictures_.push_back({sprite, raster.width, raster.height});
    }
}

void PanelLooksAhead::Ask() const {
    engine::RenderBackend* b = engine::RenderBackend::Current();
    if (!b) return;
    for (const Picture& p : pictures_) b->PrefetchPicture(p.sprite, p.width, p.height);
}
