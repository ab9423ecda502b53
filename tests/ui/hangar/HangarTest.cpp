/*
 * Plays through the hangar and the panels reached from it by taps and the back key, then compares
 * the profile with what the player should have paid and gained. Tests usually arrange the profile
 * directly, open the hangar with everything unlocked, and drive the screens with Play scripts.
 * Prices come mostly from the game's configuration. Rows in the lists are named after a drone's
 * index in the profile, so the order in which a test adds drones decides which row it must tap.
 */
#include <fmt/format.h>

#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_ShipData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/controls/ScrollView.h"
#include "support/Analytics.h"
#include "support/GameTest.h"
#include "ui/drones/SpareDroneList.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"

namespace {

using Consumable = Zorv_IConsumableItemInfo::Type;
using Name = Zorv_IPetInfo::NameOfPet;
using ::testing::ElementsAre;

constexpr int kGold = 20000;
constexpr int kDiamonds = 200;

// The home scene of a rich player who is past the tutorials and has had today's reward.
class HangarTest : public GameTest {
protected:
    HangarTest() {
        options.profile =
            fmt::format(R"({{"lastReceivedDailyRewardDate": "03/04/2026 09:00:00", "mineral": {}, "diamond": {}}})",
                        kGold, kDiamonds);
        Start("Home");
        Play("wait 2");
    }

    static PanelNavigationController& Stack() { return *HomeScreenController::Instance()->contentNavigationController; }
    static Zorv_PetData& Drones() { return Profile().petData(); }
    static int& Stock(Consumable type) { return Profile().consumableItemData().GetItemDetail(type)->quantity; }

    // Changes the profile alone; a test that adds drones after a screen was built has to have that
    // screen refreshed.
    static Zorv_PetData::Pet AddDrone(Name name, int level = 1) {
        Zorv_PetData::Pet drone = Drones().AddNewPet(name);
        drone->bulletLevel = level;
        return drone;
    }

    // The names of a popup's cells, which hold their drones' places in the profile.
    static std::vector<std::string> Candidates(const std::string& popup) {
        std::vector<std::string> names;
        const auto* list = SceneObject::FindInScene(popup)->GetInChildren<SpareDroneList>();
        for (SceneObject* cell : list->petScrollRect->content->Object().Children()) names.push_back(cell->name);
        return names;
    }

    // Each of these waits for the transition that it starts.
    void Tap(std::initializer_list<std::string> targets) {
        // A target that begins with a slash is passed on as an object path, and anything else is
        // quoted as a visible label: OK becomes tap "OK".
        for (const std::string& target : targets)
            Play("tap " + (target[0] == '/' ? target : '"' + target + '"') + "\nwait 0.7");
    }
    void Back() { Play("back\nwait 0.7"); }

    // The functions are unlocked in the profile before the hangar opens, so no unlocking ceremony
    // gets in the way of the taps that follow.
    void OpenUnlockedHangar() {
        Profile().userData().level = 8;
        Profile().gameFunctionData().UnlockGameFunctions();
        Tap({"Hangar"});
    }

    // Rewards and missions open by themselves after a battle. With none left, the back key asks about quitting.
    void LeaveTheLeaguesNewsUnread() {
        // The limit of 20 presses ends the loop even if the question about quitting never appears.
        for (int press = 0; press < 20 && !AlertPanel::isShowing(); ++press) Play("wait 3\nback\nwait 0.5");
        Tap({"Cancel"});
    }

    void Restart() {
        // With no profile text given, the game comes up with what the run before has saved, and
        // this is what the checks after a restart rely on.
        options.profile.clear();
        Start("Home");
        Play("wait 2");
    }
};

TEST_F(HangarTest, FromTheFirstDroneThroughEggBattleFusionAndCombinationToARestart) {
    Tap({"Hangar", "Drones"});
    Play("expect \"Unlocks at Level 2\"");
    Back();
    Profile().userData().level = 2;
    Play("tap \"Hangar\"\nwait-for \"Pip joins your team!\" 4\nwait 1");
    // The egg's drone becomes the second entry of the profile's list, which is why it is found at
    // row1 further on.
    Tap({"OK", "Drones", "/NormalEgg/Buy"});
    Play("wait-for \"Drone #\" 3\nwait 0.5");
    Tap({"OK"});
    if (Profile().gameStatisticData().numberOfPetUnlocked == 2) Tap({"Cancel"});  // The login reminder.
    Tap({"/LockedSlot/Buy", "Cancel", "/Spares/row1", "Use right"});
    ASSERT_EQ(Drones().currentPetOnRightDetail, Drones().listPetDetail.at(1));
    EXPECT_EQ(Profile().mineral, kGold - GameInfo().normalPetEggInfo.priceInfo.value);
    EXPECT_EQ(Profile().diamond, kDiamonds - GameInfo().unlockPetSlotPriceInfo.value);

    Back();
    Play("tap \"Start\"\nwait-scene GamePlay\nautopilot 600\nwait 8");
    EXPECT_GT(Drones().currentPetOnLeftDetail->exp, 0);
    EXPECT_GT(Drones().currentPetOnRightDetail->exp, 0);

    // Many battles and eggs later.
    Drones().currentPetOnLeftDetail->bulletLevel = 10;
    // Level 10 matches the left drone, as fusion demands. The list is now Pip, the hatched drone,
    // pet005 and a second pet000, at indices 0 to 3.
    AddDrone(Name::pet005, 10);
    AddDrone(Name::pet000);
    Restart();
    LeaveTheLeaguesNewsUnread();
    OpenUnlockedHangar();
    // Row2 is pet005. Fusion uses it up and lifts the left drone from level 10 to 11.
    Tap({"Drones", "/LeftSlot", "Fuse", "/Fusion/row2", "/FusionConfirm/Confirm"});
    Play("wait-gone /FusionConfirm 4");
    Back();
    Play("expect \"11\"");
    // Row2 again, but another drone: with pet005 gone, the second pet000 has moved from index 3 to
    // 2.
    Tap({"Combine", "/Combination/row2", "/CombinationConfirm/Confirm"});
    Play("wait-for \"Learn it\" 2\nwait 0.5\ntap \"Learn it\"\nwait-gone /CombinationConfirm 4");
    Back();
    ASSERT_TRUE(Drones().currentPetOnLeftDetail->abilityDetail);
    // A copy, so that the comparison after the restart does not depend on an object of the run
    // before.
    const Zorv_PetAbilityDetail skill = *Drones().currentPetOnLeftDetail->abilityDetail;
    Play("expect \"" + skill.myInfo()->myName + '"');

    const int gold = Profile().mineral;
    Restart();
    // Of four drones, one went into the fusion and one into the combination.
    ASSERT_EQ(Drones().listPetDetail.size(), 2u);
    EXPECT_EQ(Drones().currentPetOnLeftDetail->bulletLevel, 11);
    EXPECT_EQ(Drones().currentPetOnLeftDetail->abilityDetail.value().myType, skill.myType);
    EXPECT_FLOAT_EQ(Drones().currentPetOnLeftDetail->abilityDetail.value().value, skill.value);
    EXPECT_EQ(Drones().currentPetOnRightDetail, Drones().listPetDetail[1]);
    EXPECT_EQ(Profile().mineral, gold);
}

TEST_F(HangarTest, TheCeremonyCannotBeLeftAndPaysOnceEvenAcrossARestart) {
    Profile().userData().level = 3;
    // Level 3 brings two locks to open. The tap on the wallet and the back key come while the
    // ceremony is under way and must not get past it.
    Tap({"Hangar", "/Wallet/Gold"});
    Back();
    Play("wait-for \"Pip joins your team!\" 3\nwait 0.6");
    Tap({"/Wallet/Gold"});
    Back();  // Closes the detail panel, and the next lock's turn begins.
    Tap({"/Hangar/Back"});
    Back();
    // Still the home screen and the hangar, so neither the button nor the back key has popped a
    // panel.
    EXPECT_EQ(Stack().Count(), 2);
    Play("wait-for \"1 free Final Dash\" 3");

    Restart();
    Play("tap \"Hangar\"\nwait 4\nexpect-no \"Unlocked!\"");
    // One drone and one Final Dash: both gifts were saved, and opening the hangar again has not
    // given them twice.
    EXPECT_EQ(Drones().listPetDetail.size(), 1u);
    EXPECT_EQ(Stock(Consumable::finalDash), 1);
    Back();
    EXPECT_EQ(Stack().Count(), 1);
}

TEST_F(HangarTest, TheBackKeyDoesNotCallOffAPaidBattle) {
    Tap({"Hangar"});
    // Read before the tap, because starting the battle takes its cost from this value.
    const int energy = Profile().energyData().currentEnergy;
    // The back key follows the tap without a wait, so it arrives after the payment but before the
    // battle's scene. It must neither start a panel transition nor stop the loading.
    Play("tap \"Start\"\nback\nwait 0.1");
    EXPECT_FALSE(Stack().isTransitioning());
    Play("wait-scene GamePlay 10");
    EXPECT_EQ(Profile().energyData().currentEnergy, energy - GameInfo().energyCostWhenPlayGame);
}

TEST_F(HangarTest, ThePreviewRunsEveryDroneOutsideABattleAndOnlyWhileTheHangarIsOnTop) {
    Drones().rightPetSlotIsUnlocked = true;
    OpenUnlockedHangar();
    for (const Zorv_IPetInfo& info : GameInfo().listPetInfo) {
        // The drone of the pass before moves to the right, so that neighbours in the list also run
        // side by side. On the first pass the left slot is still empty.
        Drones().EquipPetOnRight(Drones().currentPetOnLeftDetail);
        Drones().EquipPetOnLeft(AddDrone(info.nameOfPet, info.maxBulletLevel));
        // The drones were changed in the profile behind the screen's back, so the preview has to
        // be built anew before its objects can be looked for.
        HomeScreenController::Instance()->SetUpPlayer();
        Play("wait 3\nexpect /Preview/Team/" + std::string(info.objectTemplate.Name()));
    }
    Back();
    Play("expect-no /Preview/Team");
}

// The first step of the first ship costs nothing. The hangar's slot only points to the ships screen, in its words.
TEST_F(HangarTest, TheAmmoSlotOffersTheFreeStepAsTheShipsScreenDoesAndBuysNothing) {
    OpenUnlockedHangar();
    Play("expect \"Free\"\nexpect \"Sold on the Ships screen\"\ntap \"Free\"\nwait 0.5");
    EXPECT_EQ(Profile().shipData().currentShipDetail()->bulletLevel, 1);
    EXPECT_EQ(Profile().mineral, kGold);
    Tap({"Ships"});
    Play("expect \"Free\"");
}

TEST_F(HangarTest, ConsumablesAreSoldUpToNinetyNineAndOnlyForGoldInHand) {
    Stock(Consumable::finalDash) = 98;
    OpenUnlockedHangar();
    // The first Buy meets the ammo slot's offer, which the hangar shows on opening and which sells
    // nothing here. Then the stock goes from 98 to 99, and the last Buy is refused without charge.
    Tap({"/Offer/Buy", "/Slots/FinalDash", "/Offer/Buy", "/Offer/Buy"});
    EXPECT_EQ(Stock(Consumable::finalDash), 99);
    EXPECT_EQ(Profile().mineral, kGold - GameInfo().GetConsumableItemInfo(Consumable::finalDash)->priceInfo.value);

    Tap({"/Slots/RandomEffect", "/Offer/Buy"});
    // What was bought is left to chance, so the expected description is read from the profile
    // after the purchase.
    Play("expect \"" + Profile().consumableItemData().randomEffectItem->myInfo()->myDescription + '"');

    Profile().mineral = 1;
    Tap({"/Slots/RetroRocket", "/Offer/Buy"});
    Play("expect \"Not Enough Gold\"");
    EXPECT_EQ(Stock(Consumable::slowWave), 0);
}

TEST_F(HangarTest, SellingAnEquippedDroneEmptiesItsSlot) {
    Drones().EquipPetOnLeft(AddDrone(Name::pet003));
    OpenUnlockedHangar();
    // Cancel comes first, to show that the question alone does not sell the drone.
    Tap({"Drones", "/LeftSlot", "Sell", "Cancel"});
    EXPECT_EQ(Drones().listPetDetail.size(), 1u);
    Tap({"Sell", "OK"});
    EXPECT_FALSE(Drones().currentPetOnLeftDetail);
    EXPECT_EQ(Profile().mineral, kGold + 1000);
    Play("expect \"No drones in reserve\"");
}

TEST_F(HangarTest, FusionListsSparesOfTheSameLevelAndCombinationOfTheSameKind) {
    AddDrone(Name::pet001, 12);
    AddDrone(Name::pet002, 12);
    AddDrone(Name::pet001, 15);
    AddDrone(Name::pet002, 13);
    // Equipped, this drone is no candidate, although it shares both kind and level with the drone
    // at row0.
    Drones().EquipPetOnLeft(AddDrone(Name::pet001, 12));
    OpenUnlockedHangar();
    Tap({"Drones", "/Spares/row0", "Combine"});
    // Row0 is a pet001 of level 12. Rows 2 and 4 are of its kind, and row 4 is equipped.
    EXPECT_THAT(Candidates("Combination"), ElementsAre("row2"));
    Back();
    Tap({"Fuse"});
    // Rows 1 and 4 share its level 12, and row 4 drops out here too. Row 2 is of level 15 and row
    // 3 of level 13.
    EXPECT_THAT(Candidates("Fusion"), ElementsAre("row1"));

    Tap({"/Fusion/row1", "/FusionConfirm/Confirm"});
    Play("wait-gone /FusionConfirm 4");
    EXPECT_EQ(Profile().mineral, kGold - GameInfo().GetFusePrice(12).value);
    // The drone at row0 has reached level 13 itself, so it now matches the pet002 of that level,
    // which moved from index 3 to 2 when row1 was used up.
    EXPECT_THAT(Candidates("Fusion"), ElementsAre("row2"));  // The one of level 13, a place earlier now.
}

TEST_F(HangarTest, ADroneAtItsTopLevelIsRefusedBeforeAnythingIsPaid) {
    // The information is shared by all drones of the kind and by later tests, so the reference is
    // kept to put the old limit back.
    int& topLevel = const_cast<Zorv_IPetInfo*>(AddDrone(Name::pet001, 12)->myInfo())->maxBulletLevel;
    AddDrone(Name::pet002, 12);
    OpenUnlockedHangar();
    // Lowers the limit to the level that the drone already has. A fusion is then attempted with
    // enough gold, and nothing but the limit can refuse it.
    const int configured = std::exchange(topLevel, 12);
    Tap({"Drones", "/Spares/row0", "Fuse", "/Fusion/row1", "/FusionConfirm/Confirm"});
    topLevel = configured;
    EXPECT_EQ(Drones().listPetDetail.size(), 2u);
    EXPECT_EQ(Profile().mineral, kGold);
}

TEST_F(HangarTest, CombiningPaysOnceAndDecliningKeepsTheOldSkill) {
    const auto drone = AddDrone(Name::pet001);
    // A result of the combination can therefore never equal the old skill, and finding insomnia at
    // the end proves that it was kept.
    drone->SetNewAbility(Zorv_IPetAbilityInfo::Type::insomnia);  // Which no pool offers.
    AddDrone(Name::pet001);
    OpenUnlockedHangar();
    Tap({"Drones", "/Spares/row0", "Combine", "/Combination/row1"});
    // The second Confirm and the back key arrive while the combination is running. Neither may
    // charge again or call it off.
    Play("tap /CombinationConfirm/Confirm\ntap /CombinationConfirm/Confirm\nback\nwait-for \"Learn it\" 2\nwait 0.5");
    // Turns down the offered skill. The price and the second drone are spent all the same, as the
    // checks below show.
    Back();
    Play("expect-no /CombinationConfirm\nexpect /Combination");
    EXPECT_EQ(Profile().mineral, kGold - GameInfo().combinePrice.value);
    EXPECT_THAT(Drones().listPetDetail, ElementsAre(drone));
    EXPECT_EQ(drone->abilityDetail->myType, Zorv_IPetAbilityInfo::Type::insomnia);
}

TEST_F(HangarTest, TheBookMasksUnknownDronesHidesSpareCellsAndSurvivesBeingLeftInMidTurn) {
    AddDrone(Name::pet000);
    OpenUnlockedHangar();
    Tap({"Drones", "/Book", "001"});
    // The wallet is tapped while the card is still turning to 002, so the book is covered in the
    // middle of its animation.
    Play("expect \"001. Pip\"\ntap \"002\"\ntap /Wallet/Gold\nwait 1");
    Back();
    Tap({"002"});
    Play("expect \"002. ?????\"");

    // Zero is the foot of the list, where cells beyond the last drone would show up if they were
    // not hidden.
    Stack().topPanel()->Object().GetInChildren<ScrollView>()->SetNormalizedPosition(0);
    const std::string texts = Play("wait 0.2\ntexts");
    EXPECT_THAT(texts, ::testing::HasSubstr("040\n041\n"));
    // A further number would begin with 0 and follow 041 directly in the dumped texts.
    EXPECT_THAT(texts, ::testing::Not(::testing::HasSubstr("041\n0")));

    Play("tap \"041\"");
    // Pops without a transition while the card is turning. The second of waiting gives work left
    // behind by the turn time to run, and an exception logged by it fails the test.
    Stack().PopPanelController(false);
    Play("wait 1");
}

TEST_F(HangarTest, TheCardsTogglesChooseItsTextAndANewCardStartsWithTheDrone) {
    const Zorv_IPetInfo& first = *GameInfo().GetPetInfo(Name::pet000);
    // Drone stands third because a new card already shows its text: tapped after Attack, it has to
    // change something. Element comes last, so the next card must return from it to the drone's
    // description.
    const std::pair<std::string, std::string> topics[] = {
        {"Rarity", GameInfo().GetPetTypeInfo(first.typePet)->myDescription},
        {"Attack", GameInfo().GetBasicAttackInfo(first.basicAtkType)->myDescription},
        {"Drone", first.myDescription},
        {"Element", GameInfo().GetBulletElementInfo(first.defaultBulletElement)->myDescription}};
    OpenUnlockedHangar();
    Tap({"Drones", "/Book", "001"});
    for (const auto& [toggle, text] : topics) {
        Tap({"/Topics/" + toggle});
        Play("expect \"" + text + '"');
    }
    Tap({"002"});
    Play("wait 1\nexpect \"" + GameInfo().GetPetInfo(Name::pet001)->myDescription + '"');
}

TEST_F(HangarTest, ADoubleTapBuysOneEggAndTheSpecialOneCountsApart) {
    // Enough for two eggs, so a lack of diamonds cannot be what stops the second tap.
    Profile().diamond = 2 * GameInfo().specialPetEggInfo.priceInfo.value;
    OpenUnlockedHangar();
    Tap({"Drones"});
    Play("tap /SpecialEgg/Buy\ntap /SpecialEgg/Buy\nwait 1");
    EXPECT_EQ(Drones().listPetDetail.size(), 1u);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeBuyGoldEgg, 0);
    EXPECT_THAT(ReportedEvents(), ::testing::Contains("vx_drone_gacha_diamond gacha_count=1"));
}

TEST_F(HangarTest, BackFromAShopTheKeyClosesTheModalChildAndThenEachPanelOnce) {
    OpenUnlockedHangar();
    Profile().mineral = 0;
    Tap({"Abilities", "Next", "/Detail/Buy", "OK"});
    // Home, hangar, abilities and the shop to which the alert about missing gold has led.
    ASSERT_EQ(Stack().Count(), 4);
    // The first press pops the shop. The second closes the ability's detail, which is not counted
    // on the stack, so three panels remain.
    Back();
    Back();
    EXPECT_EQ(Stack().Count(), 3);
    Play("expect-no /Abilities/Detail");
    Back();
    Back();
    EXPECT_EQ(Stack().Count(), 1);
}

TEST_F(HangarTest, TheLastLevelOfTheLastAbilityCountsForBothStatistics) {
    auto& abilities = Profile().shipData().currentShipDetail()->listAbilitiesDetail;
    for (Zorv_ShipAbilityDetail& ability : abilities) ability.level = ability.myInfo()->maxLevel;
    // One step short of everything: a single purchase completes both this ability and the whole
    // set.
    --abilities[1].level;
    OpenUnlockedHangar();
    // The second Buy finds the ability at its top level and must neither charge nor count again,
    // which the last price and the two ones below confirm.
    Tap({"Abilities", "Next", "/Detail/Buy", "/Detail/Buy"});
    EXPECT_TRUE(abilities[1].isMaxLevel());
    EXPECT_EQ(Profile().mineral, kGold - abilities[1].myInfo()->upgradePrices.back().value);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeFullyUpgradedOneAbility, 1);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeFullyUpgradedAllAbility, 1);
}

TEST_F(HangarTest, AnElementIsBoughtOnlyOnYesAndOnlyForTheCurrentShip) {
    using Element = Zorv_IBulletElementInfo::Type;
    const auto& ships = Profile().shipData().listShipDetail;
    OpenUnlockedHangar();
    // NO leaves the list of elements open, so the same Buy can be tapped again for the YES.
    Tap({"Abilities", "Change", "/Elements/Ice/Buy", "NO"});
    EXPECT_EQ(Profile().diamond, kDiamonds);
    Tap({"/Elements/Ice/Buy", "YES"});
    Play("expect-no /Elements\nexpect \"Ice\"");
    EXPECT_EQ(Profile().diamond, kDiamonds - GameInfo().changeElementBulletShopInfo.listItemInShop[2].priceInfo.value);
    EXPECT_EQ(ships[0]->bulletElement, Element::ice);
    // The second ship must be untouched, since an element belongs to one ship and not to the
    // player.
    EXPECT_EQ(ships[1]->bulletElement, Element::neutral);
}

}  // namespace
