#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/BoundedFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name beside `path` that does not exist yet, so an earlier damaged file is never overwritten.
std::string FreeAsideName(const std::string& path) {
    std::string base = path + ".damaged-" + UtcStamp();
    std::string candidate = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= std::numeric_limits<int>::max();
    long long n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

std::string Describe(const nlohmann::json& v) {
    if (v.is_number_integer()) return "an integer out of range";
    if (v.is_number_float()) return "a fractional number, not an integer or a string";
    return std::string(v.type_name()) + ", not an integer or a string";
}

// Writes `text` to `path` and forces it to the disk. Returns an empty string or the reason it failed.
std::string WriteSynced(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return std::strerror(errno);
    std::string error;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fflush(f) != 0 || fsync(fileno(f)) != 0)
        error = std::strerror(errno);
    if (std::fclose(f) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

KeyValueStore& KeyValueStore::Main() {
    static KeyValueStore store;
    return store;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }

void KeyValueStore::SetString(std::string_view key, const std::string& value) { Put(key, value); }

void KeyValueStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void KeyValueStore::DeleteAll() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

std::string KeyValueStore::FilePath() const { return (fs::path(directory_) / "store.json").string(); }

std::string KeyValueStore::TempPath() const { return FilePath() + ".tmp-" + std::to_string(getpid()); }

void KeyValueStore::Load(const std::string& dir) {
    directory_ = dir;
    values_.clear();
    changed_ = false;
    stuckDamaged_.clear();
    damagedFile_.clear();
    std::error_code error;
    if (fs::exists(FilePath(), error)) LoadFrom(FilePath());
    // Missing, or a damaged one just moved aside: the exit leaves a sound file in its place.
    diskBehind_ = !fs::exists(FilePath(), error);
}

void KeyValueStore::LoadFrom(const std::string& path) {
    std::string readError;
    std::string text = BoundedFile::Read(path, readError);
    // An unreadable file may still hold the player's progress; a later save must not replace it.
    if (!readError.empty()) return SetAside(path, "it could not be read: " + readError);
    // The parser stops at a NUL byte as if the text ended there, so a value followed by zeros from a
    // torn write would read as whole; JSON never holds one.
    if (text.find('\0') != std::string::npos) return SetAside(path, "it holds NUL bytes");
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return SetAside(path, "not valid JSON");
    if (!root.is_object())
        return SetAside(path, std::string("the top level is ") + root.type_name() + ", not an object");
    std::vector<std::string> wrong;
    for (auto& [key, value] : root.items()) {
        if (value.is_number_integer() && FitsInt(value)) values_.insert_or_assign(key, value.get<int>());
        else if (value.is_string()) values_.insert_or_assign(key, value.get<std::string>());
        else wrong.push_back("\"" + key + "\" holds " + Describe(value));
    }
    if (!wrong.empty()) KeepCopyOf(path, wrong);
}

// One odd value must not cost the rest of the progress: the other keys stay, the odd ones read as
// their defaults, and a copy of the file as it was is kept beside it.
void KeyValueStore::KeepCopyOf(const std::string& path, const std::vector<std::string>& wrong) {
    std::string aside = FreeAsideName(path);
    std::error_code error;
    fs::copy_file(path, aside, error);
    std::string kept = error ? "a copy could not be kept: " + error.message() : "kept a copy as " + aside;
    for (const std::string& each : wrong)
        Log::Fault("Save file " + path + ": " + each + "; it reads as its default (" + kept + ")");
    changed_ = true;
}

void KeyValueStore::SetAside(const std::string& path, const std::string& reason) {
    values_.clear();
    std::string aside;
    std::string error = MoveAside(path, aside);
    if (!error.empty()) {
        stuckDamaged_ = path;
        damagedFile_ = path;
        Log::Fault("Save file " + path + " is damaged (" + reason + ") and could not be moved aside (" + error +
                   "); started from defaults and will not save over it");
        return;
    }
    damagedFile_ = aside;
    Log::Fault("Save file " + path + " is damaged (" + reason + "); kept it as " + aside +
               " and started from defaults");
}

std::string KeyValueStore::MoveAside(const std::string& path, std::string& aside) {
    aside = FreeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) return error.message();
    SyncFolder(directory_);
    return "";
}

bool KeyValueStore::Save() {
    diskBehind_ = true;
    if (directory_.empty()) {
        Log::Fault("The store was never loaded from a folder; nothing was saved");
        return false;
    }
    std::string path = FilePath();
    if (!stuckDamaged_.empty()) {
        std::string aside;
        std::string error = MoveAside(stuckDamaged_, aside);
        if (!error.empty()) {
            Log::Fault("Did not save " + path + ": the damaged file there still cannot be moved aside (" + error + ")");
            return false;
        }
        Log::Fault("Kept the damaged save file as " + aside);
        stuckDamaged_.clear();
    }
    std::error_code dirError;
    fs::create_directories(directory_, dirError);
    // A name of this process's own: two games on one folder must not write into each other's file.
    std::string temp = TempPath();
    std::string error =
        WriteSynced(temp, ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        std::remove(temp.c_str());
        Log::Fault("Could not save " + path + " (" + error + "); the previous save is kept");
        return false;
    }
    SyncFolder(directory_);
    changed_ = false;
    diskBehind_ = false;
    return true;
}

void KeyValueStore::SaveIfChanged() {
    if (!changed_ || directory_.empty()) return;
    // A failed save is logged once; the next change, or the save at exit, tries again.
    changed_ = false;
    Save();
}

void KeyValueStore::SaveIfUnsaved() {
    if (changed_ || diskBehind_ || !stuckDamaged_.empty()) Save();
}

nlohmann::json KeyValueStore::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (const int* n = std::get_if<int>(&value)) out[key] = *n;
        else out[key] = std::get<std::string>(value);
    }
    return out;
}

}  // namespace engine
