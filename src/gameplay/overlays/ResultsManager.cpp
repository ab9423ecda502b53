/*
 * Activates the results overlay, then starts its routine, and places it under the first child of
 * the default parent, which must exist.
 */
#include "gameplay/overlays/ResultsManager.h"

void ResultsManager::DoShow(const Results& results) {
    ResultsController& screen = Controller();
    screen.SetActive(true);
    screen.StartRoutine(
        screen.BehaviorShow(results.templatePlayer, results.coinsCollected, results.totalScore, results.isNewBest));
}

SceneObject* ResultsManager::GetParent() const { return &BaseManager::GetParent()->Child(0); }
