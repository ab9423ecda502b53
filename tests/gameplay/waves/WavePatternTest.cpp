/*
 * Checks a wave pattern from its drawn layout to its end, and the rules that choose among
 * patterns. Small templates are defined in code, with a probe as the member, so a test decides
 * when a member finishes. Start takes a pattern through the steps a wave needs, which are placing,
 * installing, hooking up callbacks and running, and the callbacks write into one string whose text
 * shows both the events and their order. The remaining tests cover refused data, league selectors,
 * the rule cycle and the clean-up tool for patterns.
 */
#include <fmt/core.h>

#include "data/config/GamePlayModeInfo.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/RemoveAllItemAndSurvivor.h"
#include "gameplay/waves/TemplateSelectors.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/waves/WavePlaceHolder.h"
#include "gameplay/waves/WaveRuleCycle.h"
#include "support/ProfileTest.h"

// A minimal wave member without behaviour of its own. It ends when a test calls Finish, or within
// Run if finishesAtOnce is set, which covers a member that is over before its wave has finished
// starting.
class WaveMemberProbe : public Component, public IWaveController {
    COMPONENT(WaveMemberProbe, Component)

public:
    void Install(int hpLevel, int) override { level = hpLevel; }
    void Run() override {
        if (finishesAtOnce) Finish();
    }
    std::string_view PoolName() const override { return "Monsters"; }
    void Finish() {
        // Raised while the object is still spawned, so the pattern hears of the end before the
        // member returns to its pool.
        RaiseFinished();
        Despawn(Object());
    }

    bool finishesAtOnce = false;
    int level = 0;
};
// Lets templates name the component and set finishesAtOnce from data.
REGISTER_COMPONENT(WaveMemberProbe, FIELDS(finishesAtOnce));

class WavePatternTest : public ProfileTest {
protected:
    // Both names have to exist before a layout's legend refers to them.
    WavePatternTest() {
        StaticObj::ReCalculateGamePlayRect();
        Resources::Define("Templates", "Probe", "WaveMemberProbe: {}");
        Resources::Define("Templates", "Fleeting", "WaveMemberProbe: {finishesAtOnce: true}");
    }

    // Rows are separated by spaces, and each letter picks a legend entry: p for a member that
    // waits for Finish, f for one that ends at once, a dot for an empty place. The doubled braces
    // are fmt's escape for single ones.
    static Template Drawn(std::string_view rows) {
        return Define(fmt::format(R"(
            WavePatternController: {{}}
            WaveLayout:
              columns: 3
              columnSpacing: 10
              rowSpacing: 5
              legend: {{p: {{templates: [Probe]}}, f: {{templates: [Fleeting]}}}}
              rows: "{}")",
                                  rows));
    }

    WavePatternController& Start(Template source) {
        auto& pattern = Pools::Get("Waves").Spawn(source).Require<WavePatternController>();
        // This brings the nearest row to the line at which members start, while rows further back
        // still have to travel.
        pattern.PlaceAboveField(-1);
        pattern.Install(7, 1);
        pattern.onAllMonsterSpawned = {&pattern, [this] { events += "spawned "; }};
        // Set after Install and before Run, because a wave may already end while it is starting.
        pattern.OnFinished = {&pattern, [this](IWaveController*) { events += "finished "; }};
        pattern.Run();
        RunFrames(3);
        return pattern;
    }

    static Template Rated(std::string_view type, float difficulty) {
        return Define(fmt::format("WavePatternController: {{type: {}, difficulty: {}}}", type, difficulty));
    }

    std::string events;
};

TEST_F(WavePatternTest, MembersStartAtTheLineAndTheLastToFinishEndsTheWave) {
    WavePatternController& pattern = Start(Drawn(".p. ... ..p"));
    // Three rows have two gaps of 5 between them.
    EXPECT_EQ(pattern.sizeZ, 10);
    auto& first = pattern.spawnedMonsters.at(0).transformOfMonster->Require<WaveMemberProbe>();
    auto& second = pattern.spawnedMonsters.at(1).transformOfMonster->Require<WaveMemberProbe>();
    EXPECT_EQ(second.level, 7);
    EXPECT_TRUE(first.IsActive());
    // The last row of the drawing is the nearest, so the first member is the p at the lower right.
    // Its column would put it at x 10, but it is held at 7.15, just inside the field's edge at
    // 7.25.
    EXPECT_FLOAT_EQ(first.Position().x, 7.15f);
    EXPECT_FALSE(second.IsActive());

    // The only started member is finished, but the wave must not end while another one is still
    // waiting.
    first.Finish();
    // Moves the pattern by its full depth, so that the far row reaches the line and starts.
    pattern.Object().Move({0, 0, -10});
    RunFrames(2);
    EXPECT_EQ(events, "spawned ");
    second.Finish();
    EXPECT_EQ(events, "spawned finished ");
    EXPECT_TRUE(Pools::Get("Waves").Spawned().empty());
}

TEST_F(WavePatternTest, AWaveThatIsOverAtOnceStillReportsBothEvents) {
    // The first layout has no members and the second has one that finishes inside Run. In both
    // cases "spawned" must still come before "finished".
    for (const char* rows : {"...", ".f."}) {
        events.clear();
        Start(Drawn(rows));
        EXPECT_EQ(events, "spawned finished ") << rows;
    }
}

// A pattern cleared away before its end comes back from the pool for another wave, which sets none of its callbacks.
TEST_F(WavePatternTest, APooledPatternForgetsTheCallbacksAndMembersOfItsFormerLife) {
    const Template source = Drawn("p..");
    WavePatternController& pattern = Start(source);
    auto& formerMember = pattern.spawnedMonsters.at(0).transformOfMonster->Require<WaveMemberProbe>();
    // Just the pattern is cleared away. Its member stays out, so it can still finish later.
    Despawn(pattern.Object());
    events.clear();

    // The case depends on getting the same object back from the pool.
    ASSERT_EQ(&Pools::Get("Waves").Spawn(source), &pattern.Object());
    pattern.PlaceAboveField(-1);
    pattern.Install(1, 1);
    pattern.Run();
    RunFrames(3);
    auto& member = pattern.spawnedMonsters.at(0).transformOfMonster->Require<WaveMemberProbe>();
    ASSERT_NE(&member, &formerMember);
    // The former member's late end must not count towards the new wave, which still waits for its
    // own member.
    formerMember.Finish();
    EXPECT_TRUE(pattern.IsActive());
    member.Finish();
    EXPECT_FALSE(pattern.IsActive());
    // The new wave has ended, yet nothing was written: the callbacks set by Start are gone.
    EXPECT_EQ(events, "");
}

TEST_F(WavePatternTest, BadDataIsRefusedAtLoad) {
    // Prototype builds the template and so triggers the checks. The x is missing from the legend,
    // and the next row has 4 places for 3 columns.
    EXPECT_THAT(DataErrorOf([] { Drawn(".x.").Prototype(); }), testing::HasSubstr("lacks 'x'"));
    EXPECT_THAT(DataErrorOf([] { Drawn("p.p.").Prototype(); }), testing::HasSubstr("not 3 wide"));
    EXPECT_NE(DataErrorOf([] { Define("SelectRandomTemplate: {}").Prototype(); }), "");

    Resources::Define("Templates", "Dash", "WavePatternController: {}");
    Resources::Define("Templates", "Duel", "WavePatternController: {type: MiniBoss}");
    EXPECT_THAT(DataErrorOf([] { Define("WaveManager: {}").Prototype(); }), testing::HasSubstr("is empty"));
    // Dash, with the default type, is accepted, so the message names Duel, whose MiniBoss type is
    // not allowed during a dash.
    EXPECT_THAT(DataErrorOf([] { Define("WaveManager: {waveSpawnedWhenSpeedUps: [Dash, Duel]}").Prototype(); }),
                testing::HasSubstr("Duel is a duel"));
}

TEST_F(WavePatternTest, ALeagueSelectorGivesTheLatestEntryReached) {
    const Template selector = Define("SelectTemplateBasedOnStoryMap: {templates: [[Probe, 2], [Fleeting, 5]]}");
    // League 4 is past 2 but short of 5 and still gets Probe. League 1 lies below all entries: it
    // falls back to the first and is the one case that is logged.
    for (const auto& [league, name] : {std::pair{1, "Probe"}, {4, "Probe"}, {5, "Fleeting"}, {9, "Fleeting"}}) {
        EXPECT_EQ(ResolveTemplate(selector, league).Name(), name) << league;
    }
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("storyMapIndex =1,")));
}

TEST_F(WavePatternTest, RulesTakeTurnsAndABreatherFollowsADemandingOne) {
    const Template hard = Rated("Zombie", 10), easy = Rated("Zombie", 4.5f), mild = Rated("Zombie", 5.5f);
    const Template duel = Rated("MiniBoss", 500);
    GamePlayModeInfo mode;
    mode.difficultMin = mode.difficultMax = 10;
    mode.wavePatterns = {hard, easy, mild, duel};
    // The Boss rule allows 0 waves, so it takes no turn and its 90 has no effect on the order.
    mode.waveTypeRules = {{WaveType::Zombie, 2, 2, 0}, {WaveType::Boss, 0, 0, 90}, {WaveType::MiniBoss, 1, 1, 50}};
    WaveRuleCycle cycle(mode);
    // Zombie has two turns and MiniBoss one, where the duel's rating of 500 does not keep it from
    // being chosen. After the MiniBoss rule with its 50, the zombie turns go to 4.5 and 5.5, on
    // either side of half of 10, and no longer to the pattern rated 10.
    for (Template expected : {hard, hard, duel, easy, mild, duel}) EXPECT_EQ(cycle.Select(1), expected);
}

TEST_F(WavePatternTest, TheCleanUpStripsGunsDronesAndCrates) {
    SceneObject& pattern = Make(R"(
        WavePatternController: {}
        RemoveAllItemAndSurvivor: {wavePatternControllers: [.], crateBox: Obstacles/Crate}
        children:
          Mixed: {WavePlaceHolder: {templates: [Items/itemLaserGunEpic, Probe, Survivors/Pod0, Probe, Items/itemDiamond]}}
          Crate: {WavePlaceHolder: {templates: [Obstacles/Crate]}})");
    pattern.Require<RemoveAllItemAndSurvivor>().Remove();
    // The holder that offered nothing but the crate is removed altogether and not left empty.
    ASSERT_EQ(pattern.ChildCount(), 1);
    EXPECT_EQ(pattern.Child(0).name, "Probe(0)");
    // The gun and the survivor are gone, and the two Probe entries have become one. The diamond
    // stays, so not all items are stripped.
    EXPECT_THAT(pattern.Child(0).Require<WavePlaceHolder>().templates,
                testing::ElementsAre(Template("Probe"), Template("Items/itemDiamond")));
}
