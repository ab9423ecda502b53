/*
 * Runs the aura from its showing to the end of the dash. SetUpActive shows it and fades a flash
 * out; SetUpOver starts the closing animation and flashes it up again. That animation calls back
 * into PlayExplosion and Stop, and Stop ends the dash and hides the aura, ready for the next one.
 */
#include "gameplay/effects/SpeedUpAuraControler.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/effects/ExplosionManager.h"

REGISTER_COMPONENT(SpeedUpAuraControler, FIELDS(explosion, renderers), ACTIONS(PlayExplosion, Stop));

namespace {
constexpr float kFlashInTime = 0.2f;
constexpr float kFlashOutTime = 0.1f;
constexpr float kExplosionHeight = 2;
}  // namespace

void SpeedUpAuraControler::Validate() const {
    const Animator* animator = Get<Animator>();
    if (!animator) throw std::invalid_argument("the aura needs an animator");
    // The dash waits for Stop, so an "over" animation that lacked the call would leave the ship
    // dashing.
    Animator_Extension::RequireCalls(*animator, "over", {"PlayExplosion", "Stop"});
}

void SpeedUpAuraControler::SetUpActive() {
    // Ignored while the closing animation runs. A shown aura is still in the state none, so a
    // repeated call restarts its flash.
    if (state != State::none) return;
    Reset();
    SetActive(true);
    Flash(1, 0, kFlashInTime);
}

void SpeedUpAuraControler::SetUpOver() {
    // A second call would repeat the sound and the trigger.
    if (state == State::over) return;
    state = State::over;
    AudioManager::PlaySound(BattleSounds().explosion);
    Require<Animator>().SetTrigger("over");
    Flash(0, 1, kFlashOutTime);
}

void SpeedUpAuraControler::PlayExplosion() {
    if (ExplosionManager* explosions = ExplosionManager::GetInstance()) {
        explosions->CreateExplosion(explosion, Position() + kUp * kExplosionHeight);
    }
}

void SpeedUpAuraControler::Stop() {
    if (PcPlayerControler* ship = PcPlayerManager::CurrentShip()) {
        ShipDashes& dashes = ship->dashes();
        // At most one dash is ended for each call, and the speed-up item is tested first.
        if (dashes.isUsingSpeedUpItem()) {
            dashes.StopUsingSpeedUpItem();
        } else if (dashes.isUsingSuperHyperDash()) {
            dashes.StopUsingSuperHyPerDash();
        }
    }
    // Runs even when there is no ship, so the aura is hidden in any case.
    Reset();
}

void SpeedUpAuraControler::Reset() {
    state = State::none;
    SetActive(false);
}

void SpeedUpAuraControler::SetFlashAmount(float amount) {
    for (const auto& renderer : renderers) renderer->flashAmount = amount;
}

void SpeedUpAuraControler::Flash(float from, float to, float seconds) {
    // Ends a flash still under way, which would otherwise write the same amount as the new one.
    Tween::StopAll(Object());
    SetFlashAmount(from);
    Tween::Value(Object(), from, to, seconds, {this, &SpeedUpAuraControler::SetFlashAmount});
}
