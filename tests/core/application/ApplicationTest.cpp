/*
 * Drives the application object through starts, leaving and returning, the back key, alerts and
 * sign-in, and checks the save, the reported events and the callbacks. StartBlank acts as a fresh
 * launch over the same local files, so calling it again shows what outlasts a restart. Callbacks
 * append letters or button numbers to one string, which records which of them ran and in what
 * order.
 */
#include <nlohmann/json.hpp>

#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/core/Files.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/Analytics.h"
#include "support/SavingTest.h"

using testing::ElementsAre;

namespace {

class ApplicationTest : public SavingTest {
protected:
    // The callback is tied to its owner, so a test can choose an object that it destroys later.
    Callback<> Noting(const Trackable* owner, char letter) {
        return {owner, [this, letter] { presses += letter; }};
    }

    std::string presses;
};

}  // namespace

TEST_F(ApplicationTest, AFirstStartSignsUpAndALaterOneLogsIn) {
    LocalFiles::WriteText("install-referrer", "utm_source=a&utm_medium=b");
    StartBlank();
    EXPECT_TRUE(App().isInited);
    const std::string userId = Profile().userData().userId();
    Play("wait 0.1");
    StartBlank();
    Play("wait 0.1");
    EXPECT_THAT(ReportedEvents(), ElementsAre("vx_first_open utm_source=a utm_medium=b", "vx_sign_up", "vx_login"));
    // The referrer is used up by the first start, so later ones cannot report it again.
    EXPECT_EQ(LocalFiles::ReadText("install-referrer"), "");
    EXPECT_EQ(Profile().userData().userId(), userId);
    // Two empty ids would also be equal, so the id must be shown to hold something.
    EXPECT_NE(userId, "");
}

TEST_F(ApplicationTest, StartingAgainOrASecondCopyChangesNothing) {
    StartBlank();
    const ApplicationManager* first = &App();
    // The switched-off saving serves as a mark: a second initialisation that set things up anew
    // would turn it on again.
    App().enableSave = false;
    App().Init();
    Template("Core/Application").Make();
    Play("wait 0.1");
    EXPECT_EQ(&App(), first);
    EXPECT_FALSE(App().enableSave);
    EXPECT_THAT(ReportedEvents(), ElementsAre("vx_first_open", "vx_sign_up"));
}

TEST_F(ApplicationTest, LeavingSavesExceptInABattleOrWhileCovered) {
    options.profile = R"({"mineral": 77})";
    StartBlank();
    Play("background\nforeground\nexpect-profile /mineral = 77");
    // Proves that the script's own check can fail, so the one above means something.
    EXPECT_THROW(Play("expect-profile /mineral > 77"), std::runtime_error);
    const std::string saved = SaveText();

    Profile().mineral = 500;
    App().enableSave = false;
    Play("background\nforeground");
    App().enableSave = true;
    // An empty scene under the battle's name is enough to count as being in a battle.
    Resources::Define("Scenes", Constant::kSceneGamePlay, "children: {}");
    Scenes::LoadNow(Constant::kSceneGamePlay);
    ApplicationManager::onBattleInterrupted.Add(Noting(&App(), 'p'));
    Play("background\nforeground");
    // One letter means that the battle was told of the interruption once, by the leaving that took
    // place inside it.
    EXPECT_EQ(presses, "p");
    EXPECT_EQ(SaveText(), saved);

    options.profile.clear();
    StartBlank();
    // The refused saves left the file as it was, yet the 500 is there after a restart, so the
    // change was put off and not lost.
    EXPECT_EQ(Profile().mineral, 500);
}

TEST_F(ApplicationTest, TheReminderIsSetForNineTomorrowAndCancelledOnReturn) {
    const auto pending = [] { return LocalFiles::ReadJson("notifications.json")["pending"]; };
    StartBlank();
    Play("background");
    ASSERT_EQ(pending().size(), 1u);
    // The due time may come out one second short, so both forms are accepted.
    EXPECT_THAT(pending()[0]["due"].get<std::string>(), testing::AnyOf("2026-03-05T08:59:59", "2026-03-05T09:00:00"));
    Play("foreground\nwait 1");
    EXPECT_TRUE(pending().empty());
    EXPECT_THAT(ReportedEvents(), testing::Not(testing::Contains("notification_click")));

    // Coming back a day later, after the reminder was due, counts as having followed it. The early
    // return above does not.
    Play("background\nclock 86400\nforeground\nwait 1");
    EXPECT_EQ(ReportedEvents().back(), "notification_click");

    const std::string saved = SaveText();
    ++Profile().mineral;
    // A failing notification service must not stop the save. The changed amount makes a new save
    // differ from the old text.
    Play("fail notifications\nbackground");
    EXPECT_NE(SaveText(), saved);
}

TEST_F(ApplicationTest, TheBackKeyReachesOnlyTheTopLivingHandler) {
    StartBlank();
    SceneObject& upper = Make("{}");
    ApplicationManager::RegisterBackKeyHandler(Noting(&App(), 'a'));
    ApplicationManager::RegisterBackKeyHandler(Noting(&upper, 'b'));
    ApplicationManager::RegisterBackKeyHandler({&upper, [] { throw std::runtime_error("broken"); }});
    // The error of the top handler comes through, but that handler is used up, so the next press
    // reaches the one below.
    EXPECT_THROW(Play("back"), std::runtime_error);
    EXPECT_THAT(ClaimExceptions(), ElementsAre("broken"));

    Play("wait 0.3\nback\nback\nwait 0.3");
    EXPECT_EQ(presses, "b") << "the second press came too soon";

    LoadingCanvas::Instance()->Show();
    Play("back");
    LoadingCanvas::Instance()->Hide();
    ApplicationManager::BlockBackKey(&upper, true);
    Play("back");
    // The block ends with the object that set it, so the last press gets through to the remaining
    // handler.
    upper.DestroyNow();
    Play("back");
    EXPECT_EQ(presses, "ba");
}

TEST_F(ApplicationTest, TheAlertHasTheBackKeyExactlyWhileItShows) {
    StartBlank();
    AlertPanel& alert = *AlertPanel::instance();
    const Callback<int> answer{&alert, [this](int button) { presses += std::to_string(button); }};
    alert.show("First", "", "OK", answer);
    // The second alert takes the place of the first, whose answer is never heard.
    alert.show("Second", "", "Yes", "No", answer);
    ApplicationManager::RegisterBackKeyHandler(Noting(&App(), 'a'));
    // The first press goes to the alert as its button 1, although the other handler was registered
    // later. Once the alert has closed, the second press reaches that handler.
    Play("back\nwait 0.3\nback\nwait 0.3");
    // The last argument keeps the panel open after an answer, so its text is still showing after
    // the press.
    alert.show("Third", "", "OK", answer, true);
    Play("back\nwait 0.3\nexpect \"Third\"");
    EXPECT_EQ(presses, "1a0");
}

TEST_F(ApplicationTest, ASilentSignInNeedsAnEarlierOneAndShowsNothing) {
    const auto signInSilently = [this](char letter) {
        StartBlank();
        App().LoginGooglePlay(Noting(&App(), letter), true);
        EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
        Play("wait 0.1\nexpect-no \"simulated\"");
    };
    // Nobody has signed in yet, so the silent attempt ends without calling back.
    signInSilently('a');
    App().LoginGooglePlay(Noting(&App(), 'b'), false);
    // A sign-in that the service fails does not call back either, which is why b is missing from
    // the result.
    Play("fail game-service\ntap \"NovaFox\"\nwait 0.1\nmend game-service");
    App().LoginGooglePlay(Noting(&App(), 'c'), false);
    Play("wait 0.1\ntap \"NovaFox\"\nwait 0.1");
    // The helper restarts the game first, so the earlier sign-in has to be remembered across that.
    signInSilently('d');
    EXPECT_EQ(presses, "cd");
    EXPECT_EQ(std::string(Profile().userData().avatarUrl), "art://Avatars/Pilot06");
}

TEST(WeekTest, AWeekRunsFromMondayToSunday) {
    // The days are a Monday, a Saturday and a Sunday. Sunday the 8th still belongs to the week of
    // the 2nd, and the time of day is kept.
    for (const char* day : {"2026-03-02T15:30:00", "2026-03-07T15:30:00", "2026-03-08T15:30:00"}) {
        const DateTime date = Calendar::Parse(day).value();
        EXPECT_EQ(Calendar::Format(Constant::GetFirstDayOfWeek(date)), "2026-03-02T15:30:00");
        EXPECT_EQ(Calendar::Format(Constant::GetNextMonday(date)), "2026-03-09T15:30:00");
    }
}
