#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine::backend {

// The pictures a start asked for before its first frame was shown, in the order asked, kept beside the
// picture cache. The next start has them made on the workers while it loads its scene, and its first
// frame finds them ready. A list left from another screen size or scene only costs the workers time:
// what is never asked for is never placed.
class StartPictures {
public:
    struct Ask {
        std::string path;
        int width = 0;
        int height = 0;
        bool operator==(const Ask&) const = default;
    };

    // `file` empty: nothing is read or kept.
    explicit StartPictures(std::filesystem::path file);

    const std::vector<Ask>& last() const { return last_; }
    // A picture the first frame asks for; nothing once it is shown.
    void Note(const std::string& path, int width, int height);
    // The first frame is on screen: its list is kept for the next start (written only when it changed).
    void Shown();
    bool shown() const { return shown_; }

private:
    std::filesystem::path file_;
    std::vector<Ask> last_;
    std::vector<Ask> asked_;
    bool shown_ = false;
};

}  // namespace engine::backend
