#include "engine/pool/Pool.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/LocalCloudFolder.h"
#include "platform/local/support/Journal.h"
#include "platform/local/support/LocalFiles.h"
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
    ServiceAnswers::Post(Callback<>{ProcessOwner(), [&] { ServiceAnswers::Post(listener, 'c'); }});
    ServiceAnswers::Post(Callback<char>{&gone, hear}, 'x');
    ServiceAnswers::Post(Callback<char>{&despawned, hear}, 'y');
    ServiceAnswers::Post(listener, 'b');
    gone.DestroyNow();
    Despawn(despawned);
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
    for (const std::string& id : ids) cloud.Upload("SaveData/", id, id, {}, {});

    std::vector<std::string> contents;
    const CloudFolder::Answer keep{ProcessOwner(), [&](const CloudResult& read) { contents.push_back(read.content); }};
    for (const std::string& id : ids) cloud.Download("SaveData/", id, {}, keep);
    RunFrames();
    EXPECT_EQ(contents, ids);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(LocalFiles::Path("cloud"))), std::ssize(ids));
}

TEST_F(StandInsTest, AJournalStaysBounded) {
    const std::string line(1000, 'x');
    for (int i = 0; i < 1000; ++i) Journal::Append("test.log", line);
    for (const char* file : {"test.log", "test.log.old"})
        EXPECT_LT(std::filesystem::file_size(LocalFiles::Path(file)), Journal::kLargestSize + 2 * line.size());
}
