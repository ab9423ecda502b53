/*
 * Exercises a static key-value store both through its values in memory and through
 * preferences.json in the fixture's data folder. The cases change values, call Flush to write them
 * and Reload to drop what memory holds, then read back with a fallback that tells a stored value
 * from an absent one. Because the file's place is known, they can also damage it, block it or
 * remove it between those calls.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Files.h"
#include "support/PlantedFiles.h"
#include "support/WorldTest.h"

using PreferencesTest = WorldTest;
using testing::HasSubstr;

TEST_F(PreferencesTest, OnlyWhatWasFlushedOutlivesARestart) {
    Preferences::SetInt("kept", -3);
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("unflushed", 1);

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("kept", 7), -3);
    // The fallback 7 was never stored, so reading 7 proves that the key is absent and not merely
    // stale.
    EXPECT_EQ(Preferences::GetInt("unflushed", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("deleted"));

    // Without this Flush the Reload would bring "kept" back from the file.
    Preferences::DeleteAll();
    Preferences::Flush();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("kept"));
}

TEST_F(PreferencesTest, ADamagedFileGivesDefaultsAndCanBeReplaced) {
    // In turn: an empty file, an object cut off before its brace, an array in place of an object,
    // a value of the wrong type, and bytes that are not UTF-8.
    for (const char* text : {"", "{\"music\": 0", "[0]", "{\"music\": \"off\"}", "\xff\xfe"}) {
        Files::WriteAtomically(dataFolder / "preferences.json", text);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("music", 1), 1) << text;

        Preferences::SetInt("music", 0);
        Preferences::Flush();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("music", 1), 0) << text;
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAloneWithoutWaiting) {
    const std::filesystem::path file = dataFolder / "preferences.json";
    for (const auto& [kind, plant] : RefusedFiles()) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(file);
        Preferences::Reload();
        Preferences::HasKey("music");  // Finds it gone, which ends the refusal of the last case.
        plant(file);
        const std::string before = Fingerprint(file);
        // Cleared after planting, so that the list below holds only what this kind of file causes.
        logLines.clear();
        ASSERT_TRUE(EndsPromptly([] {
            Preferences::Reload();
            Preferences::HasKey("music");
        }));

        // The same refused file is loaded a second time, yet the log may hold just one "left
        // alone" line for both.
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("music", 1), 1);
        Preferences::SetInt("music", 0);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_EQ(Preferences::GetInt("music", 1), 0);
        EXPECT_EQ(Fingerprint(file), before);
        EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("left alone"), HasSubstr("Cannot save the preferences")));
    }
    std::filesystem::remove(file);
    Preferences::Reload();
    EXPECT_TRUE(Preferences::Flush()) << "once it has gone";
}

TEST_F(PreferencesTest, AFailedFlushIsReportedAndKeepsTheValues) {
    // A directory under the file's name makes the write fail.
    std::filesystem::create_directory(dataFolder / "preferences.json");
    Preferences::SetInt("music", 5);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetInt("music"), 5);
}
