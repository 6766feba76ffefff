#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/TestFiles.h"
#include "tests/scenario/HomewardRun.h"

// A damaged save resets the player's progress; the level says so on screen in the player's language,
// once, and a later start with the save now sound says nothing.
namespace {

int NoticeLines(const HomewardRun& run, std::string& text) {
    const std::string head = "Told the player the save was reset: ";
    int lines = 0;
    for (const auto& r : run.Records("log")) {
        std::string line = r.at("line").get<std::string>();
        if (line.rfind(head, 0) != 0) continue;
        ++lines;
        text = line.substr(head.size());
    }
    return lines;
}

TEST(SaveResetScenario, TheLevelTellsOfADamagedSaveOnceInEachLanguage) {
    std::set<std::string> texts;
    for (const char* language : {"zh", "en", "ja"}) {
        SCOPED_TRACE(language);
        HomewardRun run;
        WriteFile(run.storeDir() / "store.json", R"({"Level": 1, "Langu)");
        ASSERT_EQ(run.Run(std::string("--scene Level1 --frames 30 --language ") + language), 0) << run.stderrText();
        std::string text;
        EXPECT_EQ(NoticeLines(run, text), 1);
        EXPECT_FALSE(text.empty());
        texts.insert(text);
        ASSERT_EQ(run.Run(std::string("--scene Level1 --frames 30 --language ") + language), 0) << run.stderrText();
        EXPECT_EQ(NoticeLines(run, text), 0) << "the save written at the end of the first run is sound";
    }
    EXPECT_EQ(texts.size(), 3u);
}

}  // namespace
