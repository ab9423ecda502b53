/*
 * Stops game time while the pause overlay is open and gives it back on leaving. DoShow saves the
 * time scale and sets it to 0; Resume plays the exit animation, then the countdown, whose callback
 * is ResumeToPlay. Exit skips both and calls ResumeToPlay directly. That method restores time,
 * music and battle state and destroys the overlay, while holdsTime tells OnDestroy whether the
 * scale is still to be restored.
 */
#include "gameplay/overlays/PauseController.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "core/helpers/Animator_Extension.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/overlays/CountdownToResumeController.h"
#include "gameplay/overlays/PauseManager.h"

REGISTER_COMPONENT(PauseController, FIELDS(toggleSound, toggleMusic, SliderSensitive, TextSensitive, Anim),
                   ACTIONS(OnClickButtonResume, OnClickButtonExit, OnValueChanged));
REGISTER_COMPONENT(PauseButton, ACTIONS(OnClickButtonPause));

// Resuming waits for this state to end.
void PauseController::Validate() const {
    if (!Anim || !Anim->HasState("Pause Hide")) throw std::invalid_argument("Anim needs the state \"Pause Hide\"");
}

void PauseController::OnWake() {
    shakeCameraController = ShakeController::OfMainCamera();
    toggleSound->changed.Add({this, &PauseController::OnClickToggleSound});
    toggleMusic->changed.Add({this, &PauseController::OnClickToggleMusic});
}

// A scene that ends under the overlay must not leave the next one frozen.
void PauseController::OnDestroy() {
    if (holdsTime) Time::SetScale(TimeScale);
}

void PauseController::DoShow() {
    // Read before the scale is set to 0, or resuming would restore 0.
    TimeScale = Time::Scale();
    Time::SetScale(0);
    holdsTime = true;
    if (shakeCameraController) shakeCameraController->canShake = false;
    DoRefreshToggle();
    DoRefreshPanelSensitive();
}

void PauseController::DoRefreshToggle() {
    // Set silently, so that showing the stored settings does not run the toggle handlers.
    toggleSound->SetOnSilently(AudioManager::IsEnableSound());
    toggleMusic->SetOnSilently(AudioManager::IsEnableMusic());
}

void PauseController::DoRefreshPanelSensitive() {
    SliderSensitive->SetValueSilently(Profile().sensitive);
    TextSensitive->SetText(fmt::format("{:.1f}", SliderSensitive->Value()));
}

void PauseController::OnClickToggleSound(bool isOn) { AudioManager::SetEnableSound(isOn); }

void PauseController::OnClickToggleMusic(bool isOn) { AudioManager::SetEnableMusic(isOn); }

void PauseController::OnValueChanged() {
    // Snaps to half steps: 1.3 doubles to 2.6, rounds to 3 and is stored as 1.5. The refresh then
    // moves the slider to the stored value, silently, so this method is not entered again.
    Profile().sensitive = RoundSensitivity(SliderSensitive->Value());
    DoRefreshPanelSensitive();
}

void PauseController::OnClickButtonResume() {
    // Further clicks during the exit animation or countdown are ignored. The flag is not reset, as
    // the overlay is destroyed at the end.
    if (!std::exchange(isResuming, true)) StartRoutine(RoutineResume());
}

Routine PauseController::RoutineResume() {
    Anim->SetTrigger("Hide");
    co_await Animator_Extension::WaitForFinish(Anim, "Pause Hide");

    const GamePlayManager* battle = GamePlayManager::GetInstance();
    // Time stays stopped through the countdown; without a countdown controller play goes on at
    // once.
    if (battle && battle->countdownController) {
        battle->countdownController->Show({this, &PauseController::ResumeToPlay});
    } else {
        ResumeToPlay();
    }
}

void PauseController::ResumeToPlay() {
    Time::SetScale(TimeScale);
    // Cleared before the destruction below, so OnDestroy does not set the scale again.
    holdsTime = false;
    if (shakeCameraController) shakeCameraController->canShake = true;
    AudioManager::ResumeMusic();
    // The overlay is gone after this, so the code below, and the rest of OnClickButtonExit, must
    // not touch its members.
    Object().DestroyNow();
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        battle->state = GamePlayManager::State::play;
        battle->pressBtnBack = false;
    }
}

void PauseController::OnClickButtonExit() {
    if (!GamePlayManager::GetInstance()) return;
    Log::Info(">>> Exit");
    // Comes first so that the ship dies with time running and the battle back in its play state.
    ResumeToPlay();
    if (PcPlayerControler* ship = PcPlayerManager::CurrentShip()) ship->hits().SetUpForcedDie();
}

void PauseButton::OnClickButtonPause() {
    // The click is heard even when DoShow declines to open the overlay.
    AudioManager::PlaySound(BattleSounds().clickOnButton);
    PauseManager::DoShow();
}
