/*
 * Exercises KeyValueStore against a real folder: reading and writing values, when a save happens,
 * and what becomes of damaged files and failed writes. The fixture gives each test a fresh
 * temporary folder and collects log lines. The usual path is to Load the folder, change values and
 * Save, then read the result through a second store or as raw bytes. Load has to come before Save,
 * because it tells the store its folder. Several tests delete store.json on purpose, so that its
 * return, or its absence, shows whether a save wrote anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards pattern holds the name of the real folder.
        std::string pattern = (fs::temp_directory_path() / "homeward-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        sink = engine::Log::AddSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // The sink's lambda writes to logLines through this, so it has to be gone before the
        // fixture is destroyed.
        engine::Log::RemoveSink(sink);
        fs::remove_all(dir);
    }
    fs::path file() const { return dir / "store.json"; }
    // Finds the damaged files that the store has set aside, known by their name prefix. Directory
    // order is unspecified, so a caller that compares more than one result has to sort them.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("store.json.damaged-")) found.push_back(entry.path());
        return found;
    }
    // A good save holding Level = 2, as a previous run would have left it.
    std::string SaveLevelTwo() {
        engine::KeyValueStore earlier;
        earlier.Load(dir.string());
        earlier.SetInt("Level", 2);
        EXPECT_TRUE(earlier.Save());
        // Returns the raw bytes, so that a test can show later that the file was left exactly as
        // it was.
        return ReadFile(file());
    }

    fs::path dir;
    int sink = 0;
    std::vector<std::string> logLines;
};

TEST_F(KeyValueStoreTest, MissingKeysAndOtherKindsReadTheDefault) {
    engine::KeyValueStore store;
    EXPECT_EQ(store.GetInt("Level", 1), 1);
    EXPECT_EQ(store.GetString("GuideList", "none"), "none");
    store.SetString("Name", "paper");
    // The key exists but holds a string, so reading it as an integer gives the default, 7.
    EXPECT_EQ(store.GetInt("Name", 7), 7);
    EXPECT_TRUE(store.HasKey("Name"));
    store.SetInt("Name", 4);
    EXPECT_EQ(store.GetInt("Name", 7), 4);
    EXPECT_EQ(store.GetString("Name", "gone"), "gone") << "setting a key replaces its kind";
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    engine::KeyValueStore store;
    store.SetInt("A", 1);
    store.SetString("B", "b");
    store.DeleteKey("A");
    // Deleting a key that was never set must pass quietly and leave the others alone.
    store.DeleteKey("NeverSet");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_TRUE(store.HasKey("B"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
}

TEST_F(KeyValueStoreTest, SavedValuesComeBackInTheNextRun) {
    engine::KeyValueStore first;
    first.Load(dir.string());
    first.SetInt("Level", 3);
    first.SetInt("Negative", -12);
    // The empty part between the two semicolons, like the non-ASCII text below, must come back
    // unchanged.
    first.SetString("GuideList", "FirstGoal;;FirstWet");
    first.SetString("Greeting", "回家的路 / 家に帰る");
    ASSERT_TRUE(first.Save());

    engine::KeyValueStore second;
    second.Load(dir.string());
    EXPECT_EQ(second.GetInt("Level"), 3);
    EXPECT_EQ(second.GetInt("Negative"), -12);
    EXPECT_EQ(second.GetString("GuideList"), "FirstGoal;;FirstWet");
    EXPECT_EQ(second.GetString("Greeting"), "回家的路 / 家に帰る");
    // Comparing the whole export also catches extra keys, which the single reads above would miss.
    EXPECT_EQ(second.ToJson(), first.ToJson());
    EXPECT_FALSE(fs::exists(dir / "store.json.tmp"));
}

TEST_F(KeyValueStoreTest, WritesReachTheDiskOnlyOnSave) {
    engine::KeyValueStore store;
    store.Load(dir.string());
    store.SetInt("Level", 2);
    EXPECT_FALSE(fs::exists(file()));
    // A second store on the same folder sees what is on the disk, not what the first one holds in
    // memory.
    engine::KeyValueStore other;
    other.Load(dir.string());
    EXPECT_FALSE(other.HasKey("Level"));
}

TEST_F(KeyValueStoreTest, LoadReplacesWhatWasInMemory) {
    engine::KeyValueStore store;
    store.SetInt("Stale", 1);
    // The folder holds no file yet, and Load must still drop the value that was set before it.
    store.Load(dir.string());
    EXPECT_FALSE(store.HasKey("Stale"));
    EXPECT_TRUE(logLines.empty()) << "a first start is not an error";
}

TEST_F(KeyValueStoreTest, SaveCreatesAMissingFolder) {
    engine::KeyValueStore store;
    // Neither folder exists yet, so Load has to accept that and Save has to create both levels.
    store.Load((dir / "nested" / "deeper").string());
    store.SetInt("Level", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(dir / "nested" / "deeper" / "store.json"));
}

TEST_F(KeyValueStoreTest, SaveWithoutAFolderRefusesAndSaysSo) {
    engine::KeyValueStore store;
    // No Load has given this store a folder, so Save has nowhere to write: it returns false and
    // logs one line.
    store.SetInt("Level", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(KeyValueStoreTest, ExportKeepsIntegersAsNumbersAndStringsAsStrings) {
    engine::KeyValueStore store;
    store.SetInt("Level", 2);
    // Text that looks like a number has to stay a string in the export; as a number it would come
    // back as the other kind, and GetString would give its default.
    store.SetString("GuideList", "2");
    nlohmann::json out = store.ToJson();
    EXPECT_TRUE(out["Level"].is_number_integer());
    EXPECT_TRUE(out["GuideList"].is_string());
}

TEST_F(KeyValueStoreTest, DamagedFileIsSetAsideWithItsBytesAndTheStoreStartsEmpty) {
    // The last entry passes its length because a plain C string would end at the first zero: 12
    // characters of valid JSON plus 4 zeros make 16.
    const std::vector<std::string> damaged = {
        "{\"Level\": 2,",                           // cut off mid-write
        "",                                         // empty
        "[1, 2]",                                   // not an object
        std::string("{\"A\": \"\xff\xfe\"}"),       // not UTF-8
        std::string("{\"Level\": 1}\0\0\0\0", 16),  // a torn write padded with zeros
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Removes the copy left by the previous round, so that the count of 1 below belongs to
        // this input alone.
        for (auto& aside : AsideFiles()) fs::remove(aside);
        logLines.clear();
        WriteFile(file(), bytes);

        engine::KeyValueStore store;
        // Set before Load, so that the empty export shows that the old memory went as well.
        store.SetInt("Stale", 1);
        store.Load(dir.string());
        EXPECT_TRUE(store.ToJson().empty());
        EXPECT_FALSE(fs::exists(file()));
        std::vector<fs::path> asides = AsideFiles();
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_EQ(ReadFile(asides[0]), bytes);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("is damaged"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(asides[0].string()), std::string::npos) << logLines[0];

        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(AsideFiles().size(), 1u) << "saving again keeps the damaged copy";
    }
}

TEST_F(KeyValueStoreTest, AValueOfTheWrongKindResetsOnlyThatKeyAndKeepsACopy) {
    // None of these is a string or a whole number that fits an int: 99999999999 is above the limit
    // of 2147483647. Unlike a damaged file, the rest of the object is still usable, so the other
    // two keys must keep their values.
    const std::vector<std::string> wrong = {"1.5", "true", "null", "99999999999", "{\"nested\": 1}", "[1]"};
    for (const std::string& value : wrong) {
        SCOPED_TRACE(value);
        for (auto& aside : AsideFiles()) fs::remove(aside);
        logLines.clear();
        const std::string bytes = "{\"Level\": 2, \"Language\": \"en\", \"BENCH_NUMBER\": " + value + "}";
        WriteFile(file(), bytes);

        engine::KeyValueStore store;
        store.Load(dir.string());
        EXPECT_EQ(store.GetInt("Level"), 2);
        EXPECT_EQ(store.GetString("Language"), "en");
        EXPECT_FALSE(store.HasKey("BENCH_NUMBER"));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("\"BENCH_NUMBER\""), std::string::npos) << logLines[0];
        std::vector<fs::path> asides = AsideFiles();
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_EQ(ReadFile(asides[0]), bytes);

        // After this a fresh store must find exactly the two good keys, so setting the odd value
        // aside has not cost the others their place on the disk.
        store.SaveIfChanged();
        engine::KeyValueStore reread;
        reread.Load(dir.string());
        EXPECT_EQ(reread.ToJson(), (nlohmann::json{{"Level", 2}, {"Language", "en"}}));
    }
}

TEST_F(KeyValueStoreTest, SaveIfChangedWritesOnlyAfterAChange) {
    engine::KeyValueStore store;
    store.Load(dir.string());
    store.SaveIfChanged();
    EXPECT_FALSE(fs::exists(file())) << "nothing changed, nothing written";

    store.SetInt("Level", 2);
    store.SaveIfChanged();
    EXPECT_NE(ReadFile(file()).find("\"Level\": 2"), std::string::npos);

    fs::remove(file());
    // The value equals the one in memory, so the file deleted above must not come back.
    store.SetInt("Level", 2);
    store.SaveIfChanged();
    EXPECT_FALSE(fs::exists(file())) << "the same value again is no change";
    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type to loop over. The order matters, as each step has to be a real change:
    // Name is added, then deleted, and DeleteAll still finds Level to remove.
    for (auto change :
         {+[](engine::KeyValueStore& s) { s.SetString("Name", "x"); },
          +[](engine::KeyValueStore& s) { s.DeleteKey("Name"); }, +[](engine::KeyValueStore& s) { s.DeleteAll(); }}) {
        fs::remove(file());
        change(store);
        store.SaveIfChanged();
        EXPECT_TRUE(fs::exists(file()));
    }
}

// The save at exit: it writes only what is not on the disk yet, and it is where a save that failed
// during the run (and is not tried again every frame) gets its second chance.
TEST_F(KeyValueStoreTest, SaveIfUnsavedWritesWhatADiskDoesNotHoldYet) {
    SaveLevelTwo();
    engine::KeyValueStore store;
    store.Load(dir.string());
    fs::remove(file());
    store.SaveIfUnsaved();
    EXPECT_FALSE(fs::exists(file())) << "nothing changed since the load";

    store.SetInt("Level", 3);
    store.SaveIfChanged();
    fs::remove(file());
    store.SaveIfUnsaved();
    EXPECT_FALSE(fs::exists(file())) << "the change was saved already";

    // A folder where the temporary file should go makes the save fail. The entry inside keeps that
    // folder from being removed as an empty one.
    fs::create_directories(fs::path(store.TempPath()) / "blocker");
    store.SetInt("Level", 4);
    store.SaveIfChanged();
    EXPECT_FALSE(fs::exists(file())) << "the save failed";
    store.SaveIfChanged();
    // The obstacle goes away before the next call, so a file still missing after it means that no
    // save was tried, not that one failed again.
    fs::remove_all(store.TempPath());
    store.SaveIfChanged();
    EXPECT_FALSE(fs::exists(file())) << "a frame does not try again without a new change";
    store.SaveIfUnsaved();
    EXPECT_NE(ReadFile(file()).find("\"Level\": 4"), std::string::npos) << "the exit does";
}

// Two games on one folder: each save goes through a temporary file of its own process, so neither
// finds its file renamed away by the other.
TEST_F(KeyValueStoreTest, TwoProcessesSavingTogetherBothSucceed) {
    // Enough saves for the two processes to overlap many times.
    constexpr int kSaves = 300;
    auto saveMany = [this](const char* key) {
        // Runs after the fork, so each process loads and saves a store of its own. The processes
        // overwrite each other's keys, which is why only the success of each save is counted and
        // not the final contents.
        engine::KeyValueStore store;
        store.Load(dir.string());
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            store.SetInt(key, i);
            if (!store.Save()) ++failed;
        }
        return failed;
    };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without returning into the test framework, whose TearDown would delete
    // the folder the parent still uses. Memory is not shared after the fork, so the exit code is
    // the child's only report: 0 if no save failed, 1 otherwise.
    if (child == 0) _exit(saveMany("Child") == 0 ? 0 : 1);
    EXPECT_EQ(saveMany("Parent"), 0);
    int status = 0;
    // Waiting here also keeps TearDown from removing the folder while the child is still saving.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process could not save";
    // These lines come from the parent alone; the child's went to its own copy of logLines.
    for (const std::string& line : logLines) EXPECT_EQ(line.find("Could not save"), std::string::npos) << line;
}

TEST_F(KeyValueStoreTest, SecondDamagedFileDoesNotOverwriteTheFirstAside) {
    // Two damaged files in quick succession must get different names, or the second would replace
    // the first.
    for (const char* bytes : {"first {", "second {"}) {
        WriteFile(file(), bytes);
        engine::KeyValueStore store;
        store.Load(dir.string());
    }
    std::vector<std::string> kept;
    for (auto& aside : AsideFiles()) kept.push_back(ReadFile(aside));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first {", "second {"}));
}

TEST_F(KeyValueStoreTest, DamagedFileThatCannotBeMovedIsNeverSavedOver) {
    WriteFile(file(), "{\"Level\": 2,");
    // Without write permission on the folder its files can still be read, but none can be created,
    // renamed or removed, so the damaged file cannot be set aside.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Some users, such as root, are not bound by folder permissions, and for them the situation
    // cannot be set up. The probe file shows it, and the permissions are restored before the skip
    // so that TearDown can clean up.
    if (std::ofstream(dir / "probe")) {
        fs::permissions(dir, fs::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    engine::KeyValueStore store;
    store.Load(dir.string());
    store.SetInt("Level", 1);
    // Saving now would destroy the only copy of the damaged bytes, so Save has to refuse.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(file()), "{\"Level\": 2,");

    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(store.Save()) << "once the folder is writable the damaged file goes aside first";
    std::vector<fs::path> asides = AsideFiles();
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(ReadFile(asides[0]), "{\"Level\": 2,");
    EXPECT_NE(ReadFile(file()).find("\"Level\": 1"), std::string::npos);
}

TEST_F(KeyValueStoreTest, FailedWriteLeavesThePreviousSave) {
    std::string before = SaveLevelTwo();
    engine::KeyValueStore store;
    store.Load(dir.string());
    // Something in the way of the temporary file: it cannot even be created.
    fs::create_directories(fs::path(store.TempPath()) / "blocker");

    store.SetInt("Level", 3);
    // Drops earlier lines, so that the one counted below comes from the failed save.
    logLines.clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(file()), before);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Could not save"), std::string::npos) << logLines[0];
}

TEST_F(KeyValueStoreTest, WriteThatFailsHalfwayNeverReplacesTheGoodFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full to fill the disk";
    std::string before = SaveLevelTwo();
    engine::KeyValueStore store;
    store.Load(dir.string());
    // Every write to the temporary file fails as on a full disk.
    fs::create_symlink("/dev/full", store.TempPath());

    // Opening /dev/full works but writing to it reports a full disk, so the failure comes after
    // the temporary file was opened. The value is 1 << 16 = 65,536 characters long.
    store.SetString("Big", std::string(1 << 16, 'x'));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(file()), before);
    // If the link stayed, the next save would run into the full device again. is_symlink looks at
    // the link itself and not at the device behind it.
    EXPECT_FALSE(fs::is_symlink(store.TempPath())) << "the failed temporary file is cleaned up";

    EXPECT_TRUE(store.Save()) << "the next save works again";
    engine::KeyValueStore reread;
    reread.Load(dir.string());
    EXPECT_EQ(reread.GetString("Big").size(), size_t{1} << 16);
}

TEST_F(KeyValueStoreTest, LeftoverTemporaryFileFromACrashIsIgnored) {
    std::string before = SaveLevelTwo();
    // Cut off in the middle of a key and holding a different level, so reading it by mistake would
    // show up as a 9, an error or a file set aside.
    WriteFile(dir / "store.json.tmp", "{\"Level\": 9, \"Ha");

    engine::KeyValueStore store;
    store.Load(dir.string());
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_TRUE(AsideFiles().empty());
    store.SetInt("Level", 3);
    // The leftover must not stand in the way of a new save either.
    EXPECT_TRUE(store.Save());
    engine::KeyValueStore reread;
    reread.Load(dir.string());
    EXPECT_EQ(reread.GetInt("Level"), 3);
}

}  // namespace
