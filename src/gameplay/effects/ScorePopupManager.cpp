/*
 * Serves floating texts from a pool through static calls, which drop the request when no manager
 * is registered. Spawn fetches the controller of a pooled popup, and that controller then runs the
 * fade by itself.
 */
#include "gameplay/effects/ScorePopupManager.h"

#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/popups/ScorePopupController.h"
#include "gameplay/effects/popups/WholeRowManager.h"
#include "gameplay/overlays/BossResultManager.h"
#include "gameplay/overlays/BossWarningManager.h"
#include "gameplay/overlays/ResultsManager.h"

REGISTER_COMPONENT(ScorePopupManager, FIELDS(popup, prefillCount));

namespace {
constexpr const char* kPoolName = "ScorePopup";
constexpr float kScoreHeight = 2;
}  // namespace

void ScorePopupManager::OnWake() {
    RegisterInstance();
    // Fills the same named pool that Spawn draws from, with the same template.
    Pools::Get(kPoolName).Prefill(popup, prefillCount);
    BossResultManager::DoInstall();
    WholeRowManager::DoInstall();
    BossWarningManager::DoInstall();
    ResultsManager::DoInstall();
}

void ScorePopupManager::CreatePopup(Vec3 position, const std::string& text, float speed) {
    if (Instance()) Instance()->Spawn(position + kUp * kScoreHeight).SetUpShow(text, speed);
}

void ScorePopupManager::CreatePopup(Vec3 position, const std::string& text, Color color, float speed) {
    // Unlike the overload without a colour, this one shows the text at the exact position, not 2
    // units higher.
    if (Instance()) Instance()->Spawn(position).SetUpShow(text, color, speed);
}

ScorePopupController& ScorePopupManager::Spawn(Vec3 position) const {
    return Pools::Get(kPoolName).Spawn(popup, position).Require<ScorePopupController>();
}
