/*
 * Counts 3, 2, 1 and then calls back, at the pace of its animation. Switching the object on shows
 * the first number, each Countdown event lowers it by one, and Finish plays the last sound, calls
 * back and hides the object.
 */
#include "gameplay/overlays/CountdownToResumeController.h"

#include <stdexcept>

#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CountdownToResumeController, FIELDS(txtCountdown, soundTick, soundGo), ACTIONS(Countdown, Finish));

namespace {

constexpr int kFirstNumber = 3;

}  // namespace

void CountdownToResumeController::OnEnable() { ShowNumber(kFirstNumber); }

// Time stands still while it counts, and nothing else ends the pause.
void CountdownToResumeController::Validate() const {
    const Animator* animator = Get<Animator>();
    if (!animator || !animator->RunsOnRealTime()) {
        throw std::invalid_argument("the countdown needs an animator that runs on real time");
    }
    // Two Countdown events lead from 3 to 1 before Finish, so this list and kFirstNumber have to
    // change together.
    Animator_Extension::RequireCalls(*animator, animator->StateName(), {"Countdown", "Countdown", "Finish"});
}

void CountdownToResumeController::Show(Callback<> callback) {
    SetActive(true);
    callbackWhenFinish = std::move(callback);
}

void CountdownToResumeController::Hide() {
    SetActive(false);
    callbackWhenFinish = {};
}

void CountdownToResumeController::Countdown() { ShowNumber(num - 1); }

void CountdownToResumeController::Finish() {
    // A Finish that comes after Hide is ignored, as the callback is empty by then.
    if (!IsActive()) return;
    AudioManager::PlaySound(soundGo);
    // Called before Hide, which clears it.
    callbackWhenFinish();
    Hide();
}

void CountdownToResumeController::ShowNumber(int number) {
    num = number;
    txtCountdown->SetText(std::to_string(num));
    AudioManager::PlaySound(soundTick);
}
