/*
 * Decides what to buy from the profile's records and carries it out through the finger on the
 * game's own menus. Spend buys in a fixed order and then selects the strongest ship. Nothing is
 * written to the profile here: a purchase is a tap, and Buy reads its success from the wallet.
 * References into the profile are held across taps, so conditions see what a tap has changed.
 */
#include "Shopper.h"

#include <fmt/core.h>

#include "Finger.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "data/records/BoostData.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_UserData.h"
#include "devtools/driver/ObjectPath.h"
#include "engine/core/Calendar.h"
#include "engine/scene/SceneObject.h"

namespace {

using Consumable = Zorv_IConsumableItemInfo::Type;
using Function = Zorv_IGameFunctionInfo::Type;
using Mission = Zorv_MissionInfo::MissionType;

// What a level of each is worth to the shopper, as a share of the ship's firepower.
constexpr float kWorthOfSurvivorPower = 0.03f;
constexpr float kWorthOfBoost = 0.015f;
// The leagues, counted from 0, in which it wants a second drone and a special egg.
constexpr int kLeagueForSecondDrone = 3;
constexpr int kLeagueForSpecialEgg = 5;

// One of a ship's three tracks.
struct Upgrade {
    const char* button;
    int price = 0;
    float gain = 0;  // As a share of the firepower.

    // A free upgrade counts as costing 1, which avoids a division by zero. A gain of 0.2 for 100
    // gold gives 0.002 and loses to 0.03 for 10, which gives 0.003.
    float GainForGold() const { return gain / static_cast<float>(std::max(price, 1)); }
};

std::optional<Upgrade> BestUpgrade(const Zorv_ShipDetail& ship) {
    const Zorv_IShipInfo& info = *ship.myInfo();
    // Levels count from 1, so values[level - 1] is the present one and values[level] the next:
    // from 10 to 12 is a gain of 0.2. At the top level there is no next, hence the checks below.
    const auto gain = [](const std::vector<float>& values, int level) { return values[level] / values[level - 1] - 1; };
    std::vector<Upgrade> upgrades;
    if (!ship.isMaxBulletLevel()) {
        upgrades.push_back({"/Tracks/Bullets/Upgrade", info.upgradePriceInfos[ship.bulletLevel - 1],
                            gain(info.bulletPowers, ship.bulletLevel)});
    }
    if (!ship.isMaxAttackSpeed()) {
        upgrades.push_back({"/Tracks/AttackSpeed/Upgrade", info.attackSpeedUpgradePrices[ship.attackSpeedLevel - 1],
                            gain(info.attackSpeeds, ship.attackSpeedLevel)});
    }
    if (!ship.isMaxSurvivorPower()) {
        upgrades.push_back({"/Tracks/Survivors/Upgrade", info.survivorPowerUpgradePrices[ship.survivorPowerLevel - 1],
                            kWorthOfSurvivorPower});
    }
    if (upgrades.empty()) return std::nullopt;
    return std::ranges::max(upgrades, {}, &Upgrade::GainForGold);
}

const std::vector<std::shared_ptr<Zorv_ShipDetail>>& Ships() { return Profile().shipData().listShipDetail; }

// Ships are sold in order.
int NewestShip() { return std::ranges::count_if(Ships(), &Zorv_ShipDetail::isUnLocked) - 1; }

int StrongestShip() {
    // The index of the newest ship is turned into a length, which works only because the owned
    // ships stand first in the list.
    const auto owned = std::span(Ships()).first(NewestShip() + 1);
    return std::ranges::max_element(owned, {}, [](const auto& ship) { return Firepower(*ship); }) - owned.begin();
}

// Once it has grown up, which takes only a few battles more. Drones without a gun count for nothing.
float Promise(const Zorv_PetData::Pet& drone) {
    constexpr int kLevelsAhead = 5;
    const auto* gun = dynamic_cast<const Zorv_DefaultParameterInfo*>(drone->myInfo()->basicParameterInfo.get());
    // Both sides of a comparison are judged five levels on, a drone at level 1 as if at 6.
    const int level = drone->bulletLevel + kLevelsAhead;
    return gun ? gun->GetDamageAtLevel(level) * gun->GetAtkSppedAtLevel(level) : 0;
}

bool IsUnlocked(Function function) { return Profile().gameFunctionData().IsUnlockFunction(function); }

bool IsUnlockDue(int level) { return !Profile().gameFunctionData().GetGameFunctionCanUnlockAtLevel(level).empty(); }

}  // namespace

// Levels count from 1 and the tables from 0. A power of 20 at a speed of 2.5 gives 50.
float Firepower(const Zorv_ShipDetail& ship) {
    return ship.myInfo()->bulletPowers[ship.bulletLevel - 1] * ship.myInfo()->attackSpeeds[ship.attackSpeedLevel - 1];
}

bool HasOpenMission(Mission type) {
    return std::ranges::any_of(Profile().missionData().missions,
                               [type](const auto& mission) { return mission->type == type && !mission->IsComplete(); });
}

bool Holds(Consumable consumable) { return Profile().consumableItemData().GetItemDetail(consumable)->quantity > 0; }

// If even the highest level would have nothing left to unlock, everything is unlocked.
bool IsEveryFunctionUnlocked() { return !IsUnlockDue(Profile().userData().maxLevel()); }

void Shopper::ClaimRewards() {
    // On the way back to the league, the finger takes all that a screen offers.
    finger.Reach("/League/Play");
    const Zorv_MissionData& missions = Profile().missionData();
    // kMinDate has to be ruled out, as it would otherwise pass for a reset long overdue.
    const bool areNewOnesDue = missions.timeReset != kMinDate && missions.timeReset < Calendar::Now();
    if (missions.HasClaimable() || areNewOnesDue) finger.Open("/League/Missions", "/MissionPanel");
    finger.Reach("/League/Play");
    if (Profile().achievementData().HasClaimable()) finger.Open("/League/Achievements", "/AchievementPanel");
    finger.Reach("/League/Play");
    if (IsUnlockDue(Profile().userData().level)) OpenHangar();
}

// The ship comes before boosts and upgrades, as both look at the newest one owned. ChooseShip has
// to be last, because upgrading leaves the newest ship selected and an older one may still be
// stronger.
int Shopper::Spend() {
    purchases = 0;
    if (IsUnlocked(Function::FinalDash)) BuyForMission(Mission::UseFinalDash, Consumable::finalDash, "FinalDash");
    if (IsUnlocked(Function::RetroRocket)) BuyForMission(Mission::UseSlow, Consumable::slowWave, "RetroRocket");
    if (IsUnlocked(Function::Drone)) {
        BuyDrones();
        EquipBestDrones();
    }
    BuyShip();
    BuyBoosts();
    UpgradeNewestShip();
    ChooseShip(StrongestShip());
    return purchases;
}

void Shopper::ChooseShip(int index) {
    if (Profile().shipData().selectedShip != index) BrowseToShip(index);
}

void Shopper::BuyForMission(Mission mission, Consumable consumable, const std::string& slot) {
    const PriceInfo& price = GameInfo().GetConsumableItemInfo(consumable)->priceInfo;
    if (!HasOpenMission(mission) || Holds(consumable) || !price.IsEnoughCash()) return;
    OpenHangar();
    finger.Press("/Slots/" + slot);
    Buy("/Offer/Buy");
}

void Shopper::BuyDrones() {
    const int league = static_cast<int>(Profile().currentLeague);
    const Zorv_PetData& drones = Profile().petData();
    // The arguments are worked out at each call, so a slot bought by the first call already counts
    // for the second.
    const auto buyIf = [this](bool isWanted, const PriceInfo& price, const std::string& offer) {
        if (!isWanted || !price.IsEnoughCash()) return;
        OpenDrones();
        Buy(offer + "/Buy");
        // Gets whatever the purchase brought up out of the way before the next one.
        finger.Reach("/Drones/NormalEgg/Buy");
    };
    buyIf(league >= kLeagueForSecondDrone && !drones.rightPetSlotIsUnlocked, GameInfo().unlockPetSlotPriceInfo,
          "/LockedSlot");
    buyIf(drones.rightPetSlotIsUnlocked && drones.listPetDetail.size() < 2, GameInfo().normalPetEggInfo.priceInfo,
          "/NormalEgg");
    buyIf(league >= kLeagueForSpecialEgg && Profile().gameStatisticData().totalTimeBuyDiamondEgg == 0,
          GameInfo().specialPetEggInfo.priceInfo, "/SpecialEgg");
}

void Shopper::EquipBestDrones() {
    const Zorv_PetData& drones = Profile().petData();
    const Zorv_PetData::Pet &left = drones.currentPetOnLeftDetail, &right = drones.currentPetOnRightDetail;
    for (const Zorv_PetData::Pet& spare : drones.listPetDetail) {
        if (spare == left || spare == right) continue;
        // The weaker of the two places is the one to fill. With 50 on the left and 30 on the
        // right, a spare of 40 goes right; with 20 on the left instead, it goes left. An empty
        // right place takes any spare, and is tested first because Promise needs a drone.
        if (drones.rightPetSlotIsUnlocked && (!right || Promise(right) < std::min(Promise(spare), Promise(left)))) {
            Equip(spare, right, "/UseRight");
        } else if (Promise(left) < Promise(spare)) {
            Equip(spare, left, "/UseLeft");
        }
    }
}

void Shopper::Equip(const Zorv_PetData::Pet& drone, const Zorv_PetData::Pet& slot, const std::string& button) {
    const std::vector<Zorv_PetData::Pet>& owned = Profile().petData().listPetDetail;
    OpenDrones();
    finger.Open(fmt::format("/Spares/row{}", std::ranges::find(owned, drone) - owned.begin()), button);
    // The slot refers to the profile's own field, so this turns true once the tap has been carried
    // out.
    finger.PressUntil(button, [&] { return slot == drone; });
    finger.Reach("/Drones/NormalEgg/Buy");
}

// Those that are better value than the ship's next upgrade.
void Shopper::BuyBoosts() {
    // Empty when the newest ship is fully upgraded; then any boost it can pay for is bought.
    const std::optional<Upgrade> rival = BestUpgrade(*Ships()[NewestShip()]);
    const std::vector<BoostItemData>& boosts = Profile().boostData().boostItemDatas;
    for (int row = 0; row < std::ssize(boosts); ++row) {
        if (boosts[row].isLevelMaxed()) continue;
        // With 0.015 for 100 gold a boost beats an upgrade of 0.2 for 2000, at 0.00015 to 0.0001
        // for each piece of gold.
        const Upgrade boost{.price = boosts[row].upgradePrice(), .gain = kWorthOfBoost};
        if (boost.price > Profile().mineral || (rival && boost.GainForGold() < rival->GainForGold())) continue;
        if (!FindObjectAt("/BoostPanel")) finger.Open("/League/Boosts", "/BoostPanel");
        Buy(fmt::format("/BoostPanel/Rows/{}/Upgrade", row));
    }
}

void Shopper::BuyShip() {
    const int next = NewestShip() + 1;
    if (next == std::ssize(Ships()) || Ships()[next]->myInfo()->unlockPriceInfo > Profile().diamond) return;
    BrowseToShip(next);
    // The guide may have bought it on the way.
    if (!Ships()[next]->isUnLocked) Buy("/ForSale/Unlock");
}

// It saves up for the best value rather than buy the second best.
void Shopper::UpgradeNewestShip() {
    const int newest = NewestShip();
    // Worked out anew after each purchase, as the price and gain of the next level can differ.
    while (const std::optional<Upgrade> upgrade = BestUpgrade(*Ships()[newest])) {
        if (upgrade->price > Profile().mineral) return;
        BrowseToShip(newest);
        Buy(upgrade->button);
    }
}

void Shopper::OpenHangar() {
    finger.Open("/League/Hangar", "/Hangar/Start");
    finger.Reach("/Hangar/Start");
}

void Shopper::OpenDrones() {
    if (FindObjectAt("/Drones/Bay")) return;
    OpenHangar();
    finger.Open("/Hangar/Stage/Drone", "/Drones/Bay");
}

// Browsing to an owned ship selects it; the one for sale comes after the newest.
void Shopper::BrowseToShip(int index) {
    // A reference, so that the loop below sees each tap's effect.
    const int& selected = Profile().shipData().selectedShip;
    if (!FindObjectAt("/ShipPanel")) finger.Open("/League/Ships", "/ShipPanel");
    // With ships 0 to 2 owned and 3 asked for, this browses to 2 first and then takes one more
    // step to the offer.
    const int owned = std::min(index, NewestShip());
    while (selected != owned) finger.Press(selected < owned ? "/ShipPanel/Next" : "/ShipPanel/Previous");
    if (index > owned) finger.Open("/ShipPanel/Next", "/ForSale/Unlock");
}

void Shopper::Buy(const std::string& button) {
    finger.Reach(button);
    const auto wallet = [] { return std::pair(Profile().mineral, Profile().diamond); };
    // Read after Reach, so that a reward collected on the way is not taken for the purchase.
    const auto before = wallet();
    finger.PressUntil(button, [&] { return wallet() != before; });
    ++purchases;
}
