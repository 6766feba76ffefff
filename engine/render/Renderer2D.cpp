/*
 * Keeps the list of switched-on renderers up to date as they are enabled and disabled, drops a
 * renderer's pictures when it goes off, and shares the sorting fields' reflection with subclasses.
 */
#include "engine/render/Renderer2D.h"

#include "engine/serial/FieldVisitor.h"

namespace engine {

LiveList<Renderer2D>& Renderer2D::Live() {
    static LiveList<Renderer2D> live;
    return live;
}

void Renderer2D::OnEnable() { Live().Add(this); }

void Renderer2D::OnDisable() {
    Live().Remove(this);
    ReleaseTextures();
}

void Renderer2D::ReflectSorting(FieldVisitor& v) {
    v.Field("sortingLayer", sortingLayer);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
