// The character card: one leaderboard player's name, score, ship and drones. Play does not reach it; the developer
// scene Dev/Progress does.
#pragma once

#include <string>

#include "core/popups/AnimatedPopup.h"
#include "core/popups/BaseManager.h"
#include "data/records/WSLeaderboardItem.h"
#include "engine/render/Sprite.h"

class PilotPicture;
class Text;

class ViewCharacterController : public AnimatedPopup {
    COMPONENT(ViewCharacterController, AnimatedPopup)

public:
    RoutineHandle DoShow(const WSLeaderboardItem& row);
    void SetValues(const WSLeaderboardItem& row);
    void DoRefresh();
    void OnClickClose() { Close(); }

private:
    Handle<Text> textName, textScore;
    Handle<SceneObject> panelPetA, panelPetB, panelCharacter;
    Handle<Text> textLevelPetA, textLevelPetB, textLevelCharacter;
    Handle<PilotPicture> imageAvatar;

    WSLeaderboardItem character;
};

class ViewCharacterManager : public BaseManager<ViewCharacterManager, ViewCharacterController> {};
