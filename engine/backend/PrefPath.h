#pragma once
#include <string>

namespace engine::backend {

// The per-user folder where saves and the log live.
class PrefPath {
  public:
    // SDL's pref path for ("Homeward", "homeward"), created if missing; the working folder when
    // the platform has none (with a log line).
    static std::string Folder();
};

}  // namespace engine::backend
