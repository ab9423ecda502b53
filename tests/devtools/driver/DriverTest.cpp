/*
 * Checks the script driver itself by playing short scripts against a small canvas and reading what
 * they did to the game. The fixture's buttons add different amounts to one Probe number, so the
 * sum tells which of them were hit. Other tests compare the clocks, the frame count, a saved
 * picture or the text of the error that a failing step throws.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
protected:
    DriverTest() {
        StartIn(R"(
children:
  Canvas:
    extends: Kit/Canvas
    Probe: {}
    children:
      Buy:
        extends: Kit/Button
        Button: {onClick: Add(1)}
        children: {Label: {Text: {text: Buy}}}
      BuyMore:
        extends: Kit/Button
        rect: {position: [0, 500]}
        Button: {onClick: Add(10)}
        children: {Label: {Text: {text: Buy "more"}}}
      Cover: {extends: Kit/Blocker, active: false}
)");
        probe = World::Find<Probe>();
    }

    Handle<Probe> probe;
};

TEST_F(DriverTest, TapsGoToWhateverLiesOnTop) {
    Play(R"(tap "Buy"  # the whole match, not the later part of one
            tap "\"more\""
            tap /Canvas/Buy
            tap /BuyMore/Label)");
    // The four taps add 1, 10, 1 and 10. The quoted "Buy" prefers the label that matches in full,
    // "more" with its quotes is found as part of a label, and a tap on a label counts for the
    // button around it.
    EXPECT_EQ(probe->number, 22);

    probe->Object().FindChild("Cover")->SetActive(true);
    Play("tap \"Buy\"");
    EXPECT_EQ(probe->number, 22);
    // The blocker stops taps but hides no text, so both labels are still listed.
    EXPECT_EQ(Play("texts"), "Buy\nBuy \"more\"\n");
}

TEST_F(DriverTest, AFailingStepNamesItsLine) {
    for (const std::string line :
         {"expect \"Sell\"", "expect-no \"Buy\"", "wait-for \"Sell\" 1", "tap /Cover", "wait soon", "wait", "wait 1 2",
          "wait-scene Other 1", "type \"open", "shot /dev/null/a.png"}) {
        // The leading newline moves the step to the second line, which shows that blank lines are
        // counted.
        EXPECT_THAT([&] { Play("\n" + line); }, ThrowsMessage<std::runtime_error>(HasSubstr("script:2: " + line)));
    }

    // Due at 0.5 s, after the first wait has ended at 0.2 s, so the error must be pinned on the
    // second step.
    probe->CallAfter(0.5f, {probe, [] { throw std::runtime_error("broken"); }});
    EXPECT_THAT([&] { Play("wait 0.2\nwait 1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("script:2: ")));
    ClaimExceptions();
}

TEST_F(DriverTest, InTheBackgroundOnlyTheCalendarMoves) {
    Play("wait 0");
    const double gameTime = Time::Now();
    Play("background\nwait 60\nclock 3600\nforeground");
    EXPECT_EQ(Time::Now(), gameTime);
    // The 60 s of waiting and the 3600 s of clock add up to one hour and one minute past noon,
    // while game time stood still.
    EXPECT_EQ(Calendar::Format(Calendar::Now()), "2026-03-04T13:01:00");
}

TEST_F(DriverTest, TheAutopilotFliesItsFramesHoweverLongTheProcessHasRun) {
    // The real clock is a sum of frame times, which rounds differently the further it has run.
    Play("wait 0");
    for (const double skipped : {0.0, 0.5, 7.0, 1000.0}) {
        Time::SkipReal(skipped);
        const double clock = Time::Real();
        const std::int64_t before = Time::Frame();
        Play("autopilot 1");
        // One second of autopilot is 60 frames, whatever the real clock reads at the start.
        EXPECT_EQ(Time::Frame() - before, 60) << "from " << clock;
    }
}

TEST_F(DriverTest, AShotIsAPictureOfTheScreen) {
    Play("shot " + (dataFolder / "shot.png").string());
    EXPECT_EQ(Sprite::Decode(Files::Read(dataFolder / "shot.png").value()).Size(), Vec2(540, 960));
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfOnOneSeed) {
    Play("monkey 30");
    const int first = probe->number;
    // Without a hit in the first run, two idle runs would compare equal and prove nothing.
    EXPECT_GT(first, 0);
    Start("Test");
    Play("monkey 30");
    // Start has replaced the scene, so the count is read from the new Probe and not through the
    // fixture's handle.
    EXPECT_EQ(World::Find<Probe>()->number, first);
}

}  // namespace
