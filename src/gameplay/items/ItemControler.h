// A pick-up on the field, launched by the item manager or placed by a wave. It scrolls with the ground until the
// ship's rectangle collects it or it leaves at the bottom; gold is also pulled in by the ship's magnets.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "gameplay/items/ItemID.h"
#include "gameplay/waves/IWaveController.h"

class EffectControler;
class ItemNamePopup;
class MyCollider2D;
class MyPhysic2DController;
class PcPlayerControler;

class ItemControler : public Component, public IWaveController {
    COMPONENT(ItemControler, Component)

public:
    using ItemID = ::ItemID;
    enum class State { none, absorbed };

    // As a wave's member, which starts at rest.
    void Install(int hpLevel, int atkLevel) override;
    void Install(Vec3 velocity, const std::vector<Handle<MyCollider2D>>& collectors, bool isGoldMove);
    void Run() override;
    std::string_view PoolName() const override;

    void SetUpAbsorbed(SceneObject& target);
    // Grants the item to that ship and removes it, unless it cannot be collected yet.
    void XuLyAnItem(PcPlayerControler& ship);
    void DestroyItem();

    void OnDespawned() override;
    void Validate() const override;

    ItemID id = ItemID::gold00;
    std::string itemName;
    int goldBonus = 0;

    State state = State::none;
    bool canBeCollected = false;

private:
    Routine CheckCollisions();
    Routine FlyToPlayer();
    bool HasLeftField() const;
    void StopAtSideLimits();
    void MeetCollectors();
    void ShowAuraAndCaption();
    void EndAuraAndCaption();

    Template effectCollected;
    Template aura;
    Template caption;
    Handle<MyPhysic2DController> myPhysic2DController;
    float xLimLeft = 0;
    float xLimRight = 0;

    Handle<SceneObject> player;
    Handle<EffectControler> effectAura;
    Handle<ItemNamePopup> itemNamePopup;
};
