/*
 * Checks how choices in the settings reach the profile, the stored login and the cloud backup. The
 * fixture opens the panel on Home before each of its tests, while the snapping rule is tested
 * without any scene. Linking an account restarts the game and closes the panel, so a test that
 * goes on in the settings must open them again. The two restore tests begin with a helper that
 * quits the game, and therefore start it themselves.
 */
#include <gmock/gmock.h>

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/input/Input.h"
#include "meta/settings/ChangeNameController.h"
#include "meta/settings/RatingPanelController.h"
#include "meta/settings/SettingsRules.h"
#include "support/Analytics.h"
#include "support/HomeTest.h"

namespace {

using namespace std::chrono_literals;

TEST(SettingsRulesTest, SensitivitySnapsToHalves) {
    // Ties go to the even number of halves: 1.25 is 2.5 halves and becomes 2, which is 1, while
    // 1.75 is 3.5 halves and becomes 4, which is 2. Halves are exact in a float, so comparing with
    // EXPECT_EQ is sound.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.25f, 1}, {1.3f, 1.5f}, {1.6f, 1.5f}, {1.75f, 2}};
    for (const auto& [slider, stored] : cases) EXPECT_EQ(SnapSensitivity(slider), stored) << slider;
}

class SettingsPanelTest : public HomeTest {
protected:
    SettingsPanelTest() { OpenSettings(); }

    static std::string Name() { return Profile().userData().myName; }
    void OpenSettings() { Play("tap /League/Settings\nwait 1"); }
    // Waits for the text first, since some dialogs open only after a service has answered. The
    // same argument fills both places marked {0}.
    void Choose(const std::string& text) {
        Play(fmt::format("wait-for \"{0}\" 5\nwait 0.6\ntap \"{0}\"\nwait 0.6", text));
    }
    void SignIn() {
        Choose("Game service sign-in");
        Choose("NovaFox");
    }
    void AcceptRestart() {
        Play("wait-for \"Game will restart\" 5");
        Choose("OK");
        Play("wait-scene Home\nwait 3");
    }

    // Links the account, backs up 4321 gold, and comes back to a device that has lost its save file.
    void BackUpAndLoseTheSave() {
        Profile().mineral = 4321;
        // A guest is asked to log in instead of getting a backup. The login restarts the game, so
        // the settings are opened and the button is pressed a second time.
        Choose("Back up");
        Play("expect \"Please login!\"");
        Choose("Login");
        SignIn();
        AcceptRestart();
        OpenSettings();
        Choose("Back up");
        // A successful backup starts a wait of 24 hours, and 23:59:5 matches its first ten
        // seconds.
        Play("wait-for \"Success!\" 5\nwait-for \"23:59:5\" 2");

        // The path is taken while the game runs, but the file is removed after Quit, so nothing
        // written on the way out can bring it back. remove() returns true only if the file
        // existed, which proves that a save was there to lose.
        const auto saveFile = DataManager::GetApplicationPersistentPath() / "PlayerInfo.dat";
        Quit();
        ASSERT_TRUE(std::filesystem::remove(saveFile));
    }
};

TEST_F(SettingsPanelTest, ARenameChargesOnceAndTakesTwentyFiveCharacters) {
    Profile().userData().changeNameCount = 1;
    Profile().diamond = 500;
    const int price = ChangeNameController::price();
    // The first 25 characters end with "Northern". They take 26 bytes in UTF-8 because of the Ü,
    // so a limit counted in bytes would cut off the last n. The second tap on OK must not charge
    // again.
    Play("tap \"Rename\"\nwait 1\ntype \"Ünderwing of the Northern Reaches\"\ntap \"OK\"\ntap \"OK\"\nwait 1");
    EXPECT_EQ(Name(), "Ünderwing of the Northern");
    EXPECT_EQ(Profile().diamond, 500 - price);
    EXPECT_EQ(Profile().userData().changeNameCount, 2);
}

TEST_F(SettingsPanelTest, EnterRenamesWithExactlyEnoughDiamondsButNotWithFewer) {
    Profile().userData().changeNameCount = 99;
    Profile().diamond = ChangeNameController::price() - 1;
    Play("tap \"Rename\"\nwait 1\ntype \"Ace\"");
    Input::FeedKey(Key::Enter, true);
    // Releasing the key makes the Enter further down a new press.
    Input::FeedKey(Key::Enter, false);
    Play("wait 1\nexpect \"You don't have enough diamond\"\nback\nwait 1");

    // One more diamond makes the balance equal to the price, so a successful rename leaves 0.
    // "Ace" is not typed again: the field still holds it.
    ++Profile().diamond;
    Play("tap /ChangeName/Input\ntap /ChangeName/Message\nwait 0.1");
    EXPECT_NE(Name(), "Ace") << "leaving the field does not submit";
    Play("tap /ChangeName/Input");
    Input::FeedKey(Key::Enter, true);
    Play("wait 1");
    EXPECT_EQ(Name(), "Ace");
    EXPECT_EQ(Profile().diamond, 0);
}

TEST_F(SettingsPanelTest, TheSliderStoresWhatItShows) {
    Play("tap /Sensitivity/Slider\nwait 0.1");
    EXPECT_THAT(Profile().sensitive, testing::AnyOf(1.5f, 2.0f));
    Play("tap-at 490 258\nwait 0.1\nexpect \"3.0\"");
    EXPECT_EQ(Profile().sensitive, 3);
}

TEST_F(SettingsPanelTest, CreditsAndTheGiftCodeOpenAgainAfterTheyHaveGone) {
    // The second visit shows that closing a panel leaves it able to open again. A count of 2 means
    // that nothing stays on the stack above the settings.
    for (int visit = 0; visit < 2; ++visit) {
        Play("tap \"Credits\"\nwait 1\nexpect /Stack/Credits\nback\nwait 1");
        Play("tap \"Gift code\"\nwait 1\nback\nwait 1");
        EXPECT_EQ(Stack().Count(), 2);
    }
}

TEST_F(SettingsPanelTest, LaterRestartsTheCountOfBattlesAndRateEndsThePrompting) {
    // At 6 the prompt is due, and closing the panel with back has the effect of Later. The count
    // is set to 6 again below, so that rating also starts from a prompt that is due.
    Profile().lastCountGamePlayedForRating = 6;
    EXPECT_TRUE(RatingPanelController::ShouldShowRatingPanel());
    Play("tap \"Rate the game\"\nwait 1\nback\nwait 1\nexpect-no \"Later\"");
    EXPECT_FALSE(RatingPanelController::ShouldShowRatingPanel());

    Profile().lastCountGamePlayedForRating = 6;
    Play("tap \"Rate the game\"\nwait 1\ntap \"Rate\"\nwait 1\nexpect \"Achievement unlocked!\"");
    EXPECT_FALSE(RatingPanelController::ShouldShowRatingPanel());
}

TEST_F(SettingsPanelTest, ALinkStoresNothingWhileTheCloudFailsAndKeepsAChosenName) {
    Profile().userData().myName = "Ace";
    Profile().userData().changeNameCount = 1;
    // The sign-in itself works and the cloud fails after it. Login type and social id must then
    // stay as they were, or the player would be half linked.
    Play("fail cloud\ntap \"Login\"");
    SignIn();
    Play("wait-for \"Can't load backed up data\" 40\nwait 1\nback\nwait 1\nmend cloud");
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::Guest);
    EXPECT_TRUE(Profile().userData().socialId.empty());

    // The account is not chosen again, because the earlier sign-in still holds. The single link
    // event at the end shows that the failed attempt reported none.
    Choose("Game service sign-in");
    AcceptRestart();
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::GooglePlay);
    EXPECT_EQ(Name(), "Ace");
    EXPECT_THAT(ReportedEvents(), testing::Contains("vx_link_account link_method=googleplay").Times(1));
}

TEST_F(SettingsPanelTest, TheLoginReminderLinksASocialAccountWithItsNameAndAchievement) {
    Home().ShowLoginReminder();
    Choose("Login");
    Choose("Social sign-in");
    Choose("Mira Voss");
    AcceptRestart();
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::Facebook);
    // Only the first word of the account's name becomes the player's name.
    EXPECT_EQ(Name(), "Mira");
    EXPECT_FALSE(Profile().userData().avatarUrl.empty());
    EXPECT_THAT(ReportedEvents(), testing::Contains("vx_link_account link_method=fb").Times(1));
    Play("expect /League/Achievements/NoticeBadge");

    // With an account linked, the reminder does not appear even when it is asked for.
    Home().ShowLoginReminder();
    Play("wait 1\nexpect-no \"Login Reminder\"");
}

TEST_F(SettingsPanelTest, TheNextBackupIsAllowedWhenTheDayHasPassed) {
    // Leaves six seconds of the 24 hours. Closing and reopening the panel uses about two of them,
    // so the countdown is still showing when it is read, and the button returns within the next
    // six.
    Profile().lastSaveTime = Calendar::Now() - 24h + 6s;
    Play("back\nwait 1");
    OpenSettings();
    Play("expect \"0:0\"\nexpect-no \"Back up\"\nwait-for \"Back up\" 6");
}

TEST_F(SettingsPanelTest, ABackupIsRestoredAtTheLoginAfterTheSaveFileIsLost) {
    BackUpAndLoseTheSave();
    options.profile = {};
    Start();
    Play("wait 2");
    // Zero shows that the gold was really lost, so the 4321 below can only come from the backup.
    EXPECT_EQ(Profile().mineral, 0);
    Choose("Game service sign-in");
    Choose("NovaFox");
    Choose("Restore Data");
    Play("wait-scene Home\nexpect \"4321\"");

    // A second start reads the profile from disk, which shows that the restored data was also
    // saved.
    Start();
    Play("wait 2");
    EXPECT_EQ(Profile().mineral, 4321);
    EXPECT_EQ(Name(), "NovaFox");
}

TEST_F(SettingsPanelTest, ABackupIsRestoredByLinkingAFreshGuest) {
    BackUpAndLoseTheSave();
    Start("Home");
    // Without the stored login the device counts as a guest again, which is why the panel offers
    // Login.
    ApplicationManager::ClearLoginInfo();
    Play("wait 2");
    OpenSettings();
    Choose("Login");
    SignIn();
    // Signing in alone restores nothing; the player has to choose it.
    EXPECT_EQ(Profile().mineral, 0);
    Choose("Restore Data");
    AcceptRestart();
    Play("expect \"4321\"");

    // Dropping the instance discards what is in memory, so Load has to take the gold from the save
    // file.
    DataManager::SetInstance(nullptr);
    DataManager::Load();
    EXPECT_EQ(Profile().mineral, 4321) << "saved as it was restored";
}

}  // namespace
