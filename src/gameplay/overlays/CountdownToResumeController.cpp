#include "gameplay/overlays/CountdownToResumeController.h"

#include "core/audio/AudioManager.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CountdownToResumeController, FIELDS(txtCountdown, soundTick, soundGo), ACTIONS(Countdown, Finish));

namespace {

constexpr int kFirstNumber = 3;

}  // namespace

void CountdownToResumeController::OnEnable() { ShowNumber(kFirstNumber); }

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
