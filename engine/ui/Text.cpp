/*
 * Turns the text's fields into a TextStyle in output pixels and hands it to a cached texture for
 * measuring or drawing. Rendered and PreferredSize build the style in the same way, so both wrap
 * alike; PreferredSize converts its result back to canvas units. DrawGraphic then places the
 * texture in the rectangle by alignment.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"

namespace engine::ui {

HOMEWARD_COMPONENT(Text);

void Text::Reflect(FieldVisitor& v) {
    v.Field("text", text);
    ReflectGraphic(v);
    v.Field("fontSize", fontSize);
    ReflectEnum(v, "language", language, {{0, "Chinese"}, {1, "English"}, {2, "Japanese"}, {3, "Auto"}});
    ReflectEnum(v, "alignment", alignment,
                {{0, "UpperLeft"},
                 {1, "UpperCenter"},
                 {2, "UpperRight"},
                 {3, "MiddleLeft"},
                 {4, "MiddleCenter"},
                 {5, "MiddleRight"},
                 {6, "LowerLeft"},
                 {7, "LowerCenter"},
                 {8, "LowerRight"}});
    v.Field("wrap", wrap);
    v.Field("richText", richText);
    v.Field("lineSpacing", lineSpacing);
}

TextStyle Text::StyleFor(float canvasScale, float wrapWidth) const {
    TextStyle style;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * canvasScale)));
    // Alpha stays out of the style and is applied when drawing, so a fade does not change the
    // style the texture was made from.
    Color opaque{color.r, color.g, color.b, 1};
    if (richText) {
        // Parsed with the unscaled fontSize, so that run sizes are scaled just once, below: at
        // fontSize 34 and scale 2, <size=50%> gives 17 and then 34 pixels. Runs of size 0 are left
        // alone.
        style.runs = RichTextParser::Parse(text, opaque, fontSize);
        for (TextRun& r : style.runs)
            if (r.size > 0) r.size = std::max(1, static_cast<int>(std::lround(r.size * canvasScale)));
    } else {
        style.runs = {{text, opaque, false, 0}};
    }
    style.language = language == Language::Auto ? TextSettings::language() : static_cast<TextLanguage>(language);
    style.size = px;
    // Rounded down so that lines do not pass the edge: 100.5 units at scale 1.5 are 150.75 and
    // give 150 pixels. A text without wrap passes 0.
    style.wrapWidth = wrap ? std::max(0, static_cast<int>(std::floor(wrapWidth * canvasScale))) : 0;
    // Alignment counts row by row with three to a row: LowerCenter is 7, so 7 % 3 gives column 1
    // and 7 / 3 gives row 2.
    int column = static_cast<int>(alignment) % 3;
    style.align = static_cast<TextAlign>(column);
    style.lineSpacing = lineSpacing;
    return style;
}

float Text::CanvasScale() const {
    Canvas* c = gameObject()->GetComponentInParent<Canvas>(true);
    return c ? c->scaleFactor() : 1.f;
}

const TexturePtr& Text::Rendered(float canvasScale) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const TexturePtr none;
    RenderBackend* b = RenderBackend::Current();
    RectTransform* rt = rectTransform();
    if (!b || !rt || text.empty()) return none;
    return texture_.Get(*b, StyleFor(canvasScale, wrapOverride_ >= 0 ? wrapOverride_ : rt->size().x));
}

Vec2 Text::PreferredSize(float canvasScale) {
    RenderBackend* b = RenderBackend::Current();
    RectTransform* rt = rectTransform();
    if (!b || !rt || text.empty()) return {};
    // The texture is measured in pixels; dividing gives canvas units, so canvasScale must not be
    // 0.
    return texture_.Size(*b, StyleFor(canvasScale, wrapOverride_ >= 0 ? wrapOverride_ : rt->size().x)) / canvasScale;
}

float Text::preferredWidth() { return PreferredSize(CanvasScale()).x; }
float Text::preferredHeight() { return PreferredSize(CanvasScale()).y; }

void Text::DrawGraphic(RenderBackend& b, float canvasScale) {
    Color tint = drawColor();
    RectTransform* rt = rectTransform();
    // An invisible text returns before Rendered, so no texture is made for it.
    if (!rt || text.empty() || tint.a <= 0) return;
    const TexturePtr& t = Rendered(canvasScale);
    if (!t) return;
    Rect area = rt->ScreenRect();
    Vec2 size{static_cast<float>(t->width()), static_cast<float>(t->height())};
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Column and row take none, half or all of the free space: a 120 pixel text in a 200 pixel
    // area starts at 0, 40 or 80. A text larger than the area makes this negative and overhangs,
    // on both sides when centred.
    Vec2 at{area.min.x + (area.size.x - size.x) * 0.5f * static_cast<float>(column),
            area.min.y + (area.size.y - size.y) * 0.5f * static_cast<float>(row)};
    at = {std::round(at.x), std::round(at.y)};  // whole pixels keep glyph edges sharp
    // The colour is in the texture already; only the state tint and the opacity are applied here.
    Color state = stateTint();
    b.DrawTexture(*t, {{0, 0}, size}, {at, size}, 0, {}, false, false, {state.r, state.g, state.b, tint.a},
                  BlendMode::Alpha);
}

}  // namespace engine::ui
