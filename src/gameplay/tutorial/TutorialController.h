// The panel of open missions that holds a battle back until the player's first drag. The battle manager shows it, the
// ship hides it, and its disappear animation starts the guns and the waves.
#pragma once

#include "engine/scene/Template.h"

class Animator;
class Panel_GamePlayMission;

class TutorialController : public Component {
    COMPONENT(TutorialController, Component)

public:
    enum class State { none, show, disappear };

    // The scene's panel, made from the catalogue if there is none.
    static TutorialController& singleton();

    void Initialize();
    void Show();
    // Safe to call on every drag.
    void Hide();
    // Begins the battle. Called by the disappear animation.
    void SelfDestroy();

    void OnWake() override;

    State state = State::none;

private:
    static inline Handle<TutorialController> _singleton;

    Handle<Animator> animator;
    Handle<SceneObject> panelContent;
    Handle<SceneObject> missionList;  // Left out when there is no mission to list.
    Template templateItem;
    std::vector<Handle<Panel_GamePlayMission>> listItem;
};
