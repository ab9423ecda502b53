/*
 * Checks the shipped wave data instead of the code that plays it. Each pattern is reduced to a
 * grid in which a row is a set of bits for its blocked columns, and a search from the first row to
 * the last tells whether a ship can slip through without killing anything. Each game mode is then
 * checked for backgrounds, bosses and a pattern for each of its rules. A failure therefore points
 * to a data file, named in the message or by the trace.
 */
#include <map>

#include "data/config/GamePlayModeInfo.h"
#include "engine/data/Reader.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/TemplateSelectors.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/waves/WavePlaceHolder.h"
#include "gameplay/waves/WaveRuleCycle.h"
#include "gameplay/world/Background.h"
#include "support/ProfileTest.h"

namespace {

constexpr float kColumn = 1.4f;
constexpr float kRow = 4;
constexpr int kColumns = 9;
constexpr unsigned kEveryColumn = (1u << kColumns) - 1;
// Monsters walk while obstacles stand, so a pattern shears on its way down.
constexpr int kMostRowsMonstersGain = 2;
// The ship's sideways speed expressed in the grid: raising it makes the search more lenient.
constexpr int kColumnsTheShipCrossesInARow = 3;

// Widens a set by one column to each side. The mask drops what the left shift pushes past the
// ninth column, and the right shift loses bit 0 by itself: 0b000000001 becomes 0b000000011.
unsigned WithNeighbours(unsigned columns) { return (columns | columns << 1 | columns >> 1) & kEveryColumn; }

// By row, a bit for each column in which a ship would be hit.
std::map<int, unsigned> BlockedColumns(const WavePatternController& pattern, int rowsGained) {
    std::map<int, unsigned> blocked;
    for (const WavePlaceHolder* holder : pattern.monsters) {
        const std::string_view pool = ResolveTemplate(holder->drawedTemplate(), 0).Get<IWaveController>()->PoolName();
        // Members from other pools, such as items, do not block the ship.
        if (pool != "Monsters" && pool != "MiniBoss") continue;
        const Vec3 place = holder->Object().LocalPosition();
        // Setting the others back by rowsGained has the same effect as moving the walking monsters
        // forward by it, and keeps row numbers from going negative.
        const int row = RoundToInt(place.z / kRow) + (pool == "Monsters" ? 0 : rowsGained);
        // x is centred on 0, so adding 4 gives bits 0 to 8. A member at x 2.8 is in column 6 and
        // blocks 5, 6 and 7, since a ship in the next column would still be hit.
        blocked[row] |= WithNeighbours(1u << (RoundToInt(place.x / kColumn) + kColumns / 2));
    }
    return blocked;
}

bool HasWayThrough(const WavePatternController& pattern, int rowsGained) {
    std::map<int, unsigned> blocked = BlockedColumns(pattern, rowsGained);
    unsigned reachable = kEveryColumn;
    // The range grows by rowsGained because members that were set back may lie beyond the
    // pattern's own size.
    for (int row = 0; row <= RoundToInt(pattern.sizeZ / kRow) + rowsGained; ++row) {
        // Columns that are blocked on entry are lost first. A row without members reads as 0
        // through the map's operator[] and blocks nothing.
        reachable &= ~blocked[row];
        for (int step = 0; step < kColumnsTheShipCrossesInARow; ++step) {
            // Masked after each single step, so that the ship cannot jump across a blocked column.
            reachable = WithNeighbours(reachable) & ~blocked[row];
        }
    }
    return reachable != 0;
}

void ExpectPlayable(const GamePlayModeInfo& mode) {
    WaveRuleCycle cycle(mode);
    EXPECT_FALSE(mode.backgrounds.empty());
    // The tile that has just gone to the top leaves the field to the others.
    for (Template tile : mode.backgrounds) EXPECT_GE(tile.Get<Background>()->Length(), StaticObj::gamePlayRect.height);
    EXPECT_FALSE(cycle.PatternsOf(WaveType::Boss).empty());
    for (const GamePlayWaveTypeRule& rule : mode.waveTypeRules) {
        // Bosses are not scheduled by rules, which is why their patterns are checked separately
        // above.
        EXPECT_NE(rule.waveType, WaveType::Boss);
        EXPECT_FALSE(cycle.PatternsOf(rule.waveType).empty());
    }
}

}  // namespace

using WaveContentTest = ProfileTest;

TEST_F(WaveContentTest, EveryPatternLeavesAWayThroughForAShipThatKillsNothing) {
    for (const std::string& name : Resources::List("Templates")) {
        // Tutorial patterns are left out, as there the player is meant to shoot.
        if (!name.starts_with("Waves/") || name.starts_with("Waves/Tutorial/")) continue;
        if (!Template(name).Get<WavePatternController>()) continue;
        const auto& pattern = Template(name).Make<WavePatternController>();
        for (int gained = 0; gained <= kMostRowsMonstersGain; ++gained) {
            EXPECT_TRUE(HasWayThrough(pattern, gained)) << name << ", rows gained: " << gained;
        }
    }
    // Building all the patterns must not have logged any complaint either.
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(WaveContentTest, EveryModeHasAWorldABossAndPatternsForItsRules) {
    // The length of the background tiles is compared with this static rect, so it has to be
    // computed first.
    StaticObj::ReCalculateGamePlayRect();
    for (const League& league : GameInfo().leagueInfo.list) {
        SCOPED_TRACE(static_cast<int>(league.typeLeague));
        ExpectPlayable(*league.mapInfoDefault);
    }
    ExpectPlayable(*LoadData<GamePlayMode_EndlessMode_Info>("Modes/Endless"));
}
