// What happens when the save file cannot be read or written, and the cloud backup that can stand in for it.
#include "core/application/ApplicationManager.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/core/Files.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"
#include "support/Analytics.h"
#include "support/PlantedFiles.h"
#include "support/SavingTest.h"

namespace {

constexpr const char* kJunk = "not a save";

// The helpers chain: LinkAccount ties the profile to an account, BackUp uploads that profile,
// RestartWithJunk spoils the local save, and RestoreAs answers the prompt that follows. A test
// that wants its gold back needs them in that order.
class RecoveryTest : public SavingTest {
protected:
    // Quitting saves the profile, as the test of a mended save relies on, so the junk has to be
    // written after Quit and before the start that is to read it.
    void RestartWithJunk() {
        Quit();
        Files::WriteAtomically(SaveFile(), kJunk);
        StartBlank();
    }

    // The choice is the text to tap in the simulated login. The account id comes from that login,
    // so it is read after the tap and a short wait, and then copied into the profile as its
    // socialId.
    void LinkAccount(LoginType type, const std::string& choice) {
        StartBlank();
        App().LoginWith(type, {});
        Play("wait-for \"simulated\"\ntap \"" + choice + "\"\nwait 0.1");
        ApplicationManager::StoreLoginType(type);
        Profile().userData().socialId = ApplicationManager::AccountId(type);
    }

    // Waiting for the success message keeps a test from spoiling the save while the upload is
    // still running; "back" then clears the message away.
    void BackUp() {
        App().StartRoutine(ApplicationManager::UploadToFirebaseStorage({}));
        Play("wait-for \"Your data was backed up on the cloud\"\nback");
    }

    // The junk still being in the file shows that no reset or save happened behind the prompt, and
    // no loading overlay may be left lying over it.
    void ExpectStillAsking() {
        Play("wait 0.5\nexpect \"try restore it?\"");
        EXPECT_FALSE(App().isInited);
        EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
        EXPECT_EQ(SaveText(), kJunk);
    }

    void RestoreAs(const std::string& choice) {
        Play("wait 0.5\ntap \"Restore Data\"\nwait-for \"simulated\"\ntap \"" + choice + "\"\nwait 0.5");
    }
};

}  // namespace

TEST_F(RecoveryTest, AnUnreadableSaveStaysUntouchedUntilThePlayerResetsIt) {
    RestartWithJunk();
    Play(R"(wait 0.5
            expect "Ops! Can't read the saved file. Would you like to try again?"
            back
            wait 0.5
            tap "Again"
            wait 0.5
            background
            foreground
            expect "Reset Data")");
    EXPECT_FALSE(App().isInited);
    Quit();
    EXPECT_EQ(SaveText(), kJunk);
    // The file is read twice, at the start and on "Again", and each failure is reported. The match
    // is exact, so neither "back" nor the trip to the background may add a report.
    EXPECT_THAT(ReportedEvents(),
                testing::ElementsAre("error_saved_data_corrupted", "vx_first_open", "error_saved_data_corrupted"));

    StartBlank();
    Play("wait 0.5\ntap \"Reset Data\"\nexpect-no \"Ops!\"");
    EXPECT_TRUE(App().isInited);
    EXPECT_NE(SaveText(), kJunk);
    // A second start that gets through shows that the reset left a readable save on disk, not just
    // a fresh profile in memory.
    StartBlank();
    EXPECT_TRUE(App().isInited);
}

TEST_F(RecoveryTest, ASaveThatIsNotAFileAsksThePlayerAndIsLeftAlone) {
    StartBlank();
    Quit();
    std::filesystem::remove(SaveFile());
    // Opening a pipe for reading blocks until something opens it for writing, so a loader that
    // opened whatever lies at the path would hang here.
    ASSERT_EQ(mkfifo(SaveFile().c_str(), 0600), 0);
    ASSERT_TRUE(EndsPromptly([] {
        DataManager::SetInstance(nullptr);
        EXPECT_THROW(DataManager::Init(), std::runtime_error);
    }));

    StartBlank();
    Play("wait 0.5\nexpect \"Ops! Can't read the saved file\"\ntap \"Again\"\nwait 0.5\nexpect \"Reset Data\"");
    EXPECT_FALSE(App().isInited);
    Quit();
    EXPECT_EQ(std::filesystem::symlink_status(SaveFile()).type(), std::filesystem::file_type::fifo);
}

TEST_F(RecoveryTest, TryingAgainLoadsASaveThatHasBeenMended) {
    StartBlank();
    Profile().mineral = 4321;
    Quit();
    // The good text is taken after Quit has saved the 4321 and is put back while the prompt is up,
    // so the tap on "Again" has to read the file afresh to find it.
    const std::string good = SaveText();
    RestartWithJunk();
    Files::WriteAtomically(SaveFile(), good);
    Play("wait 0.5\ntap \"Again\"\nexpect-profile /mineral = 4321");
    EXPECT_TRUE(App().isInited);
}

TEST_F(RecoveryTest, AFailedSaveShowsItsAlertAndLeavesTheOldFileWhole) {
    StartBlank();
    const std::string before = SaveText();
    // A directory at the temporary file's path cannot be opened for writing, and having something
    // inside it, it cannot be removed as an empty one could. The save therefore fails before it
    // reaches the real file.
    std::filesystem::create_directories(dataFolder / "PlayerInfo.tmp" / "in the way");
    Profile().mineral = 4321;
    Play("background\nforeground\nwait 0.5\nexpect \"Error\"\ntap \"OK\"\nexpect-no \"Error\"");
    EXPECT_EQ(SaveText(), before);
}

TEST_F(RecoveryTest, ALinkedPlayerRestoresTheBackupWithAnyProvider) {
    const std::pair<LoginType, std::string> providers[] = {
        {LoginType::GooglePlay, "NovaFox"}, {LoginType::GameCenter, "Starling"}, {LoginType::Facebook, "Mira Voss"}};
    for (const auto& [type, choice] : providers) {
        LinkAccount(type, choice);
        // The gold is raised before the upload, so the amount compared below is the one that this
        // round's backup holds.
        const int gold = Profile().mineral += 1000;
        BackUp();
        // A finished backup moves lastSaveTime on; the failed one in the last test leaves it at
        // kMinDate.
        EXPECT_NE(Profile().lastSaveTime, kMinDate);
        RestartWithJunk();
        if (type == LoginType::Facebook) {
            Play("wait 0.5\ntap \"Restore Data\"\nwait 0.5");  // The social network remembers its login.
        } else {
            RestoreAs(choice);
        }
        ASSERT_TRUE(App().isInited) << choice;
        EXPECT_EQ(Profile().mineral, gold);
        Play("expect-no \"Ops!\"");
    }
}

TEST_F(RecoveryTest, OnlyAMissingBackupLeadsToAReset) {
    LinkAccount(LoginType::GooglePlay, "NovaFox");
    RestartWithJunk();
    RestoreAs("Cancel");
    ExpectStillAsking();

    Play("fail cloud");
    RestoreAs("NovaFox");
    Play("expect \"Can't load backed up data. Reason: \"\ntap \"OK\"\nmend cloud");
    ExpectStillAsking();

    // Nothing was uploaded in this test, so once the cloud is mended it can answer that there is
    // no backup. The login already went through, so no dialog comes up this time.
    Play("tap \"Restore Data\"\nwait 0.5\nexpect \"Can't find backed up Data\"\ntap \"OK\"");
    // A backup known to be missing ends the asking, unlike a cancelled login or a failing cloud:
    // the game starts as a guest and the link to the account is dropped.
    EXPECT_TRUE(App().isInited);
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::Guest);
    EXPECT_EQ(ApplicationManager::AccountId(LoginType::GooglePlay), "");
}

TEST_F(RecoveryTest, ACloudThatIsNotReadyOrADamagedBackupAsksAgain) {
    LinkAccount(LoginType::GooglePlay, "NovaFox");
    BackUp();
    RestartWithJunk();
    ServiceFault::Named("backend").Break();
    RestoreAs("NovaFox");
    ExpectStillAsking();

    // The first entry in the cloud folder is the backup uploaded above. A lone opening bracket
    // leaves it in place but impossible to parse, which must count as a failed load and not as a
    // missing backup.
    Files::WriteAtomically(*std::filesystem::directory_iterator(LocalFiles::Path("cloud")), "[");
    RestartWithJunk();
    RestoreAs("NovaFox");
    Play("expect \"Can't load backed up data\"\nback");
    ExpectStillAsking();
}

TEST_F(RecoveryTest, ABackupThatCannotBeMadeSaysSo) {
    StartBlank();
    App().StartRoutine(ApplicationManager::UploadToFirebaseStorage({}));
    Play("wait-for \"Can not backup data\" 1");

    LinkAccount(LoginType::GooglePlay, "NovaFox");
    Play("offline");
    App().StartRoutine(ApplicationManager::UploadToFirebaseStorage({}));
    // The overlay is checked while the upload runs and again after its message, since a failing
    // upload must also take down what it put up.
    EXPECT_TRUE(LoadingCanvas::IsAnyShowing());
    Play("wait-for \"could not be reached\" 1");
    EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
    EXPECT_EQ(Profile().lastSaveTime, kMinDate);
}
