// Floats short texts over the field, from the pool "ScorePopup": what a kill pays, and damage numbers. On waking it
// also makes the battle's overlays ahead of need.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Color.h"
#include "engine/scene/Template.h"

class ScorePopupController;

class ScorePopupManager : public Component, public Singleton<ScorePopupManager> {
    COMPONENT(ScorePopupManager, Component)

public:
    // Both fade out over `speed` seconds, and do nothing outside a battle. The first shows its text above the position.
    static void CreatePopup(Vec3 position, const std::string& text, float speed);
    static void CreatePopup(Vec3 position, const std::string& text, Color color, float speed);

    void OnWake() override;

private:
    ScorePopupController& Spawn(Vec3 position) const;

    Template popup;
    int prefillCount = 0;
};
