#include "engine/platform/Platform.h"

#include "engine/platform/NullPlatform.h"

namespace engine {
namespace {

Platform*& Installed() {
    static Platform* platform = nullptr;
    return platform;
}

}  // namespace

Platform& Platform::Current() {
    if (Platform* p = Installed()) return *p;
    // Never freed: clips and sources still let go of their sounds while statics are torn down at exit.
    static NullPlatform* null = new NullPlatform();
    return *null;
}

void Platform::Install(Platform* platform) { Installed() = platform; }

}  // namespace engine
