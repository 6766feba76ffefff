/*
 * Keeps one process-wide pointer to the current backend; it does not own it, and it is null until
 * SetCurrent is called.
 */
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
RenderBackend* current = nullptr;
}

RenderBackend* RenderBackend::Current() { return current; }
void RenderBackend::SetCurrent(RenderBackend* backend) { current = backend; }

}  // namespace engine
