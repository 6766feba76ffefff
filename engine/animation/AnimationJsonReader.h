#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads the fields of a controller or clip file and throws SceneError naming the file, the place
// ("layers[0].states[2].speed") and the problem, so an author can find a typo at once.
class AnimationJsonReader {
public:
    explicit AnimationJsonReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const;

    // `node` must be an object with no keys outside `allowed` (keys starting with "_" are notes).
    void RequireObject(const nlohmann::json& node, const std::string& place,
                       std::initializer_list<const char*> allowed) const;
    const nlohmann::json& RequireArray(const nlohmann::json& node, const char* key, const std::string& place) const;
    // An optional array: empty when the key is absent.
    const nlohmann::json& OptionalArray(const nlohmann::json& node, const char* key, const std::string& place) const;

    double Number(const nlohmann::json& node, const char* key, const std::string& place, double fallback) const;
    double RequireNumber(const nlohmann::json& node, const char* key, const std::string& place) const;
    bool Bool(const nlohmann::json& node, const char* key, const std::string& place, bool fallback) const;
    std::string String(const nlohmann::json& node, const char* key, const std::string& place,
                       const std::string& fallback) const;
    std::string RequireString(const nlohmann::json& node, const char* key, const std::string& place) const;

    static std::string At(const std::string& place, const char* key);
    static std::string At(const std::string& place, const char* key, size_t index);

private:
    std::string file_;
};

}  // namespace engine
