/*
 * Pays out a collected item. Grant plays the sound and then branches by kind: gold goes to the
 * battle's collection, power-ups act on the ship, treasure and diamonds raise a counter, and the
 * remaining kinds reach the ship's guns. Gems and power-ups are also counted in the profile's
 * statistics, its achievements and the battle's own achievement check. Without a battle nothing is
 * played or granted.
 */
#include "gameplay/items/ItemRewards.h"

#include "combat/ship/PcPlayerControler.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_ShipData.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"

namespace {

using enum ItemID;
using Achievement = Zorv_IAchievementInfo::Type;

struct GunPickUp {
    // The position is the rarity: FitGun casts the index to GunRarity, so the order here must
    // match that enum. For itemSpreadGunEpic the index is 2.
    ItemID byRarity[4];
    void (ShipGuns::*fit)(GunRarity);
};

constexpr GunPickUp kGunPickUps[] = {
    {{itemLaserGun, itemLaserGunRare, itemLaserGunEpic, itemLaserGunLegend}, &ShipGuns::OnCollectLaserGun},
    {{itemSpreadGun, itemSpreadGunRare, itemSpreadGunEpic, itemSpreadGunLegend}, &ShipGuns::OnCollectSpreadGun},
    {{itemTripleGun, itemTripleGunRare, itemTripleGunEpic, itemTripleGunLegend}, &ShipGuns::OnCollectTripleGun},
    {{itemPistolGun, itemPistolGunRare, itemPistolGunEpic, itemPistolGunLegend}, &ShipGuns::OnCollectRiffleGun},
};

// An id that stands in no row fits nothing. Each id stands in one row only, so going on after a
// match fits no second gun.
void FitGun(ItemID id, ShipGuns& guns) {
    for (const GunPickUp& gun : kGunPickUps) {
        const auto found = std::ranges::find(gun.byRarity, id);
        if (found != std::end(gun.byRarity)) (guns.*gun.fit)(static_cast<GunRarity>(found - gun.byRarity));
    }
}

// Doubling by the consumable is skipped when there is no consumable manager.
void AddGold(int goldBonus, const PcPlayerControler& ship, CollectionInfo& collection) {
    const ConsumableItemManager* consumables = ConsumableItemManager::Instance();
    const int gold = ItemRewards::GoldValue(goldBonus, ship.shipDetail->shipType == Zorv_IShipInfo::Type::Ship03,
                                            consumables && consumables->DoublesGold(), collection.shipGoldMultiplier);
    collection.mineral = ClampedSum(collection.mineral, gold);
    // Counts pick-ups and not their worth, so a coin and a gem each add 1.
    ++collection.missionStatistic.coinCollected;
}

// Gems come here after AddGold, so they count both as a coin and as a jewel.
void CountJewel(GamePlayManager& battle) {
    ++Profile().gameStatisticData().totalJewelCollected;
    Profile().achievementData().AddValueToAchivement(Achievement::CollectJewels, 1);
    ++battle.GetValueCheckAchievementStatisticInGame().countJewelCollected;
}

// The member pointer picks the mission counter that belongs to this power-up; the other three
// counters are shared by all of them.
void CountPowerUp(GamePlayManager& battle, int MissionStatistic::*mission) {
    ++Profile().gameStatisticData().totalPowerUpCollected;
    Profile().achievementData().AddValueToAchivement(Achievement::CollectPowerUp, 1);
    ++(battle.collectionInfo.missionStatistic.*mission);
    ++battle.GetValueCheckAchievementStatisticInGame().countPowerUpCollected;
}

AudioClip SoundOf(ItemID id) {
    const ListAudioInGamePlay& sounds = BattleSounds();
    if (IsGold(id)) return id == gold00 ? sounds.collectCoint : sounds.collectGem;
    if (id == itemTreasure || id == itemDiamond) return sounds.collectTreasureItem;
    return id == itemDoubleScore ? sounds.collectDoubleScore : sounds.collectPowerUp;
}

}  // namespace

int ItemRewards::GoldValue(int goldBonus, bool isGoldShip, bool hasDoubleGold, float shipGoldMultiplier) {
    // A bonus of 5 on the gold ship with double gold is 20; a multiplier of 1.33 makes it 26.6,
    // which is paid as 26.
    const int bonus = goldBonus * (isGoldShip ? 2 : 1) * (hasDoubleGold ? 2 : 1);
    return ClampToInt(static_cast<float>(bonus) * shipGoldMultiplier);
}

void ItemRewards::Grant(ItemID id, int goldBonus, PcPlayerControler& ship) {
    GamePlayManager* battle = GamePlayManager::GetInstance();
    if (!battle) return;
    AudioManager::PlaySound(SoundOf(id));

    // Gold is finished here, so the switch never sees it and its default is left to the guns.
    if (IsGold(id)) {
        AddGold(goldBonus, ship, battle->collectionInfo);
        if (id != gold00) CountJewel(*battle);
        return;
    }
    switch (id) {
        case itemSpeedUp:
            ship.dashes().UsingSpeedUpItem();
            return CountPowerUp(*battle, &MissionStatistic::collectHyperDash);
        case itemMagnet:
            ship.powerUps().UsingMagnetItem();
            return CountPowerUp(*battle, &MissionStatistic::collectMagnet);
        case itemDoubleScore:
            ship.powerUps().UsingDoubleScore();
            return CountPowerUp(*battle, &MissionStatistic::collectDoubleScore);
        case itemTreasure: ++battle->collectionInfo.treasure; return;
        case itemDiamond: Profile().diamond = ClampedSum(Profile().diamond, 1); return;
        // Upgrades and guns raise no power-up counter, unlike the three kinds above that call
        // CountPowerUp.
        case itemLevelUp: return ship.guns().OnCollectLevelUpItem();
        case itemFireRateUp: return ship.guns().OnCollectFireRateUpItem();
        // Fits the pistol gun at the lowest index of its row, just as itemPistolGun does.
        case itemDoubleBullet: return FitGun(itemPistolGun, ship.guns());
        default: return FitGun(id, ship.guns());
    }
}
