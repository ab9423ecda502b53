// Walks every screen and popup that a player reaches from the home, and a battle, at three shapes of screen, and
// checks each with the driver's layout-check: no text or badge cut by its mask, none on another, none half covered.
#include <fmt/core.h>

#include "support/GameTest.h"

namespace {

constexpr const char* kVeteran = R"({"currentLeague": 9, "needShowGamePlayTutorial": false, "tutorialStage": 0,
  "needShowEvolveTutorial": false, "mineral": 100000, "diamond": 5000, "_energyData": {"currentEnergy": 99},
  "_userData": {"level": 30},
  "_shipData": {"selectedShip": 1, "currentIdCreated": 3, "listShipDetail": [
    {"shipType": 0, "id": 0, "isUnLocked": true, "bulletLevel": 50, "attackSpeedLevel": 10, "survivorPowerLevel": 10},
    {"shipType": 1, "id": 1, "isUnLocked": true}, {"shipType": 2, "id": 2}]},
  "_petData": {"rightPetSlotIsUnlocked": true, "currentIdCreated": 2,
    "listPetDetail": [{"nameOfPet": 41, "id": 0, "bulletLevel": 20}, {"nameOfPet": 40, "id": 1}],
    "currentPetOnLeftDetail": {"nameOfPet": 41, "id": 0, "bulletLevel": 20}}})";

// Some features still locked, and the ammo's next step free.
constexpr const char* kBeginner = R"({"needShowGamePlayTutorial": false, "needShowEvolveTutorial": false,
  "tutorialStage": 0, "mineral": 3000, "diamond": 20, "_userData": {"level": 5}})";

// Back from the first battle, for the guided upgrade; with diamonds for the second ship, for the guided unlock.
constexpr const char* kUpgradeLesson = R"({"needShowGamePlayTutorial": false, "needShowEvolveTutorial": false,
  "tutorialStage": 2, "mineral": 300, "diamond": 20})";
constexpr const char* kUnlockLesson = R"({"needShowGamePlayTutorial": false, "needShowEvolveTutorial": true,
  "tutorialStage": 0, "mineral": 300, "diamond": 2000, "_userData": {"level": 3}})";

// In the eighth league, one battle short of an achievement that the battle's start completes, so that its toast
// and the marker of the first rival show at once.
constexpr const char* kEighthLeague = R"({"currentLeague": 7, "needShowGamePlayTutorial": false, "tutorialStage": 0,
  "needShowEvolveTutorial": false, "mineral": 5000, "diamond": 50, "_energyData": {"currentEnergy": 20},
  "_userData": {"level": 20},
  "_achievementData": {"listGlobalAchievement": [{"id": 0, "currentValue": 4}], "listAchievementGamePlayType": [0],
    "listAchievementGamePlayUnCompleted": [{"id": 0, "currentValue": 4}]}})";

// Each screen is looked at once its slide or popup has settled.
constexpr const char* kHomeScreens = R"(go-home
wait 1
layout-check
tap /Leagues
wait 1.5
layout-check
back
wait 1
tap /Settings
wait 1.5
layout-check
back
wait 1
tap "Prizes"
wait 1.5
layout-check
back
wait 1
tap "Ships"
wait 1.5
layout-check
tap /ShipPanel/Right
wait 1
layout-check
back
wait 1
tap "Boosts"
wait 1.5
layout-check
back
wait 1
tap "Shop"
wait 1.5
layout-check
back
wait 1
tap /Wallet/Gold
wait 1.5
layout-check
back
wait 1
tap "Missions"
wait 1.5
layout-check
back
wait 1
tap "Awards"
wait 1.5
layout-check
tap "View"
wait 1.5
layout-check
back
wait 1.5
back
wait 1
tap "Hangar"
wait 1.5
layout-check
tap "Hyper Start"
wait 0.5
layout-check
tap "Abilities"
wait 1.5
layout-check
tap /Items/0/Open
wait 1.5
layout-check
back
wait 1
tap "Change"
wait 1.5
layout-check
back
wait 1
back
wait 1
tap "Drones"
wait 1.5
layout-check
tap /Header/Book
wait 1.5
layout-check
back
wait 1
tap /LeftSlot
wait 1.5
layout-check
back
wait 1
tap "Normal Egg"
wait 4
layout-check
)";

constexpr const char* kBeginnersHangar = R"(go-home
tap "Hangar"
wait 3
layout-check
)";

constexpr const char* kUpgradeLessonScreens = R"(wait 6
layout-check
tap "Ships"
wait 3
layout-check
)";

constexpr const char* kUnlockLessonScreens = R"(wait 8
layout-check
tap "Ships"
wait 3
layout-check
tap /Overlay/Focus
wait 3
layout-check
)";

constexpr const char* kBattle = R"(go-home
tap "PLAY"
wait-scene GamePlay
wait 1
drag 10
wait 2
layout-check
tap /Pause
wait 1
layout-check
)";

class LayoutCheckTest : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void Walk(const char* profile, const char* script) {
        options.size = GetParam();
        options.profile = profile;
        Start();
        // A sign-in would bring an account of the stand-in's in place of the profile.
        Play(std::string("tap \"Play as guest\"\nwait-scene Home\n") + script);
    }
};

TEST_P(LayoutCheckTest, EveryScreenOfTheHome) { Walk(kVeteran, kHomeScreens); }

TEST_P(LayoutCheckTest, HangarWithLockedFeatures) { Walk(kBeginner, kBeginnersHangar); }

TEST_P(LayoutCheckTest, GuidedUpgrade) { Walk(kUpgradeLesson, kUpgradeLessonScreens); }

TEST_P(LayoutCheckTest, GuidedUnlock) { Walk(kUnlockLesson, kUnlockLessonScreens); }

TEST_P(LayoutCheckTest, BattleWithAToastAndARival) { Walk(kEighthLeague, kBattle); }

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
