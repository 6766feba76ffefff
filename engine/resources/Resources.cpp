#include "engine/resources/Resources.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "engine/resources/BoundedFile.h"
#include "engine/resources/SceneError.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path DefaultRoot() {
    if (const char* env = std::getenv("HOMEWARD_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        if (fs::is_directory(dir / ".." / "assets", ec)) return fs::weakly_canonical(dir / ".." / "assets", ec);
    }
    return fs::path(HOMEWARD_SOURCE_ASSETS);
}

struct State {
    fs::path root;
    bool rootSet = false;
    std::map<std::string, std::unique_ptr<nlohmann::json>> jsonCache;
    // Files found by Find, by path and extensions: a level asks for the same few sprites and prefabs
    // hundreds of times, and each miss of an extension costs a file system call.
    std::unordered_map<std::string, fs::path> found;
    std::mutex foundMutex;  // the prefetch worker finds prefabs too

    // A scene's files parsed on a worker while the program opens its devices (see PrefetchScene).
    std::thread worker;
    std::mutex mutex;
    std::condition_variable done;
    std::map<std::string, std::unique_ptr<nlohmann::json>> prefetched;  // parsed, not yet taken
    std::set<std::string> claimed;                                      // taken up by either side
    std::string parsing;                                                // what the worker parses now
};

// Never destroyed: freeing every parsed file node by node would only slow the exit.
State& S() {
    static State* state = new State;
    return *state;
}

// Compound extensions first, so "Bench.prefab.json" lists as "Bench" and not "Bench.prefab".
const std::vector<std::string>& KnownExtensions() {
    static const std::vector<std::string> all = {
        ".prefab.json", ".controller.json", ".anim.json", ".json", ".svg", ".png", ".ogg", ".wav", ".csv", ".ttf",
        ".otf"};
    return all;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// nlohmann reports a byte offset; people want a line and a column.
std::string LineColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Deeper than any scene or clip needs; nesting past it is a generated or broken file, and every
// later step (building objects, quoting a value in a message) would recurse as deep.
constexpr int kMaxNesting = 256;

// Byte offset of the first bracket nested deeper than kMaxNesting, or npos. Skips strings and the
// comments the parser allows.
size_t TooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && text.compare(i, 2, "//") == 0) {
            if ((i = text.find('\n', i)) == std::string::npos) break;
        } else if (c == '/' && text.compare(i, 2, "/*") == 0) {
            if ((i = text.find("*/", i + 2)) == std::string::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

// A number too large for a double names only its digits ("number overflow parsing '1e999'"); the
// first place those digits appear in the text is where it stands.
size_t TokenAt(const std::string& text, const std::string& what) {
    size_t open = what.find('\'');
    size_t close = what.rfind('\'');
    if (open == std::string::npos || close <= open + 1) return std::string::npos;
    return text.find(what.substr(open + 1, close - open - 1));
}

std::string SyntaxProblem(const std::string& what) {
    size_t at = what.find("syntax error");
    std::string problem = at == std::string::npos ? "syntax error" : what.substr(at);
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    return "JSON " + problem;
}

std::string CacheKey(const fs::path& file) { return file.lexically_normal().string(); }

// Collects the prefab paths named anywhere in a scene or prefab file.
void CollectPrefabs(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("prefab"); it != j.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [key, value] : j.items()) CollectPrefabs(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectPrefabs(value, out);
    }
}

// The worker: the scene file first, then every prefab it names, depth first as the loader meets them.
// A file the main thread claimed is left to it; a file that fails to parse is left for ReadJson to
// report as it always does.
// Touches nothing a static destructor frees (`prefabExtensions` is its own copy), so a run that ends
// early may exit while it still works.
void Prefetch(fs::path first, std::vector<std::string> prefabExtensions) {
    State& s = S();
    std::deque<fs::path> queue{std::move(first)};
    while (!queue.empty()) {
        fs::path file = std::move(queue.front());
        queue.pop_front();
        std::string key = CacheKey(file);
        {
            std::lock_guard lock(s.mutex);
            if (!s.claimed.insert(key).second) continue;
            s.parsing = key;
        }
        std::unique_ptr<nlohmann::json> parsed;
        try {
            parsed = std::make_unique<nlohmann::json>(Resources::ParseJson(file));
        } catch (...) {
            parsed.reset();
        }
        std::vector<std::string> prefabs;
        if (parsed) CollectPrefabs(*parsed, prefabs);
        {
            std::lock_guard lock(s.mutex);
            if (parsed) s.prefetched.emplace(key, std::move(parsed));
            s.parsing.clear();
        }
        s.done.notify_all();
        for (auto it = prefabs.rbegin(); it != prefabs.rend(); ++it) {
            fs::path prefab = Resources::Find(*it, prefabExtensions);
            if (!prefab.empty()) queue.push_front(std::move(prefab));
        }
    }
}

}  // namespace

void Resources::PrefetchScene(const fs::path& sceneFile) {
    EndPrefetch();
    AssetRoot();  // settled here, before the worker reads it
    S().worker = std::thread(Prefetch, sceneFile, ExtensionsFor("prefab"));
}

void Resources::EndPrefetch() {
    State& s = S();
    if (s.worker.joinable()) s.worker.join();
    std::lock_guard lock(s.mutex);
    for (auto& [key, parsed] : s.prefetched) s.jsonCache.emplace(key, std::move(parsed));
    s.prefetched.clear();
    s.claimed.clear();
}

void Resources::SetAssetRoot(const fs::path& root) {
    EndPrefetch();
    S().root = root;
    S().rootSet = true;
    ClearCache();
}

const fs::path& Resources::AssetRoot() {
    State& s = S();
    if (!s.rootSet) {
        s.root = DefaultRoot();
        s.rootSet = true;
    }
    return s.root;
}

void Resources::ClearCache() {
    EndPrefetch();
    S().jsonCache.clear();
    std::lock_guard lock(S().foundMutex);
    S().found.clear();
}

fs::path Resources::Find(const std::string& path, const std::vector<std::string>& extensions) {
    std::string key = path;
    for (const std::string& ext : extensions) key += '\0' + ext;
    auto& found = S().found;
    {
        std::lock_guard lock(S().foundMutex);
        if (auto it = found.find(key); it != found.end()) return it->second;
    }
    std::error_code ec;
    fs::path base = ResourcesRoot() / path;
    for (const std::string& ext : extensions) {
        fs::path candidate = base;
        candidate += ext;
        // Only hits are kept: a file missing now may be there when next asked for.
        if (!fs::is_regular_file(candidate, ec)) continue;
        std::lock_guard lock(S().foundMutex);
        return found.emplace(key, candidate).first->second;
    }
    return {};
}

std::string Resources::DisplayName(const fs::path& file) {
    std::string full = file.lexically_normal().generic_string();
    std::string root = AssetRoot().lexically_normal().generic_string();
    if (!root.empty() && root.back() != '/') root += '/';
    if (full.compare(0, root.size(), root) == 0) return full.substr(root.size());
    return full;
}

std::string Resources::ReadText(const fs::path& file) {
    std::string error;
    std::string text = BoundedFile::Read(file, error);
    if (!error.empty()) throw SceneError(DisplayName(file), "", error);
    return text;
}

const nlohmann::json& Resources::ReadJson(const fs::path& file) {
    State& s = S();
    auto& cache = s.jsonCache;
    std::string key = CacheKey(file);
    if (auto it = cache.find(key); it != cache.end()) return *it->second;
    {
        std::unique_lock lock(s.mutex);
        s.done.wait(lock, [&] { return s.parsing != key; });
        if (auto it = s.prefetched.find(key); it != s.prefetched.end()) {
            auto parsed = std::move(it->second);
            s.prefetched.erase(it);
            return *cache.emplace(key, std::move(parsed)).first->second;
        }
        s.claimed.insert(key);
    }
    return *cache.emplace(key, std::make_unique<nlohmann::json>(ParseJson(file))).first->second;
}

nlohmann::json Resources::ParseJson(const fs::path& file) {
    std::string text = ReadText(file);
    if (size_t deep = TooDeepAt(text); deep != std::string::npos)
        throw SceneError(DisplayName(file), LineColumn(text, deep + 1),
                         "nested deeper than " + std::to_string(kMaxNesting) + " levels");
    try {
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        throw SceneError(DisplayName(file), LineColumn(text, e.byte), SyntaxProblem(e.what()));
    } catch (const nlohmann::json::out_of_range& e) {
        size_t at = TokenAt(text, e.what());
        std::string place = at == std::string::npos ? "" : LineColumn(text, at + 1);
        throw SceneError(DisplayName(file), place, "a number too large for a double");
    }
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = ResourcesRoot() / folder;
    if (!fs::is_directory(dir, ec)) return out;
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        std::string stem = entry.path().stem().string();
        for (const std::string& ext : KnownExtensions()) {
            if (EndsWith(name, ext)) {
                stem = name.substr(0, name.size() - ext.size());
                break;
            }
        }
        out.push_back(prefix + stem);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<std::string>& Resources::ExtensionsFor(const std::string& kind) {
    static const std::map<std::string, std::vector<std::string>> byKind = {
        {"sprite", {".svg", ".png"}},       {"audio", {".ogg", ".wav"}}, {"prefab", {".prefab.json", ".json"}},
        {"animator", {".controller.json"}}, {"clip", {".anim.json"}},    {"table", {".csv"}},
        {"font", {".ttf", ".otf"}},         {"json", {".json"}},
    };
    auto it = byKind.find(kind);
    return it == byKind.end() ? KnownExtensions() : it->second;
}

}  // namespace engine
