#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

// A mono 16-bit WAV of `seconds` of a quiet tone, at a low rate by default so a street's worth of clips
// stays small.
inline void WriteWav(const std::filesystem::path& file, double seconds, uint32_t rate = 8000) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t samples = uint32_t(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(2000 * std::sin(i * 0.05))));
}
