/*
 * Carries one pick-up from its launch to its removal. Install hands the velocity and the
 * collectors to the physics component, and Run, which must come after it, starts the
 * CheckCollisions routine that tests the item every frame. Touching the ship leads to XuLyAnItem,
 * which pays and removes the item. Touching a magnet leads to SetUpAbsorbed, whose FlyToPlayer
 * routine moves the item while CheckCollisions goes on, so pulled gold is still paid by touching
 * the ship.
 */
#include "gameplay/items/ItemControler.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/EffectControler.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/field/MyPhysic2DController.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/ItemManager.h"
#include "gameplay/items/ItemNamePopup.h"
#include "gameplay/items/ItemRewards.h"

REGISTER_COMPONENT(ItemControler, FIELDS(id, itemName, goldBonus, effectCollected, aura, caption, myPhysic2DController,
                                         xLimLeft, xLimRight));

namespace {
constexpr float kLostBelowField = 2;
constexpr float kAbsorbRate = 8;  // Of the remaining way, a second.
}  // namespace

std::string_view ItemControler::PoolName() const { return Constant::poolNameItem; }

void ItemControler::Install(int /*hpLevel*/, int /*atkLevel*/) {
    // Placed items are tested against the manager's collectors too, so an ItemManager must exist
    // by now.
    Install(Vec3{0}, ItemManager::Instance()->colliderNeedToCheck, false);
}

void ItemControler::Install(Vec3 velocity, const std::vector<Handle<MyCollider2D>>& collectors, bool isGoldMove) {
    // A pooled item may still hold true from its last use. CheckCollisions sets the flag again one
    // frame after Run.
    canBeCollected = false;
    myPhysic2DController->Install();
    myPhysic2DController->AddForce(velocity);
    myPhysic2DController->isGoldMove = isGoldMove;
    myPhysic2DController->colliderNeedToCheck = collectors;
}

void ItemControler::Run() {
    ShowAuraAndCaption();
    myPhysic2DController->Run();
    StartRoutine(CheckCollisions());
}

void ItemControler::OnDespawned() {
    // Without this reset, a reused item that was once pulled in would count as absorbed, and
    // magnets would ignore it.
    state = State::none;
    EndAuraAndCaption();
}

// An item lies flat on the ground, with its art raised in a child; with a height of its own it flickers on the ground.
void ItemControler::Validate() const {
    const MyCollider2D* collider = myPhysic2DController ? myPhysic2DController->myCollider.Get() : nullptr;
    if (!collider || collider->sizeZ != 0 || Get<SpriteRenderer>()) {
        throw std::invalid_argument("an item needs a collider of sizeZ 0, and its art in a raised child");
    }
}

Routine ItemControler::CheckCollisions() {
    co_await NextFrame();
    canBeCollected = true;
    while (!HasLeftField()) {
        StopAtSideLimits();
        MeetCollectors();
        co_await NextFrame();
    }
    // Reached when the item is lost at the bottom, so it goes without reward or effect.
    DestroyItem();
}

bool ItemControler::HasLeftField() const {
    // Tests the centre of the rectangle, whose y is its offset along the field's z. With a bottom
    // at -10, the item is lost below -12.
    return Position().z + myPhysic2DController->myCollider->info.y < StaticObj::FieldBottom() - kLostBelowField;
}

void ItemControler::StopAtSideLimits() {
    const Rect& rectangle = myPhysic2DController->myCollider->info;
    const float center = Position().x + rectangle.x;
    // A reference, so that setting it to 0 below stops the body itself.
    float& sideways = myPhysic2DController->veclocity.x;
    // Only the edge on the side of travel is tested, so an item beyond one limit can still move
    // back in. With a right limit of 5 and a width of 1, an item moving right stops once its
    // centre passes 4.5.
    const bool isPastLimit =
        sideways < 0 ? center - rectangle.width / 2 < xLimLeft : center + rectangle.width / 2 > xLimRight;
    if (isPastLimit) sideways = 0;
}

// Ends at the first collector that acts, since collecting removes the item. An item already
// absorbed skips the magnets; otherwise a magnet listed before the ship would end the loop each
// time, and the ship would never be reached.
void ItemControler::MeetCollectors() {
    for (const auto& collector : myPhysic2DController->colliderNeedToCheck) {
        if (!collector || !collector->IsActive() || !myPhysic2DController->myCollider->IsOverLap(*collector)) continue;
        const SceneObject& owner = collector->Object();
        if (owner.HasTag(Constant::tagPlayer)) {
            PcPlayerControler* ship = PcPlayerManager::CurrentShip();
            if (ship && !ship->IsDead()) return XuLyAnItem(*ship);
        } else if (owner.HasTag(Constant::tagMagnetAura) && state != State::absorbed && IsGold(id)) {
            return SetUpAbsorbed(*owner.Parent());
        }
    }
}

void ItemControler::SetUpAbsorbed(SceneObject& target) {
    if (!canBeCollected || state == State::absorbed) return;
    state = State::absorbed;
    player = &target;
    myPhysic2DController->physicScale *= kUp;
    EndAuraAndCaption();
    StartRoutine(FlyToPlayer());
}

Routine ItemControler::FlyToPlayer() {
    while (player) {
        // Each step covers a fixed share of the way that is left, so the item slows as it nears
        // and follows a moving target. With a step of 0.02 s the share is 0.16, and a distance of
        // 10 shrinks to 8.4. The overlap test in CheckCollisions ends the flight.
        SetPosition(Lerp(Position(), player->Position(), kAbsorbRate * Time::kFixedStep));
        co_await FixedStep();
    }
}

void ItemControler::XuLyAnItem(PcPlayerControler& ship) {
    if (!IsActive() || !canBeCollected) return;
    // The effect stands: one that followed the item would vanish with it.
    if (EffectManager* effects = EffectManager::GetInstance()) effects->CreateEffect(effectCollected, Position());
    ItemRewards::Grant(id, goldBonus, ship);
    DestroyItem();
}

void ItemControler::DestroyItem() {
    if (!IsActive()) return;
    // Raised for collected and lost items alike, and before the object goes back to its pool.
    RaiseFinished();
    Despawn(Object());
}

// The aura comes from a pool while the caption is made anew, so EndAuraAndCaption lets the aura
// end itself but destroys the caption.
void ItemControler::ShowAuraAndCaption() {
    if (aura) {
        effectAura = &Pools::Get(Constant::poolNameEffects).Spawn(aura, Position()).Require<EffectControler>();
        effectAura->SetUpFollowObj(Object());
    }
    if (caption) {
        itemNamePopup = &caption.Make(Position(), kNoRotation).Require<ItemNamePopup>();
        itemNamePopup->Show(itemName, Object());
    }
}

void ItemControler::EndAuraAndCaption() {
    // An aura that has ended by itself may by now belong to another item.
    if (effectAura && effectAura->IsFollowing(Object())) effectAura->SelfDestruction();
    if (itemNamePopup) itemNamePopup->Object().DestroyNow();
}
