/*
 * Checks the arithmetic that turns a finished battle into rewards: gold with its bonus, pet
 * experience and the choice to double it, the score bands of the reports, and the rounding of the
 * sensitivity slider. Most cases sit on a boundary, where a changed comparison or rounding would
 * show first.
 */
#include "gameplay/battle/Settlement.h"

#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_PetData.h"
#include "gameplay/battle/ScreenManager.h"
#include "gameplay/overlays/PauseController.h"
#include "support/ProfileTest.h"

namespace {

using SettlementTest = ProfileTest;

// Builds a pet at the very start of a level, hence the experience of the level below. Level 0
// stands for an empty side.
Zorv_PetData::Pet PetOfLevel(int level) {
    if (level == 0) return nullptr;
    auto pet = std::make_shared<Zorv_PetDetail>();
    pet->bulletLevel = level;
    pet->exp = GameInfo().GetExpForLevel(level - 1);
    return pet;
}

TEST_F(SettlementTest, TheGoldBonusIsCutToAWholeNumber) {
    // 7 + 3.5 is cut to 10 and 7 + 2.31 to 9; a sum beyond the range stops at INT_MAX.
    EXPECT_EQ(GoldWithBonus(7, 0.5), 10);
    EXPECT_EQ(GoldWithBonus(7, 0.33), 9);
    EXPECT_EQ(GoldWithBonus(INT_MAX - 1, 2), INT_MAX);
}

TEST_F(SettlementTest, DoubleExperienceNeedsAPetAndNotTwoGrownOnes) {
    // Only two empty sides or two pets of level ten and above refuse; one grown pet beside an
    // empty side still spends it.
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, false}, {10, 4, true}, {10, 12, false}, {10, 0, true}, {0, 3, true}};
    for (const auto& [left, right, isSpent] : cases) {
        const Zorv_PetData pets{.currentPetOnLeftDetail = PetOfLevel(left),
                                .currentPetOnRightDetail = PetOfLevel(right)};
        EXPECT_EQ(WantsDoubleExperience(pets), isSpent) << left << " and " << right;
    }
}

TEST_F(SettlementTest, ExperienceRaisesAPetUpToLevelTen) {
    const auto young = PetOfLevel(1);
    // Enough for three levels and half of the fourth.
    const auto grown = GainPetExperience(*young, GameInfo().GetExpForLevel(3) + GameInfo().GetExpNeededForLevel(4) / 2);
    EXPECT_EQ(grown.LevelBefore, 1);
    EXPECT_EQ(young->bulletLevel, 4);
    EXPECT_NEAR(grown.ExpAfter, 0.5, 0.01);

    const auto old = PetOfLevel(9);
    // The gain that reaches level ten is kept in full, but the 5 added afterwards change nothing.
    const std::int64_t total = old->exp + 100'000'000;
    EXPECT_EQ(GainPetExperience(*old, 100'000'000).ExpAfter, 0);
    GainPetExperience(*old, 5);
    EXPECT_EQ(old->bulletLevel, 10);
    EXPECT_EQ(old->exp, total);
}

TEST_F(SettlementTest, ScoreBandsExcludeTheirBound) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "1k"}, {1000, "5k"}, {3'500'000, "4M"}, {10'000'000, ">10M"}};
    for (const auto& [score, band] : cases) EXPECT_EQ(ScreenManager::AnalyticStringForScore(score), band);
}

TEST(Sensitivity, RoundsToHalvesWithTiesToTheWholeNumber) {
    // 1.25 and 1.75 are ties, and each goes to its whole neighbour, down to 1 and up to 2.
    const std::pair<float, float> cases[] = {{1.26f, 1.5f}, {1.24f, 1}, {1.25f, 1}, {1.75f, 2}};
    for (const auto& [slider, stored] : cases) EXPECT_EQ(PauseController::RoundSensitivity(slider), stored);
}

}  // namespace
