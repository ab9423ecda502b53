/*
 * Fills two leaderboard rows, the other character's and the player's, and opens the popup over
 * them. The two sound methods are registered as actions, so the moment of each sound is set by the
 * animation and not by this code.
 */
#include "meta/league/popups/RankChangedController.h"

#include "core/audio/AudioManager.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(RankChangedItemController);
REGISTER_COMPONENT(RankChangedController, FIELDS(characterItem, playerItem, soundHit, soundChange),
                   ACTIONS(OnClickButtonClose, OnPlaySoundHit, OnPlaySoundChange));

void RankChangedItemController::SetData(const WSLeaderboardItem& player) {
    Base::SetData(player);
    // The base call has just assigned the plain name, so the suffix does not pile up when the row
    // is filled again. It must therefore come after that call.
    if (player.me) textName->text += " (you)";
}

RoutineHandle RankChangedController::DoShow(const WSLeaderboardItem& character, const WSLeaderboardItem& player) {
    // The order of the arguments matters: the overtaken character comes first, then the player.
    characterItem->SetData(character);
    playerItem->SetData(player);
    return Open();
}

void RankChangedController::OnPlaySoundHit() { AudioManager::PlaySound(soundHit); }

void RankChangedController::OnPlaySoundChange() { AudioManager::PlaySound(soundChange); }

void RankChangedController::OnClosed() { Object().Destroy(); }
