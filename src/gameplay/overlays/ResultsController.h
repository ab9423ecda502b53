// The screen that closes a battle: the ship lands, gold and score appear, a new best is celebrated, and OK leads home.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

class ParticleEmitter;
class Text;

class ResultsController : public Component {
    COMPONENT(ResultsController, Component)

public:
    Routine BehaviorShow(Template shipTemplate, std::string coinsCollected, std::string totalScore, bool isNewBest);

    void OnClickButtonContinue();
    void OnClickButtonShare() { LoginAndPostScreenshot(); }

    // For animation events.
    void OnPlaySoundShowPlayer();
    void OnPlaySoundLandPlayer();
    void OnPlaySoundShowText();
    void OnPlaySoundNewBest();
    void OnPlaySoundSwing();

private:
    SceneObject& MakeShip(Template shipTemplate);
    Routine CelebrateNewBest(Handle<SceneObject> ship);
    void LoginAndPostScreenshot();

    Handle<SceneObject> panelPlayerHolder;
    Handle<SceneObject> panelPlayerStartPosition;
    Handle<SceneObject> panelContainer;
    Handle<SceneObject> panelNewRecord;
    Handle<Text> TextCoinsCollected;
    Handle<Text> TextTotalScore;
    Handle<Text> TextTitleResult;
    Handle<ParticleEmitter> confettiRain;
    Handle<ParticleEmitter> confettiCannonLeft;
    Handle<ParticleEmitter> confettiCannonRight;
    Handle<SceneObject> panelButtonOK;
    Handle<SceneObject> panelScore;
    Handle<SceneObject> panelGold;
    AudioClip soundShowPlayer;
    AudioClip soundLandPlayer;
    AudioClip soundShowText;
    AudioClip soundShowButtons;
    AudioClip soundNewBest;
    AudioClip soundSwing;
    float shipScaleInFlight = 200;  // Canvas units to a world unit, like the next.
    float shipScaleLanded = 150;
    Vec3 shipRotationLanded{0};
};
