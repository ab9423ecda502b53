/*
 * Takes the ship out of play in three styles that share ShutDown: knocked up, thrown at the
 * camera, or blown apart. ShutDown must run before the launch, because it silences what would
 * still move or steer the model, and it ends by halting the scrolling world. The shadow is placed
 * in the late update, after the model has moved in that frame.
 */
#include "combat/ship/ShipWreck.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/Ragdoll.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/camera/CameraFollowPlayer.h"
#include "gameplay/field/MyCollider2D.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(ShipWreck, FIELDS(dragdoll, bodyCollider, transformShadow, smoke, dieForceMin, dieForceMax,
                                     flyToCameraForce, explosionOffset, explosionForce));

namespace {

constexpr float kShadowOffsetZ = -0.4f;

}  // namespace

void ShipWreck::OnLateUpdate() { dragdoll->PlaceShadow(*transformShadow, kShadowOffsetZ); }

void ShipWreck::KnockUpAndDestroy() {
    Ship().droneGroup->KillAllDrones();
    ShutDown();
    dragdoll->Launch(dieForceMin, dieForceMax);
}

void ShipWreck::FlyToCameraAndDestroy() {
    Ship().droneGroup->KillAllDrones();
    ShutDown();
    const Camera* camera = Camera::Main();
    // Normalizing makes the throw equally strong at any distance: with a force of 20 and a camera
    // offset of (0, 6, 8), the launch is (0, 12, 16). Without a camera the model goes straight up.
    dragdoll->Launch((camera ? Normalized(camera->Position() - dragdoll->Position()) : kUp) * flyToCameraForce);
    dragdoll->mainBody->gravity = 0;  // Or it would sink out of the picture on its way.
}

void ShipWreck::ExplodeAndDetroy() {
    ShutDown();
    // Scattered parts no longer share one shadow, so it is hidden; OnLateUpdate goes on placing it
    // unseen.
    transformShadow->SetActive(false);
    dragdoll->Launch(dieForceMin, dieForceMax);
    dragdoll->Explode(explosionOffset, explosionForce);
}

void ShipWreck::ShutDown() {
    PcPlayerControler& ship = Ship();
    // Comes first so that a ship variant can stop its own routines. A revival still running would
    // later give touch back to the wreck.
    ship.OnWrecked();
    ship.canTouch = false;
    ship.guns().StopShot();
    ship.aura().HideAll();
    // An enabled animator would keep writing its pose over the movement of the loose parts.
    ship.anim->SetEnabled(false);
    ship.autoZRotation->SetEnabled(false);
    for (MyCollider2D* rectangle : ship.PickUpRectangles()) rectangle->SetActive(false);
    Tween::StopAll(Object());
    bodyCollider->SetEnabled(false);

    for (SceneObject* part : dragdoll->Object().Children()) {
        // Matches by prefix and case: "flameLeft" is switched off, "Flame" is not.
        if (part->name.starts_with("flame")) part->SetActive(false);
    }
    smoke->SetActive(true);
    StopWorld();
}

void ShipWreck::StopWorld() {
    if (BackgroundManager* background = BackgroundManager::Instance()) background->isMoving = false;
    // Set to zero before TellField, so that receivers find the new pace when they are called.
    WaveManagerInfo::Current().speedScaleOfWave = 0;
    TellField(&IGamePlayCallbackReceiver::OnChangeWhenSlowSpeedWave);
    if (const Camera* camera = Camera::Main()) {
        if (auto* follow = camera->Object().GetInParents<CameraFollowPlayer>()) follow->SetEnabled(false);
    }
}
