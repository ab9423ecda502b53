// The ship that calls elemental spirits. They wait below the field, and at each turn one of them is sent to a free
// place near the ship to fire from there for a while.
#pragma once

#include <memory>
#include <vector>

#include "combat/ship/PcPlayerControler.h"

class ElementalSpiritController;

class PcPlayer06Controller : public PcPlayerControler {
    COMPONENT(PcPlayer06Controller, PcPlayerControler)

public:
    // Dismisses the spirits and sends them all at once, in the special formation.
    void SetUpSummonSpecialElementalSpirit();
    bool CanSummonElementalSpirit() const { return canSummonElementalSpirit; }
    bool CanSummonSpecialSpirit() const { return !summonSpecialSpirit; }
    float timeSummonElementalSpirit() const;

    // Every spirit must have a place of its own, or a turn could find none free.
    void Validate() const override;
    void OnWrecked() override;
    void OnDestroy() override;

    std::vector<Handle<ElementalSpiritController>> elementalSpiritControllers;

private:
    void InstallMore() override;
    void SetUpSummonElementalSpirit();
    Routine DoActionSummonElementalSpirit();
    void SummonOne();
    void SummonFormation();
    void DismissSpirits();

    std::vector<Template> elementalSpiritTemplates;
    // Their children are the places. In the special formation, child k is that of spirit k.
    Handle<SceneObject> partternOfSpirit;
    Handle<SceneObject> partternSpecialOfSpirit;
    float timeDelayToSummon = 0;
    float basicTimeSummonElementalSpirit = 0;  // Seconds for which a spirit fires.
    float damageOfElementalSpirit = 0;

    std::shared_ptr<std::vector<bool>> parternCanPut;  // The spirits take and free their places in it.
    bool canSummonElementalSpirit = false;
    bool summonSpecialSpirit = false;  // The formation is due at the next turn.
    RoutineHandle actionSummon;
};
