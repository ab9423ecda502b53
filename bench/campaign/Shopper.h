// What a sensible player does between two battles. It reads the profile for what the screens show anyway, and changes
// it only through them. It never pays money and watches no video.
#pragma once

#include "data/config/Zorv_IConsumableItemInfo.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_ShipData.h"

class Finger;

// A ship's damage a second.
float Firepower(const Zorv_ShipDetail& ship);
bool HasOpenMission(Zorv_MissionInfo::MissionType type);
bool Holds(Zorv_IConsumableItemInfo::Type consumable);
bool IsEveryFunctionUnlocked();

class Shopper {
public:
    explicit Shopper(Finger& finger) : finger(finger) {}

    // Missions, achievements, and the hangar's unlocks with their gifts.
    void ClaimRewards();
    // Returns the number of things bought.
    int Spend();
    void ChooseShip(int index);

private:
    void BuyForMission(Zorv_MissionInfo::MissionType mission, Zorv_IConsumableItemInfo::Type consumable,
                       const std::string& slot);
    void BuyDrones();
    void EquipBestDrones();
    void Equip(const Zorv_PetData::Pet& drone, const Zorv_PetData::Pet& slot, const std::string& button);
    void BuyBoosts();
    void BuyShip();
    void UpgradeNewestShip();

    void OpenHangar();
    void OpenDrones();
    void BrowseToShip(int index);
    void Buy(const std::string& button);

    Finger& finger;
    int purchases = 0;
};
