/*
 * Holds the current profile and changes its currencies, experience and level. Records are created
 * when their accessor is first called, so reading one can also add it to the profile. AddItem and
 * AddExp call each other, since experience can be an item and a level's rewards are items.
 */
#include "data/DataManager.h"

#include <stdexcept>

#include "data/Arithmetic.h"
#include "data/save/Records.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"

namespace {

std::shared_ptr<DataManager> instance;

// The record is stored before it is filled, because filling one may use others.
template <class Record>
Record& CreateOnFirstUse(std::shared_ptr<Record>& record) {
    if (record) return *record;
    record = std::make_shared<Record>();
    // Only record types that have an InitData get this step; the others keep the defaults of their
    // members.
    if constexpr (requires { record->InitData(); }) record->InitData();
    return *record;
}

}  // namespace

DataManager& Profile() {
    if (!instance) throw std::logic_error("the player's profile is not loaded");
    return *instance;
}

DataManager* DataManager::Instance() { return instance.get(); }

// The old profile is destroyed here unless someone else shares it, so references taken from
// Profile() earlier may no longer be valid.
void DataManager::SetInstance(std::shared_ptr<DataManager> profile) { instance = std::move(profile); }

Zorv_ShipData& DataManager::shipData() { return CreateOnFirstUse(_shipData); }
BoostData& DataManager::boostData() { return CreateOnFirstUse(_boostData); }
Zorv_ConsumableItemData& DataManager::consumableItemData() { return CreateOnFirstUse(_consumableItemData); }
Zorv_GameFunctionData& DataManager::gameFunctionData() { return CreateOnFirstUse(_gameFunctionData); }
Zorv_AchievementData& DataManager::achievementData() { return CreateOnFirstUse(_achievementData); }
Zorv_MissionData& DataManager::missionData() { return CreateOnFirstUse(_missionData); }
Zorv_GameStatisticData& DataManager::gameStatisticData() { return CreateOnFirstUse(_gameStatisticData); }
Zorv_PettodexData& DataManager::pettodexData() { return CreateOnFirstUse(_pettodexData); }
Zorv_PetData& DataManager::petData() { return CreateOnFirstUse(_petData); }
Zorv_EnergyData& DataManager::energyData() { return CreateOnFirstUse(_energyData); }
Zorv_DailyRewardData& DataManager::dailyReward() { return CreateOnFirstUse(_dailyReward); }
Zorv_UserData& DataManager::userData() { return CreateOnFirstUse(_userData); }
Zorv_VideoAdData& DataManager::videoAdData() { return CreateOnFirstUse(_videoAdData); }

// Goes through the accessors, so a record that is missing is created before it is checked.
void DataManager::CheckWhenLogin() {
    shipData().CheckWhenLogin();
    consumableItemData().CheckWhenLogin();
    gameFunctionData().CheckWhenLogin();
    achievementData().CheckWhenLogin();
    missionData().CheckAndGenerateMissions();
    pettodexData().CheckWhenLogin();
    energyData().CheckWhenLogin();
    dailyReward().CheckWhenLogin();
    boostData().CheckWhenLogin();
}

void DataManager::AddItem(Zorv_IItemInfo::NameOfItem itemName, int quantity) {
    Log::Info("{}: {}", EnumName(itemName), quantity);
    switch (itemName) {
        using enum Zorv_IItemInfo::NameOfItem;
        // The sum stops at the limits of int: 2147483647 plus 1 stays 2147483647.
        case Mineral: mineral = ClampedSum(mineral, quantity); break;
        case Diamond: diamond = ClampedSum(diamond, quantity); break;
        case Energy: energyData().RecieveEnergy(quantity); break;
        case Exp: AddExp(static_cast<float>(quantity)); break;
        default: break;
    }
}

void DataManager::AddExp(float expToAdd) {
    Zorv_UserData& user = userData();
    // With maxExp() at 100, exp at 80 and 50 to add, 20 completes the level and 30 goes into the
    // next pass. At the top level the loop ends and whatever remains is dropped.
    while (expToAdd > 0 && user.level < user.maxLevel()) {
        const float missing = user.maxExp() - user.exp;
        // An amount that exactly equals what is missing does not return here but completes the
        // level, leaving exp at 0.
        if (expToAdd < missing) {
            user.exp += expToAdd;
            return;
        }
        expToAdd -= missing;

        // The level rises before its rewards are granted: one of them may be experience, and come back here.
        const std::vector<Zorv_RewardDetail> rewards = user.levelUpRewards();
        // The rewards were read before this line, so they belong to the level being left.
        ++user.level;
        user.exp = 0;
        // Experience among the rewards is added by a nested call that may raise the level further.
        // The outer loop reads level and exp afresh on its next pass, so it carries on from there
        // with its own remainder.
        for (const Zorv_RewardDetail& reward : rewards) AddItem(reward.nameOfItemReward, reward.quantity);
    }
}

WSLeaderboardItem DataManager::GenerateLeaderboardItem() {
    const auto ship = shipData().currentShipDetail();
    WSLeaderboardItem item{.userId = userData().userId(),
                           .fullName = userData().myName,
                           .avatarUrl = userData().avatarUrl,
                           .shipType = ship->shipType,
                           .bulletLevel = ship->bulletLevel,
                           .score = highScore,
                           .me = true};
    // A drone is optional on either side; without one, that side's type and level keep the item's
    // defaults.
    if (const auto& left = petData().currentPetOnLeftDetail) {
        item.leftDroneType = left->nameOfPet;
        item.leftDroneLevel = left->bulletLevel;
    }
    if (const auto& right = petData().currentPetOnRightDetail) {
        item.rightDroneType = right->nameOfPet;
        item.rightDroneLevel = right->bulletLevel;
    }
    return item;
}

// Reads the field rather than calling userData(), which would create the record and so change the
// answer.
bool DataManager::isNewUser() const { return !_userData || _userData->myName.empty(); }
