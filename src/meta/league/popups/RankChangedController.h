// Shows the player's row overtaking the one that is now below it. It is shown once, and then destroys itself.
#pragma once

#include "engine/audio/AudioClip.h"
#include "meta/league/popups/LeagueResultController.h"

class RankChangedItemController : public LeagueResultItemController {
    COMPONENT(RankChangedItemController, LeagueResultItemController)
public:
    void SetData(const WSLeaderboardItem& player) override;
};

class RankChangedController : public AnimatedPopup {
    COMPONENT(RankChangedController, AnimatedPopup)
public:
    // The handle ends when the popup has hidden.
    RoutineHandle DoShow(const WSLeaderboardItem& character, const WSLeaderboardItem& player);
    void OnClickButtonClose() { Close(); }

    // Events of the overtaking animation.
    void OnPlaySoundHit();
    void OnPlaySoundChange();

private:
    void OnClosed() override;

    Handle<RankChangedItemController> characterItem, playerItem;
    AudioClip soundHit, soundChange;
};
