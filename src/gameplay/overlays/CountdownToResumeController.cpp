#include "gameplay/overlays/CountdownToResumeController.h"

#include <stdexcept>

#include "core/audio/AudioManager.h"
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
    const std::vector<std::string> steps{"Countdown", "Countdown", "Finish"};
    if (!animator || !animator->RunsOnRealTime() || animator->EventsOf(animator->StateName()) != steps) {
        throw std::invalid_argument(
            "the countdown's animator must run on real time and call Countdown twice, then Finish");
    }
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
    if (!IsActive()) return;
    AudioManager::PlaySound(soundGo);
    callbackWhenFinish();
    Hide();
}

void CountdownToResumeController::ShowNumber(int number) {
    num = number;
    txtCountdown->SetText(std::to_string(num));
    AudioManager::PlaySound(soundTick);
}
