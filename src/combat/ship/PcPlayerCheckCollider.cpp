/*
 * Filters what touches the ship's hit shape and hands lethal shapes to ShipHits; a variant changes
 * the filter by overriding XuLyVaCham.
 */
#include "combat/ship/PcPlayerCheckCollider.h"

#include "combat/ship/PcPlayerControler.h"
#include "core/Constant.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(PcPlayerCheckCollider, FIELDS(pcPlayerController));

void PcPlayerCheckCollider::OnContact(Shape& other) {
    // A ship shown in a menu is not installed and ignores contacts. Overrides of XuLyVaCham can
    // therefore count on an installed ship.
    if (pcPlayerController && pcPlayerController->IsInstalled()) XuLyVaCham(other);
}

bool PcPlayerCheckCollider::IsLethal(const Shape& other) {
    return other.HasTag(Constant::tagEnemy) || other.HasTag(Constant::tagMeteor) ||
           other.HasTag(Constant::tagBulletOfEnemy);
}

void PcPlayerCheckCollider::XuLyVaCham(Shape& other) {
    if (IsLethal(other)) pcPlayerController->hits().SetUpHit(&other);
}
