/*
 * Holds one process-wide text language and a counter that rises on every set, even to the same
 * language.
 */
#include "engine/render/TextSettings.h"

namespace engine {
namespace {
TextLanguage current = TextLanguage::Chinese;
int gen = 0;
}  // namespace

TextLanguage TextSettings::language() { return current; }
void TextSettings::SetLanguage(TextLanguage language) {
    current = language;
    ++gen;
}
int TextSettings::generation() { return gen; }

}  // namespace engine
