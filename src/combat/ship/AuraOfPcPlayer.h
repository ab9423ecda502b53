// The glows that show which powers the ship has. Each is made hidden when the ship wakes. All but the speed-up aura
// may be left out.
#pragma once

#include "engine/scene/Component.h"
#include "gameplay/effects/AuraInfo.h"

class AuraOfPcPlayer : public Component {
    COMPONENT(AuraOfPcPlayer, Component)

public:
    static void Show(SceneObject* aura, bool isShown);
    void HideAll();

    void OnWake() override { LoadAura(); }

    Handle<SceneObject> speedUpAura;
    Handle<SceneObject> magnetAura;
    Handle<SceneObject> doubleScoreAura;
    Handle<SceneObject> finalDashAura;
    Handle<SceneObject> shieldAura;
    Handle<SceneObject> deviationAura;

private:
    void LoadAura();

    AuraInfo speedUpAuraInfo;
    AuraInfo magnetAuraInfo;
    AuraInfo doubleScoreAuraInfo;
    AuraInfo finalDashAuraInfo;
    AuraInfo shieldAuraInfo;
    AuraInfo deviationAuraInfo;
};
