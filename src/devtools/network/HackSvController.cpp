#include "devtools/network/HackSvController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(HackSvController, ACTIONS(SetUpStart, CreateUserGuest));

void HackSvController::SetUpStart() { StartRoutine(DoActionStart()); }

Routine HackSvController::DoActionStart() {
    for (;;) co_await NextFrame();
}

Routine HackSvController::DoActionPlayGameAndSubmit(std::string token, int index) {
    for (;;) {
        co_await DoActionPlayGame(token, index);
        co_await DoActionSubmitScore(token, index);
    }
}

Routine HackSvController::DoActionPlayGame(std::string, int) {
    while (!hasPlayed) co_await NextFrame();
}

Routine HackSvController::DoActionSubmitScore(std::string, int) {
    while (!hasSubmitted) co_await NextFrame();
}
