/*
 * Charges the energy for one battle and then starts it, in two calls that the caller makes in this
 * order, with whatever delay it wants between.
 */
#include "ui/home/BattleStarter.h"

#include "core/Constant.h"
#include "core/GamePlaySetting.h"
#include "core/popups/PopupOnDemand.h"
#include "core/scenes/SceneLoader.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_EnergyData.h"
#include "engine/scene/Registration.h"
#include "ui/shops/RefillEnergyController.h"

REGISTER_COMPONENT(BattleStarter, FIELDS(refillEnergyPanelPrefab));

bool BattleStarter::PayOrOfferRefill() {
    // hasPaid is not reset here, so this starter takes one payment, however often the button is
    // tapped.
    if (hasPaid) return false;
    Zorv_EnergyData& energy = Profile().energyData();
    if (energy.currentEnergy < GameInfo().energyCostWhenPlayGame) {
        PopupOnDemand(refillEnergyController, refillEnergyPanelPrefab).DoShow();
        return false;
    }
    hasPaid = true;
    energy.ConsumeEnergy(GameInfo().energyCostWhenPlayGame);
    // Saved at once, so that quitting before the battle loads does not bring the energy back.
    DataManager::Save();
    return true;
}

void BattleStarter::LoadGameScene() {
    using Mode = GamePlaySetting::GamePlayMode;
    DataManager& profile = Profile();
    ++profile.lastCountGamePlayedForRating;
    ++profile.gameCountForIntertitial;
    GamePlaySetting::gamePlayMode =
        profile.currentLeague == League::LeagueType::Legends ? Mode::Endless : Mode::StoryMode;
    SceneLoader::LoadLevel(Constant::kSceneGamePlay);
}
