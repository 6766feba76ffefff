#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Named integers and strings that outlive the program, kept as <dir>/store.json.
// Writes change memory only; the disk sees them on Save() or SaveIfChanged(). A save never leaves a
// half-written file behind: it writes a temporary file of its own process, syncs it and renames it
// over the old file.
class KeyValueStore {
public:
    // The store the game reads and writes; the runner loads it from the pref folder or --store.
    static KeyValueStore& Main();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    // Setting a key replaces its value whatever kind it held.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Replaces the contents with <dir>/store.json and remembers dir for Save. A missing file is an
    // empty store. A damaged or unreadable one is renamed to store.json.damaged-<UTC time>, never
    // deleted; a log line says so and the store starts empty. If it cannot be moved, Save tries
    // again and refuses to write over it until it can. A key holding neither an integer nor a
    // string reads as missing, with a log line naming it; the other keys stay and a copy of the
    // file is kept under the same kind of name.
    void Load(const std::string& dir);
    // Writes everything to the loaded folder (created if missing). Returns false, with a log
    // line, when no folder was loaded or the write failed; the previous file is then untouched.
    bool Save();
    // Save() when anything changed since the last load or save; cheap otherwise. The runner calls
    // it once a frame, so progress is on the disk even if the program never exits in order.
    void SaveIfChanged();
    // Save() unless the disk holds it all already: a file was loaded or saved, nothing changed since,
    // no save failed since, and no damaged file waits to be moved aside. What the program does at exit.
    void SaveIfUnsaved();

    // Every key with its value, integers as numbers and strings as strings.
    nlohmann::json ToJson() const;
    const std::string& directory() const { return directory_; }
    // The damaged save the last Load found: where it was kept aside, or its own path when it could
    // not be moved. Empty when the save was sound (the game tells the player their progress reset).
    const std::string& damagedFile() const { return damagedFile_; }
    std::string FilePath() const;
    // The temporary file a save writes first; its name holds the process id.
    std::string TempPath() const;

private:
    using Value = std::variant<int, std::string>;

    void Put(std::string_view key, Value value);
    void LoadFrom(const std::string& path);
    void KeepCopyOf(const std::string& path, const std::vector<std::string>& wrong);
    void SetAside(const std::string& path, const std::string& reason);
    // Renames path to a free ".damaged-" name; returns an empty string or why it failed.
    std::string MoveAside(const std::string& path, std::string& aside);

    std::map<std::string, Value, std::less<>> values_;
    std::string directory_;
    // A damaged file that could not be moved aside yet.
    std::string stuckDamaged_;
    bool changed_ = false;
    // No file was there at the load, or the last save failed: SaveIfChanged does not try again
    // every frame, the save at exit does.
    bool diskBehind_ = false;
    std::string damagedFile_;
};

}  // namespace engine
