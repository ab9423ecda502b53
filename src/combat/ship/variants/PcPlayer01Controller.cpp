/*
 * Enlarges both magnet rectangles at installation: the permanent one, and the one on the magnet
 * aura, whose picture grows by the same factor.
 */
#include "combat/ship/variants/PcPlayer01Controller.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/MyCollider2D.h"

REGISTER_COMPONENT(PcPlayer01Controller);

namespace {

constexpr float kReach = 2;

void Enlarge(MyCollider2D& rectangle) {
    // Multiplies in place, so each rectangle must pass here once: 3 by 2 becomes 6 by 4, and a
    // second pass would make it 12 by 8.
    rectangle.info.width *= kReach;
    rectangle.info.height *= kReach;
}

}  // namespace

void PcPlayer01Controller::InstallMore() {
    Enlarge(*colliderOfPermanentMagnet);
    if (SceneObject* magnet = aura().magnetAura) {
        magnet->SetLocalScale(magnet->LocalScale() * kReach);
        Enlarge(magnet->Require<MyCollider2D>());
    }
}
