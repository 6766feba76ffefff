#include "engine/backend/StartPictures.h"

#include <fstream>
#include <sstream>

namespace engine::backend {

// One picture a line: "WIDTH HEIGHT PATH".
StartPictures::StartPictures(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Ask ask;
        if (!(fields >> ask.width >> ask.height) || ask.width <= 0 || ask.height <= 0) continue;
        fields >> std::ws;
        std::getline(fields, ask.path);
        if (!ask.path.empty()) last_.push_back(ask);
    }
}

void StartPictures::Note(const std::string& path, int width, int height) {
    if (!shown_) asked_.push_back({path, width, height});
}

// Written to a side file and renamed: a start that ends halfway leaves the old list whole.
void StartPictures::Shown() {
    if (shown_) return;
    shown_ = true;
    if (file_.empty() || asked_ == last_) return;
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const Ask& a : asked_) out << a.width << ' ' << a.height << ' ' << a.path << '\n';
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
}

}  // namespace engine::backend
