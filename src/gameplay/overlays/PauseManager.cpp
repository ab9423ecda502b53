#include "gameplay/overlays/PauseManager.h"

#include "engine/core/Time.h"
#include "gameplay/battle/GamePlayManager.h"

void PauseManager::DoShow() {
    // During the final-dash question or the countdown, resuming would restore a time scale of 0 for good.
    if (Time::Scale() == 0) return;
    GamePlayManager* battle = GamePlayManager::GetInstance();
    if (battle && battle->IsSettled()) return;

    Controller().SetActive(true);
    Controller().DoShow();
    if (battle) {
        battle->state = GamePlayManager::State::pause;
        battle->pressBtnBack = false;
    }
}

void PauseManager::ResumeToPlay() {
    if (isShowing()) Controller().OnClickButtonResume();
}
