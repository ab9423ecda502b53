// The pause overlay's screen. It stops game time and offers the audio switches and the drag sensitivity. Resume leads
// through the countdown; Exit gives the battle up. It destroys itself when time runs again.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class ShakeController;
class Slider;
class Text;
class Toggle;

class PauseController : public Component {
    COMPONENT(PauseController, Component)

public:
    // The nearest multiple of 0.5.
    static float RoundSensitivity(float value) { return static_cast<float>(RoundToInt(value * 2)) / 2; }

    void DoShow();
    void OnClickButtonResume();
    void OnClickButtonExit();
    void OnClickToggleSound(bool isOn);
    void OnClickToggleMusic(bool isOn);
    void OnValueChanged();

    void OnWake() override;
    void Validate() const override;
    void OnDestroy() override;

private:
    void DoRefreshToggle();
    void DoRefreshPanelSensitive();
    Routine RoutineResume();
    void ResumeToPlay();

    Handle<Toggle> toggleSound;
    Handle<Toggle> toggleMusic;
    Handle<Slider> SliderSensitive;
    Handle<Text> TextSensitive;
    Handle<Animator> Anim;

    float TimeScale = 1;  // As it was when the overlay opened.
    Handle<ShakeController> shakeCameraController;
    bool holdsTime = false;
    bool isResuming = false;
};

// The HUD's pause button.
class PauseButton : public Component {
    COMPONENT(PauseButton, Component)

public:
    void OnClickButtonPause();
};
