/*
 * Reads the include lines of the C++ files under the source folders and tests them against rules
 * about which folder may know which. The tests share one list, built by AllIncludes on its first
 * call and kept for the life of the process. Folder cuts a path down to its top two parts, and the
 * layer and circle tests compare those short names. The circle tests first turn the list into a
 * graph of folders, then search it for a way back to where it started. Every test gathers all its
 * faults before it fails, so one run shows the whole list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game's folders, lowest layer first. A folder may include its own layer and the layers below it.
const std::vector<std::vector<std::string>> kGameLayers = {
    {"core"},
    {"data"},
    {"audio", "input", "language", "achievement"},
    {"player", "world", "hazards", "dressing"},
    {"sequences", "npc"},
    {"flow"},
    {"story"},
    {"ui"},
    {"boot"},
};

// Files outside engine/backend that include SDL themselves, and why they must.
const std::map<std::string, std::string> kSdlExceptions = {
    {"tests/smoke/WindowSmokeTest.cpp", "loads the runner's screenshots and reads the real window's pixels back"},
    {"tests/engine/AudioDeviceLossTest.cpp", "pushes a sound card's hot-plug events into SDL's own queue"},
};

// Where C++ lives; build folders sit beside these and are never read.
const char* const kSourceFolders[] = {"app", "bench", "engine", "game", "tests"};

// The file name has '/' on every platform, since prefix tests such as "engine/" depend on it.
struct Include {
    std::string file;  // from the source root, with '/'
    int line = 0;
    std::string header;  // as written between the quotes or brackets
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// The assets folder sits directly in the source root. The macro must not end in a slash:
// parent_path() of "/src/assets" is "/src", but of "/src/assets/" it is "/src/assets".
fs::path SourceRoot() { return fs::path(HOMEWARD_SOURCE_ASSETS).parent_path(); }

bool IsCpp(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// Works on single lines and knows nothing of C++ beyond the pattern: an include after "//" does
// not match, but one on its own line inside a block comment does. A file that cannot be opened
// adds nothing.
void ReadFileIncludes(const fs::path& path, const std::string& name, std::vector<Include>& out) {
    // Static because building a regex is slow and this runs once per file. Group 1 is the header
    // without its quotes or brackets.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::ifstream in(path);
    std::string text;
    std::smatch m;
    for (int line = 1; std::getline(in, text); ++line)
        if (std::regex_search(text, m, include)) out.push_back({name, line, m[1].str()});
}

// Every include in every C++ file of the tree, read once.
const std::vector<Include>& AllIncludes() {
    static const std::vector<Include> all = [] {
        std::vector<Include> out;
        const fs::path root = SourceRoot();
        // The iterator throws when a folder does not exist, so each name in kSourceFolders must be
        // a real folder under the root.
        for (const char* folder : kSourceFolders)
            for (const auto& entry : fs::recursive_directory_iterator(root / folder))
                if (entry.is_regular_file() && IsCpp(entry.path()))
                    ReadFileIncludes(entry.path(), entry.path().lexically_relative(root).generic_string(), out);
        // Directory order differs between machines. Sorting keeps the messages stable and makes
        // the include that GraphOf keeps for an edge the lowest by file and line.
        std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        return out;
    }();
    return all;
}

// "engine/scene" for "engine/scene/World.h"; empty for anything outside engine/ and game/.
std::string Folder(const std::string& path) {
    // Deeper folders fold into the second level: "game/ui/menu/Page.h" gives "game/ui". A file
    // directly in "game/" has no second slash and gives "", as does a header written without its
    // path from the source root, so the folder rules pass over both.
    const size_t first = path.find('/');
    if (first == std::string::npos) return "";
    const std::string top = path.substr(0, first);
    const size_t second = path.find('/', first + 1);
    if ((top != "engine" && top != "game") || second == std::string::npos) return "";
    return path.substr(0, second);
}

// With a start position of 0, rfind can match only at the front and does not scan the rest of the
// text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Judges by the last part of the path, so <SDL.h> and <SDL2/SDL_image.h> both count.
bool IsSdlHeader(const std::string& header) {
    const size_t slash = header.rfind('/');
    return StartsWith(slash == std::string::npos ? header : header.substr(slash + 1), "SDL");
}

// The game layer of "game/<name>", or -1 when the table does not know the folder.
int GameLayer(const std::string& folder) {
    // Layers count from 1, as the fault messages print them: "game/core" gives 1 and "game/ui"
    // gives 8.
    const std::string name = folder.substr(folder.find('/') + 1);
    for (size_t layer = 0; layer < kGameLayers.size(); ++layer)
        for (const std::string& known : kGameLayers[layer])
            if (known == name) return static_cast<int>(layer) + 1;
    return -1;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

// Folder to folder includes below one top folder; each edge keeps the first include that makes it.
using FolderGraph = std::map<std::string, std::map<std::string, Include>>;

FolderGraph GraphOf(const std::string& top) {
    FolderGraph graph;
    for (const Include& inc : AllIncludes()) {
        const std::string from = Folder(inc.file), to = Folder(inc.header);
        if (!StartsWith(from, top + "/") || !StartsWith(to, top + "/")) continue;
        // Makes a node even when no edge follows, so a folder that includes only itself still
        // shows in the printed graph.
        graph[from];
        // An include within one folder is no edge, or every folder would be a circle of its own.
        // emplace leaves an existing edge alone, which is how the first include stays.
        if (from != to) graph[from].emplace(to, inc);
    }
    return graph;
}

void PrintGraph(const FolderGraph& graph) {
    for (const auto& [from, edges] : graph) {
        std::string line = from + " ->";
        for (const auto& edge : edges) line += " " + edge.first.substr(edge.first.find('/') + 1);
        std::cout << line << "\n";
    }
}

// The shortest way from `from` to `to` as folders, first and last included; empty when there is none.
std::vector<std::string> PathBetween(const FolderGraph& graph, const std::string& from, const std::string& to) {
    // A breadth-first search. cameFrom holds the folder each one was reached from and also marks
    // it as visited, so the search ends even when the graph has circles.
    std::map<std::string, std::string> cameFrom = {{from, ""}};
    std::vector<std::string> frontier = {from};
    // Goes by index because the loop body appends to the vector, which would invalidate iterators.
    for (size_t i = 0; i < frontier.size(); ++i) {
        auto edges = graph.find(frontier[i]);
        // A folder that is included but includes no other may not be a key of the graph.
        if (edges == graph.end()) continue;
        for (const auto& edge : edges->second) {
            if (cameFrom.count(edge.first)) continue;
            cameFrom[edge.first] = frontier[i];
            frontier.push_back(edge.first);
        }
    }
    if (!cameFrom.count(to)) return {};
    std::vector<std::string> path = {to};
    while (path.back() != from) path.push_back(cameFrom[path.back()]);
    // The path was gathered from the target back to the start, so it is returned reversed.
    return {path.rbegin(), path.rend()};
}

// Each circle once, walked from its first folder: "a -> b (a/X.h:3) -> a (b/Y.cpp:7)".
std::vector<std::string> Circles(const FolderGraph& graph) {
    std::vector<std::string> found;
    std::set<std::string> inACircle;
    for (const auto& [start, edges] : graph) {
        // A folder in a reported circle starts no search of its own; otherwise a -> b -> a would
        // be told again from b.
        if (inACircle.count(start)) continue;
        std::vector<std::string> best;
        for (const auto& edge : edges) {
            std::vector<std::string> back = PathBetween(graph, edge.first, start);
            // The circle is the start plus the way back, hence the 1. With a -> b and b -> a, back
            // is {b, a} and best becomes {a, b, a}. On a tie the first neighbour by name wins.
            if (!back.empty() && (best.empty() || back.size() + 1 < best.size())) {
                best = {start};
                best.insert(best.end(), back.begin(), back.end());
            }
        }
        if (best.empty()) continue;
        std::string text = best[0];
        // Starts at 1 because each step names the edge leading into it. The last entry is the
        // start again, so the start is marked too.
        for (size_t i = 1; i < best.size(); ++i) {
            inACircle.insert(best[i]);
            text += " -> " + best[i] + " (" + graph.at(best[i - 1]).at(best[i]).Where() + ")";
        }
        found.push_back(text);
    }
    return found;
}

TEST(Layering, EngineNeverIncludesGame) {
    std::vector<std::string> faults;
    // Compares plain prefixes rather than Folder, so files directly in engine/ or game/ are
    // covered as well.
    for (const Include& inc : AllIncludes())
        if (StartsWith(inc.file, "engine/") && StartsWith(inc.header, "game/"))
            faults.push_back(inc.Where() + ": includes " + inc.header);
    EXPECT_TRUE(faults.empty()) << "engine/ must know nothing of game/:\n" << Lines(faults);
}

TEST(Layering, OnlyTheBackendIncludesSdl) {
    std::vector<std::string> faults;
    std::set<std::string> excepted;
    for (const Include& inc : AllIncludes()) {
        if (!IsSdlHeader(inc.header) || StartsWith(inc.file, "engine/backend/")) continue;
        if (kSdlExceptions.count(inc.file)) excepted.insert(inc.file);
        else faults.push_back(inc.Where() + ": includes " + inc.header);
    }
    // The exception list is checked both ways: an entry whose file no longer includes SDL fails
    // the test, which keeps the list from going stale.
    for (const auto& [file, why] : kSdlExceptions)
        if (!excepted.count(file)) faults.push_back(file + ": listed as needing SDL but includes none; drop it");
    EXPECT_TRUE(faults.empty()) << "only engine/backend/ talks to SDL:\n" << Lines(faults);
}

TEST(Layering, GameFoldersIncludeOnlyTheirLayerAndLower) {
    std::vector<std::string> faults;
    for (const Include& inc : AllIncludes()) {
        const std::string from = Folder(inc.file), to = Folder(inc.header);
        // Includes from tests/ or app/ into the game are free, since only game folders have
        // layers.
        if (!StartsWith(from, "game/") || !StartsWith(to, "game/") || from == to) continue;
        const int fromLayer = GameLayer(from), toLayer = GameLayer(to);
        // Must come before the layer comparison: an unknown folder is -1 and would otherwise pass
        // as the lowest layer.
        if (fromLayer < 0 || toLayer < 0)
            faults.push_back(inc.Where() + ": " + (fromLayer < 0 ? from : to) + " is in no layer of the table");
        else if (toLayer > fromLayer)
            faults.push_back(inc.Where() + ": " + from + " (layer " + std::to_string(fromLayer) + ") includes " +
                             inc.header + " (layer " + std::to_string(toLayer) + ")");
    }
    std::cout << faults.size() << " includes run up a layer\n";
    EXPECT_TRUE(faults.empty()) << "a game folder may include its own layer and lower ones:\n" << Lines(faults);
}

// Needed beside the layer test, which lets two folders of one layer, such as player and world,
// include each other.
TEST(Layering, GameFoldersFormNoCircle) {
    const FolderGraph graph = GraphOf("game");
    PrintGraph(graph);
    const std::vector<std::string> circles = Circles(graph);
    EXPECT_TRUE(circles.empty()) << "game folders include each other in a circle:\n" << Lines(circles);
}

// The engine has no layer table, so freedom from circles is the one order asked of its folders
// here.
TEST(Layering, EngineFoldersFormNoCircle) {
    const FolderGraph graph = GraphOf("engine");
    PrintGraph(graph);
    const std::vector<std::string> circles = Circles(graph);
    EXPECT_TRUE(circles.empty()) << "engine folders include each other in a circle:\n" << Lines(circles);
}

}  // namespace
