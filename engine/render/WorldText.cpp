/*
 * Draws a text at its object's position through a cached texture. Scale and zoom go into the
 * style's pixel size, so the text is rendered again at the size shown rather than stretched.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/render/TextSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(WorldText);

void WorldText::Reflect(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    ReflectEnum(v, "language", language, {{0, "Chinese"}, {1, "English"}, {2, "Japanese"}, {3, "Auto"}});
    v.Field("align", align);
    v.Field("wrapWidth", wrapWidth);
    v.Field("pivot", pivot);
    ReflectSorting(v);
}

void WorldText::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0) return;
    Vec2 scale = transform()->lossyScale();
    TextStyle style;
    // The run is opaque and the real alpha is applied when drawing, so a fade does not change the
    // style and force a new render.
    style.runs = {{text, {color.r, color.g, color.b, 1}, false, 0}};
    // The cast relies on the first three values of both enums being equal.
    style.language = language == Language::Auto ? TextSettings::language() : static_cast<TextLanguage>(language);
    style.size = std::max(1, static_cast<int>(std::lround(fontSize * context.PictureScale() * std::abs(scale.y))));
    style.wrapWidth = static_cast<int>(wrapWidth * context.pixelsPerUnit * std::abs(scale.x));
    style.align = static_cast<TextAlign>(align);
    const TexturePtr& tex = texture_.Get(*context.backend, style);
    if (!tex) return;
    Vec2 shown{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    // The pivot counts y upwards but the texture counts it downwards, hence 1 - y: pivot y 1 puts
    // the top edge on the object.
    Vec2 centre{pivot.x * shown.x, (1 - pivot.y) * shown.y};
    Vec2 at = context.WorldToPixel(transform()->position());
    context.backend->DrawTexture(*tex, {{0, 0}, shown}, {at - centre, shown}, -transform()->rotation(), centre, false,
                                 false, {1, 1, 1, color.a}, BlendMode::Alpha);
}

}  // namespace engine
