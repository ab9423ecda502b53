/*
 * Spawns effects from the pool under its own object and hands each to its EffectControler, which
 * then looks after its movement and its end. ShowEffectDie adds a shake and a sound and goes
 * through CreateEffect too.
 */
#include "gameplay/effects/EffectManager.h"

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/core/Random.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/effects/EffectControler.h"

REGISTER_COMPONENT(EffectManager);

namespace {
constexpr float kDeathShakeIntensity = 0.5f;
}

void EffectManager::OnStart() { shakeCameraController = ShakeController::OfMainCamera(); }

void EffectManager::CreateEffect(Template effect, Vec3 position, SceneObject* objFollow, float speed,
                                 Vec3 destination) {
    if (!effect) return;
    SceneObject& spawned = Pools::Get(Constant::poolNameEffects).Spawn(effect, position, kNoRotation, &Object());
    auto& controller = spawned.Require<EffectControler>();
    if (objFollow) {
        controller.SetUpFollowObj(*objFollow);
    } else {
        controller.SetUpMove(speed, destination);
    }
}

void EffectManager::ShowEffectDie(Template effect, Vec3 basePosition, Vec2 offset, Vec2 spread) {
    if (!effect) return;
    // A time of 0 lets the shake fade from its first step, so it is a short jolt.
    if (shakeCameraController) shakeCameraController->SetUpShakeWorldPoint(0, kDeathShakeIntensity);
    AudioManager::PlaySound(BattleSounds().bossDie);
    const Vec2 scatter{Random::Range(-spread.x, spread.x), Random::Range(-spread.y, spread.y)};
    // An offset of 1 with a spread of 0.5 lands between 0.5 and 1.5 from the base. With no object
    // to follow and a speed of 0, the burst stands still.
    CreateEffect(effect, basePosition + Vec3{offset + scatter, 0});
}
