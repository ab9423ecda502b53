// The ship that rises again once in a battle. A lethal contact that no shield takes makes it vanish for a second, and
// it comes back in an explosion, without its power-ups.
#pragma once

#include "combat/ship/PcPlayerCheckCollider.h"
#include "combat/ship/PcPlayerControler.h"

class PcPlayer02Controller : public PcPlayerControler {
    COMPONENT(PcPlayer02Controller, PcPlayerControler)

public:
    void SetUpRevive();
    void OnWrecked() override;

    bool canRevive = false;  // Stays true while it revives, which keeps further contacts harmless.

private:
    void InstallMore() override { canRevive = true; }
    Routine DoActionRevive();
    void SetPresent(bool isPresent);

    Template explosionReviveTemplate;
    Handle<SceneObject> trailEffect;

    RoutineHandle actionRevive;
};

class PcPlayer02CheckCollider : public PcPlayerCheckCollider {
    COMPONENT(PcPlayer02CheckCollider, PcPlayerCheckCollider)

    void XuLyVaCham(Shape& other) override;
};
