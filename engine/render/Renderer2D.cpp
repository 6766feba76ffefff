#include "engine/render/Renderer2D.h"

#include "engine/serial/FieldVisitor.h"

namespace engine {

void Renderer2D::ReflectSorting(FieldVisitor& v) {
    v.Field("sortingLayer", sortingLayer);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
