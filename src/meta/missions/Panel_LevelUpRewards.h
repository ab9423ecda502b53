// The home scene's popup for one level gained. It only shows the rewards: the profile has granted them already.
#pragma once

#include "core/popups/AnimatedPopup.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

class RewardCellController;
class Text;

class Panel_LevelUpRewards : public AnimatedPopup {
    COMPONENT(Panel_LevelUpRewards, AnimatedPopup)

public:
    // For the level reached. Ends when the player has closed it.
    RoutineHandle Show(int level);
    void OnClickClose() { Close(); }

private:
    Handle<Text> textReward;  // The level's number.
    Handle<SceneObject> rewardContainer;
    Template rewardPrefab;
    std::vector<Handle<RewardCellController>> listPanelRewards;
};

// Lets the popup's animation sound the fanfare.
class PanelLevelUpController : public Component {
    COMPONENT(PanelLevelUpController, Component)

public:
    void PlaySoundLevelUp();

private:
    AudioClip ClipSoundLevelUp;
};
