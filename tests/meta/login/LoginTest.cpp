#include <gmock/gmock.h>

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/storage/Preferences.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::MatchesRegex;

class LoginTest : public GameTest {
protected:
    LoginTest() { Start(); }

    void SignInAsNovaFox() {
        Play("wait 1\ntap \"Game service sign-in\"\nwait-for \"NovaFox\"\nwait 0.5\ntap \"NovaFox\"\nwait 1");
    }

    // Leaves a backup with 500 gold, and the login buttons over a profile with 7.
    void BackUpAndLogOut() {
        SignInAsNovaFox();
        Play("wait-scene Home");
        Profile().mineral = 500;
        ApplicationManager::instance()->StartRoutine(ApplicationManager::UploadToFirebaseStorage({}));
        Play("wait-for \"Success!\"");
        Profile().mineral = 7;
        ApplicationManager::ClearLoginInfo();
        Start();
    }
};

TEST_F(LoginTest, AGuestIsRememberedAndThenOnlyTaps) {
    Play("wait 1\nexpect-no \"Player hub\"\nexpect-no \"Tap to play\"\ntap \"Play as guest\"\nwait-scene Home");
    const std::string name = Profile().userData().myName;
    EXPECT_THAT(name, MatchesRegex("Guest[0-9]{6}"));
    EXPECT_THAT(ReportedEvents(), Contains("vx_sign_up sign_up_method=guest").Times(1));
    Start();
    Play("wait 1\nexpect-no \"Play as guest\"\ntap \"Tap to play\"\nwait-scene Home");
    EXPECT_EQ(Profile().userData().myName, name);
}

// Whether the first battle is the lesson is the profile's own flag; only a fresh profile raises it again. A guest start
// with no login type ever stored keeps the profile, and a new account of a provider starts afresh.
TEST_F(LoginTest, OnlyANewProviderAccountLeadsAPlayerPastTheLessonBackToIt) {
    for (const auto& [button, account, keeps] :
         {std::tuple{"Play as guest", "", true}, {"Social sign-in", "Mira Voss", false}}) {
        SCOPED_TRACE(button);
        Start();
        Profile().needShowGamePlayTutorial = false;
        Profile().mineral = 7;
        Play(fmt::format("wait 1\ntap \"{}\"\nwait 0.5", button));
        if (*account) Play(fmt::format("wait-for \"{0}\"\ntap \"{0}\"", account));
        Play("wait-scene Home");
        EXPECT_EQ(Profile().needShowGamePlayTutorial, !keeps);
        EXPECT_EQ(Profile().mineral, keeps ? 7 : 0);
        ApplicationManager::ClearLoginInfo();
        Preferences::DeleteAll();
    }
}

TEST_F(LoginTest, ASocialAccountGivesItsNameAndPicture) {
    Play("wait 1\ntap \"Social sign-in\"\nwait-for \"Mira Voss\"\nwait 0.5\ntap \"Mira Voss\"\nwait-scene Home");
    Play("wait-for \"Mira (you)\"");
    EXPECT_FALSE(Profile().userData().avatarUrl.empty());
    Preferences::Reload();
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::Facebook);
}

TEST_F(LoginTest, ABackupIsRestoredAndTheBackKeyDoesNotDeclineIt) {
    BackUpAndLogOut();
    SignInAsNovaFox();
    Play("back\nwait 1\ntap \"Restore Data\"\nwait-scene Home");
    EXPECT_EQ(Profile().mineral, 500);
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::GooglePlay);

    // The login is on disk by now, and a crash must not leave it over the profile that was replaced.
    DataManager::SetInstance(nullptr);
    DataManager::Load();
    EXPECT_EQ(Profile().mineral, 500);
}

TEST_F(LoginTest, DecliningTheBackupStartsAfresh) {
    BackUpAndLogOut();
    SignInAsNovaFox();
    Play("tap \"No\"\nwait-scene Home");
    EXPECT_EQ(Profile().mineral, 0);
    EXPECT_EQ(Profile().userData().myName, "NovaFox");
}

TEST_F(LoginTest, AFailedDownloadChangesNothing) {
    Profile().mineral = 7;
    Play("fail cloud");
    SignInAsNovaFox();
    Play("wait-for \"Can't load backed up data\"\nwait 0.5\ntap \"OK\"\nwait 2\nexpect \"Play as guest\"");
    EXPECT_EQ(Profile().mineral, 7);
    EXPECT_EQ(ApplicationManager::StoredLoginType(), LoginType::Guest);
}

}  // namespace
