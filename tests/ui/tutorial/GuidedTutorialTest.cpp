/*
 * Plays the home screen's guided lessons from profiles written as JSON, checking when a lesson may
 * start, what it blocks while it runs and what it leaves behind. Each test starts the Home scene
 * with a profile, then drives it with short scripts of waits, taps and back presses, and looks
 * into live objects where the screen alone does not tell.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/home/HomeScreenController.h"
#include "ui/tutorial/DisabledDuringTutorial.h"
#include "ui/tutorial/ForceClickController.h"
#include "ui/tutorial/StepByStepTutorialController.h"

namespace {
class GuidedTutorialTest : public GameTest {
protected:
    void StartWith(const std::string& profile) {
        // Must be set before Start, which opens the scene with it.
        options.profile = profile;
        Start("Home");
    }
};

TEST_F(GuidedTutorialTest, ItWaitsForAPanelThatWasPushedMeanwhileToBePopped) {
    StartWith(R"({"needShowEvolveTutorial": true, "diamond": 1000})");
    Play("wait 0.3");
    // Pushes a panel in the short time before the lesson begins. The overlay must stay away for
    // three seconds, until the back key pops that panel.
    HomeScreenController::Instance()->OnButtonPurchaseGoldClicked();
    Play("wait 3\nexpect-no /Tutorial/Overlay\nback\nwait-for \"diamonds for a new ship\" 5");
}

TEST_F(GuidedTutorialTest, TheHangarAndTheBackKeyAreOffOnlyWhileALessonRuns) {
    StartWith(R"({"needShowEvolveTutorial": true, "diamond": 1000, "didUpLeague": true, "currentLeague": 1})");
    Play("wait-for \"Promoted!\"\nwait 2");
    const Button& hangar = World::Find<DisabledDuringTutorial>()->Require<Button>();
    EXPECT_TRUE(hangar.interactable);

    // The first back closes the promotion and lets the lesson start. The second falls within the
    // lesson, so it must not bring up the question about quitting.
    Play("back\nwait-for \"diamonds for a new ship\" 5\nback\nwait 1\nexpect-no \"Are you sure?\"");
    EXPECT_FALSE(hangar.interactable);
}

TEST_F(GuidedTutorialTest, ALessonWaitsForAnAlertToBeAnswered) {
    StartWith(R"({"needShowEvolveTutorial": true, "diamond": 1000})");
    // With no lesson running yet, back opens the quit alert, and the lesson holds off until Cancel
    // answers it.
    Play(R"(back
            wait 3
            expect-no /Tutorial/Overlay
            tap "Cancel"
            wait-for "diamonds for a new ship" 2)");
}

TEST_F(GuidedTutorialTest, AFocusThatStaysReportsEachTapUntilItIsHidden) {
    StartWith(R"({"tutorialStage": 1})");
    Play("wait-for \"Welcome, pilot\"\nwait 1");
    ForceClickController& overlay = *World::Find<ForceClickController>();
    int taps = 0;
    overlay.onFocusOnRectClicked = {&overlay, [&] { ++taps; }};
    // The routine runs on the home screen and does not finish by itself: taps are counted, both of
    // them, and only Hide lets it end, within two frames.
    const RoutineHandle shown =
        HomeScreenController::Instance()->StartRoutine(overlay.ShowFocusOnRect({}, false, false));
    Play("wait 0.1\ntap \"PLAY\"\ntap \"PLAY\"");
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(shown.IsRunning());

    overlay.Hide();
    RunFrames(2);
    EXPECT_FALSE(shown.IsRunning());
}

TEST_F(GuidedTutorialTest, WithoutTheDiamondsTheSecondShipsLessonStaysDue) {
    // The profile names no diamonds. The tutorial goes away by itself, yet the flag stays set so
    // that the lesson can come later.
    StartWith(R"({"needShowEvolveTutorial": true})");
    Play("wait-gone /Tutorial 5");
    EXPECT_TRUE(Profile().needShowEvolveTutorial);
}

TEST_F(GuidedTutorialTest, TheBackKeyWorksAgainWhenTheSceneIsLeftInMidLesson) {
    StartWith(R"({"tutorialStage": 1})");
    Play("wait-for \"Welcome, pilot\"");
    EXPECT_TRUE(StepByStepTutorialController::isPlaying());

    // Clears the stage first, or the reloaded scene would have a lesson of its own to play and the
    // check below would prove nothing.
    Profile().tutorialStage = TutorialStage::None;
    Scenes::Load("Home");
    Play("wait 0.1");
    EXPECT_FALSE(StepByStepTutorialController::isPlaying());
    Play("back\nwait-for \"Are you sure?\" 1");
}
}  // namespace
