/*
 * Stacks copies of the bands, scrolls them down in a routine and puts each one that has sunk below
 * the field on top of the highest. Install fills the list that the routine walks, so it comes
 * before SetUpScroll. UnInstall stops the routine before it destroys the bands.
 */
#include "gameplay/world/ObstaclesManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(ObstaclesController, FIELDS(size, obstacles));
REGISTER_COMPONENT(ObstaclesManager, FIELDS(speed, bandsAtStart));

void ObstaclesManager::OnStart() {
    if (bandsAtStart.empty()) return;
    // The scroll compares the bands with the field's bottom, so the field is worked out first.
    StaticObj::ReCalculateGamePlayRect();
    Install(bandsAtStart);
    SetUpScroll();
}

void ObstaclesManager::Install(const std::vector<Template>& listObstaclesParents) {
    if (std::exchange(isInstalled, true)) return;
    for (Template source : listObstaclesParents) {
        auto& band = source.Make(Position(), kNoRotation, &Object()).Require<ObstaclesController>();
        // The first band is centred on Y 0: with a size of 10 it spans -5 to 5, and the next rests
        // on 5.
        band.RestOn(obstaclesControllers.empty() ? -band.size.y / 2 : obstaclesControllers.back()->TopEdge());
        obstaclesControllers.push_back(&band);
    }
}

void ObstaclesManager::SetUpScroll() {
    // A second routine beside the first would double the pace.
    StopRoutines();
    if (obstaclesControllers.size() >= 2) StartRoutine(Scroll());
}

Routine ObstaclesManager::Scroll() {
    while (true) {
        for (ObstaclesController* band : obstaclesControllers) band->Object().Move({0, -speed * Time::Delta(), 0});
        for (ObstaclesController* band : obstaclesControllers) {
            if (band->TopEdge() > StaticObj::FieldBottom()) continue;
            band->RestOn(std::ranges::max(obstaclesControllers, {}, &ObstaclesController::TopEdge)->TopEdge());
        }
        co_await NextFrame();
    }
}

void ObstaclesManager::UnInstall() {
    StopRoutines();
    for (ObstaclesController* band : obstaclesControllers) band->Object().Destroy();
    obstaclesControllers.clear();
    isInstalled = false;
}
