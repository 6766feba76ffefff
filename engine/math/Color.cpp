/*
 * Converts colours between 0..1 floats and hex text, one byte per channel.
 */
#include "engine/math/Color.h"

#include <cstdio>

namespace engine {

bool Color::FromHex(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    // Seven characters give three rounds, leaving alpha at 255; nine give four.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned byte = 0;
        for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            char c = hex[k];
            unsigned d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    // Written only once every digit has parsed, so a failure leaves `out` untouched.
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

std::string Color::ToHex() const {
    // Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, written 80.
    auto byte = [](float f) { return static_cast<unsigned>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.f + 0.5f); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace engine
