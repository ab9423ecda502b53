// The padlock over the button of a hangar feature that the player has yet to reach. The hangar makes one for each.
#pragma once

#include "data/config/Zorv_IGameFunctionInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Animator;

class GameFunctionLockerController : public Component {
    COMPONENT(GameFunctionLockerController, Component)

public:
    void PlayUnlockAnim();
    void OnClicked() { onClick(*this); }

    // Events of the animation "Unlock".
    void PlayUnlockSound();
    void OnUnlockAnimFinished() { onUnlockAnimFinished(); }

    void Validate() const override;

    Callback<> onUnlockAnimFinished;
    Callback<GameFunctionLockerController&> onClick;
    Zorv_IGameFunctionInfo::Type gameFunctionName = Zorv_IGameFunctionInfo::Type::Ammo;

private:
    AudioClip unlockSound;
    Handle<Animator> anim;
};
