/*
 * Checks the local replacements for online services: the queue of answers, the cloud folder, the
 * remote values and the journal. Answers arrive on a later frame, so a test makes its requests,
 * runs frames and then looks at what the callbacks stored. Each callback names an owner and is
 * dropped when that owner goes. The file tests put something unusual in a file's place and compare
 * fingerprints taken before and after to show that it was left untouched.
 */
#include <nlohmann/json.hpp>

#include "engine/pool/Pool.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/LocalCloudFolder.h"
#include "platform/local/support/Journal.h"
#include "platform/local/support/LocalFiles.h"
#include "support/PlantedFiles.h"
#include "support/WorldTest.h"

using StandInsTest = WorldTest;

TEST_F(StandInsTest, AnswersComeOnceInOrderOnALaterFrameAndGoWithTheirOwner) {
    std::string heard;
    SceneObject& gone = Make("{}");
    const Template thing = Define("{}");
    SceneObject& despawned = Pools::Get("Things").Spawn(thing);
    const auto hear = [&](char letter) { heard += letter; };
    const Callback<char> listener{ProcessOwner(), hear};
    ServiceAnswers::Post(listener, 'a');
    // This answer posts another one while it is being delivered. The new one waits for a later
    // frame, so one frame gives "ab" and "c" follows after that.
    ServiceAnswers::Post(Callback<>{ProcessOwner(), [&] { ServiceAnswers::Post(listener, 'c'); }});
    ServiceAnswers::Post(Callback<char>{&gone, hear}, 'x');
    ServiceAnswers::Post(Callback<char>{&despawned, hear}, 'y');
    ServiceAnswers::Post(listener, 'b');
    gone.DestroyNow();
    Despawn(despawned);
    // The pool may hand out the same object again. The answer 'y' belonged to its earlier life and
    // must not reach the new one.
    Pools::Get("Things").Spawn(thing);  // its next life
    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "ab");
    RunFrames(3);
    EXPECT_EQ(heard, "abc");
}

TEST_F(StandInsTest, NoAccountIdLeavesTheCloudFolderOrReadsAnother) {
    LocalCloudFolder cloud;
    const std::vector<std::string> ids{"../../../PlayerInfo.dat", "/tmp/backup", "..", "a.b", "a%2Eb", "a.tmp"};
    // Each id is stored with itself as content, so two ids sharing one file would show up as a
    // wrong text when read back. For example, "a.b" and "a%2Eb" would meet if dots were escaped
    // but percent signs were not.
    for (const std::string& id : ids) cloud.Upload("SaveData/", id, id, {}, {});

    std::vector<std::string> contents;
    const CloudFolder::Answer keep{ProcessOwner(), [&](const CloudResult& read) { contents.push_back(read.content); }};
    for (const std::string& id : ids) cloud.Download("SaveData/", id, {}, keep);
    RunFrames();
    EXPECT_EQ(contents, ids);
    // Six ids must give exactly six entries: fewer would mean a file written elsewhere or shared,
    // more would mean leftovers.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(LocalFiles::Path("cloud"))), std::ssize(ids));
}

// The remote values stand for every stand-in that reads its own file, and the cloud for the one that tells a missing
// file from another.
TEST_F(StandInsTest, AFileThatCannotBeReadGivesDefaultsWithoutWaitingAndIsLeftAlone) {
    LocalCloudFolder cloud;
    cloud.Upload("SaveData/", "a", "backup", {}, {});
    // One upload was made, so the first entry is the backup. Finding it this way avoids relying on
    // how an id becomes a file name.
    const std::filesystem::path backup = *std::filesystem::directory_iterator(LocalFiles::Path("cloud"));
    const std::filesystem::path values = LocalFiles::Path(LocalBackend::kFile);
    for (const auto& [kind, plant] : RefusedFiles()) {
        SCOPED_TRACE(kind);
        for (const std::filesystem::path& file : {values, backup}) {
            std::filesystem::remove(file);
            Files::ReadFile(file);  // Finds it gone, which ends the refusal of the last case.
            plant(file);
        }
        // Taken after planting and before any access, so that reading and writing are both covered
        // by the comparison at the end of the loop.
        const std::string before[] = {Fingerprint(values), Fingerprint(backup)};
        ASSERT_TRUE(EndsPromptly([] { LocalFiles::ReadJson(LocalBackend::kFile); }));

        std::optional<RemoteValues> fetched;
        LocalBackend().Fetch({}, {ProcessOwner(), [&](bool, const RemoteValues& answer) { fetched = answer; }});
        std::optional<CloudResult> downloaded;
        cloud.Download("SaveData/", "a", {}, {ProcessOwner(), [&](const CloudResult& answer) { downloaded = answer; }});
        RunFrames();
        EXPECT_EQ(fetched, RemoteValues{});
        EXPECT_EQ(downloaded.value().code, CloudResult::kUnknownError) << "not missing, which would start afresh";

        // WriteJson reports its refusal. The upload is given no callback, so only the backup's
        // fingerprint shows that it wrote nothing.
        EXPECT_FALSE(LocalFiles::WriteJson(LocalBackend::kFile, {{"max_energy", 10}}));
        cloud.Upload("SaveData/", "a", "another backup", {}, {});
        EXPECT_EQ(Fingerprint(values), before[0]);
        EXPECT_EQ(Fingerprint(backup), before[1]);
    }
}

TEST_F(StandInsTest, AJournalNeitherWaitsOnAFifoNorWritesThroughALink) {
    const std::filesystem::path journal = LocalFiles::Path("test.log"), other = dataFolder / "other";
    // No line has been appended yet, so the folder may not exist, and neither mkfifo nor
    // create_symlink would create it.
    std::filesystem::create_directories(journal.parent_path());
    Files::WriteAtomically(other, "someone else's");
    // Opening a FIFO for writing normally blocks until somebody reads from it, so a plain append
    // could hang the game. The link leads to a file that the journal must not change.
    const std::function<void()> plants[] = {[&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); },
                                            [&] { std::filesystem::create_symlink(other, journal); }};
    for (const auto& plant : plants) {
        std::filesystem::remove(journal);
        plant();
        const std::string before = Fingerprint(journal);
        EXPECT_TRUE(EndsPromptly([] { Journal::Append("test.log", "a line"); }));
        EXPECT_EQ(Fingerprint(journal), before);
        EXPECT_EQ(Fingerprint(other), "a file holding someone else's");
    }
}

TEST_F(StandInsTest, AJournalStaysBounded) {
    const std::string line(1000, 'x');
    // Writes at least a million bytes. Both files are allowed to pass the limit by two lines, and
    // file_size throws for a missing file, so the old one must exist too.
    for (int i = 0; i < 1000; ++i) Journal::Append("test.log", line);
    for (const char* file : {"test.log", "test.log.old"})
        EXPECT_LT(std::filesystem::file_size(LocalFiles::Path(file)), Journal::kLargestSize + 2 * line.size());
}
