/*
 * Turns a gun's level, bonuses and multipliers into timed volleys of pooled bullets. Install
 * copies the level's values into the gun, and SetUpShot starts the Shot routine, which waits until
 * the gun is ready, runs the variant's FireVolley and then sleeps for VolleyDelay. Variants can
 * aim with the target methods and fire through the spawn methods, which hand each bullet the gun's
 * current values. `state` tells whether the gun is firing at all, `isShooting` whether it is
 * paused.
 */
#include "combat/guns/GunControler.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "combat/bullets/HitEffects.h"
#include "combat/guns/FindTargetController.h"
#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/core/Random.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunControler, FIELDS(weaponAttackPower, weaponAttackSpeed, bulletLevelInfo, bulletFlyingSpeed,
                                        bulletFlyingRange, bulletQuantityPerShot, numShotLoop, timeDelayBetweenShots,
                                        canPenetrated, sfxShot, slowRatio));

void GunControler::Validate() const {
    if (bulletFlyingSpeed <= 0 || weaponAttackSpeed <= 0) {
        throw std::invalid_argument("bulletFlyingSpeed and weaponAttackSpeed must be above 0");
    }
}

void GunControler::OnWake() { findTargetController = Get<FindTargetController>(); }

// --- Levels and bonuses

void GunControler::Install(int newLevelOfBullet) {
    // A level that is not accepted leaves the gun with its former bullet and damage.
    if (!AcceptsLevel(newLevelOfBullet, bulletLevelInfo.Count())) return;
    levelOfBullet = newLevelOfBullet;
    bulletPrefab = CurrentBulletPrefab();
    const BulletType& level = bulletLevelInfo.AtLevel(levelOfBullet);
    // weaponAttackPower is a percentage: a level damage of 40 at 150 percent gives 60, before the
    // remote multiplier.
    damageBasicOfBullet = remoteConfigAttackPowerMultiplier * (level.damage * (weaponAttackPower / 100));
    basicCriticalChanceOfBullet = level.criticalChance;
    basicArmorPierceDamageOfBullet = level.armorPierceDamage;
}

void GunControler::TakeParameters(const Zorv_DefaultParameterInfo& parameters, int lvBullet) {
    if (!bulletLevelInfo.Has(lvBullet)) return;
    // This changes only the table. The damage the gun uses was copied by Install, so a change to
    // the current level shows after the next Install.
    bulletLevelInfo.AtLevel(lvBullet).TakeDamageValues(parameters, lvBullet);
    // The rate is turned into a delay: 4 a second gives 0.25 seconds. A rate of 0 or less keeps
    // the old delay, which also avoids a division by zero.
    if (const float rate = parameters.GetAtkSppedAtLevel(lvBullet); rate > 0) timeDelayBetweenShots = 1 / rate;
}

void GunControler::ApplyPassiveSkill(std::span<const GunPassiveSkillInfo> skills) {
    // Summed from zero and then put in place of the old bonus, so applying the same skills again
    // does not stack them. Two damage skills of 10 give 20 percent.
    BonusFromPassiveSkill bonus;
    for (const GunPassiveSkillInfo& skill : skills) {
        switch (skill.id) {
            case GunPassiveSkillId::IncreasePercentDamage: bonus.percentDamageBonus += skill.value; break;
            case GunPassiveSkillId::IncreasePercentAttackSpeed: bonus.percentAttackSpeedBonus += skill.value; break;
            case GunPassiveSkillId::IncreaseArmorPieceDamage: bonus.armorPierceDamageBonus += skill.value; break;
            default: break;  // The ship turns the others into guns of their own.
        }
    }
    bonusFromPassiveSkill = bonus;
}

void GunControler::SetSfxShot(AudioClip clip) { sfxShot = clip; }

Template GunControler::CurrentBulletPrefab() const {
    return bulletLevelInfo.AtLevel(levelOfBullet).bulletElementSprite.For(elementOfBullet);
}

Template GunControler::effShot() const { return bulletLevelInfo.AtLevel(levelOfBullet).effShot.For(elementOfBullet); }

// --- Starting and stopping

void GunControler::SetUpShot(Ease easeType) {
    // The old routine has to end first, or two would fire side by side and share one count.
    shotAction.Stop();
    state = State::shot;
    isShooting = true;
    countTimeShot = 0;
    shotAction = StartRoutine(Shot(easeType));
}

void GunControler::SetUpStopShot() {
    // Shot also calls this when it reaches its limit. On a gun that is not firing it does nothing.
    if (state != State::shot) return;
    state = State::none;
    isShooting = false;
    StopRoutines();
}

void GunControler::PauseShot() {
    if (state == State::shot) isShooting = false;
}

void GunControler::ResumeShot() {
    if (state == State::shot) isShooting = true;
}

void GunControler::Reset() {
    state = State::none;
    // Lifts a pause but starts nothing; that takes SetUpShot. The shot's sound is cleared and has
    // to be given again, while level and bonuses stay.
    isShooting = true;
    timeDelayToShotMultiplier = 1;
    sfxShot = {};
    StopRoutines();
}

// --- Firing

Routine GunControler::Shot(Ease easeType) {
    while (!HasFiredItsLimit()) {
        // Readiness is asked only while the gun is not paused. A paused gun skips this wait and
        // the volley but still sleeps for the delay below, which keeps its rhythm.
        if (isShooting && !IsReadyToFire()) {
            co_await NextFrame();
            continue;
        }
        if (isShooting) {
            co_await FireVolley(easeType);
            // Only a gun with a limit counts. With numShotLoop at 3 the count goes 1, 2, 3 and the
            // loop ends; at 0 not even one volley is fired.
            if (numShotLoop >= 0) ++countTimeShot;
        }
        // Checked again so that the gun stops right after its last volley, without another delay.
        if (!HasFiredItsLimit()) co_await Seconds(VolleyDelay());
    }
    SetUpStopShot();
}

Routine GunControler::FireVolley(Ease) { co_return; }

float GunControler::VolleyDelay() const {
    const float percent = bonusFromPassiveSkill.percentAttackSpeedBonus + bonusFromOwner.percentAttackSpeedBonus;
    // The bonuses add up and then divide the delay: 1 second with 20 and 30 percent becomes 1 /
    // 1.5, about 0.67 seconds. timeDelayToShotMultiplier works the other way, so 2 doubles the
    // wait.
    return timeDelayBetweenShots * timeDelayToShotMultiplier / (1 + percent / 100) / remoteConfigAttackSpeedMultiplier;
}

void GunControler::AnnounceShot(int bulletCount) {
    // With no bullets there is neither sound nor muzzle effect.
    if (bulletCount <= 0) return;
    if (sfxShot) AudioManager::PlaySound(sfxShot);
    ShowMuzzleEffect();
}

void GunControler::ShowMuzzleEffect() const { ShowMovingEffect(effShot(), Position(), &Object(), 0); }

SceneObject* GunControler::LockTarget() {
    if (const FindTargetController* finder = findTargetController) {
        // While a lock is kept, its target is taken even if it is empty at the moment; there is no
        // fresh search to fill the gap. Without a finder, targetLocked stays as it was last set.
        targetLocked = finder->HasLockedTarget() ? finder->TargetLocked() : finder->FindTarget();
    }
    return targetLocked;
}

void GunControler::PointAtTarget() {
    if (const SceneObject* target = LockTarget()) Object().SetRotation(LookTowards(target->Position() - Position()));
}

void GunControler::SteerAtTarget() {
    const SceneObject* target = LockTarget();
    if (target) Object().SetRotation(HeadingRotation(HeadingTo(Position(), target->Position())));
}

float GunControler::BulletSpeed() const {
    return bulletFlyingSpeed * (1 + additionalSpeed) * remoteConfigBulletSpeedMultiplier;
}

Vec3 GunControler::PlaceInRow(int index, int count) const {
    const BulletControler* bullet = bulletPrefab.Get<BulletControler>();
    const Vec2 size = bullet ? bullet->GetSize() : Vec2(0);
    // Centres the row on the gun: bullets 2 wide start at -2, 0 and 2 for a count of 3, and at -1
    // and 1 for a count of 2. A bullet without a BulletControler counts as having no size, so all
    // would start at the gun.
    const float across = size.x * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
    return Position() + Object().Rotation() * Vec3(across, 0, size.y / 2);
}

BulletControler& GunControler::SpawnBullet(Vec3 start, Quat rotation, Vec3 destination, float speed) const {
    SceneObject& object = Pools::Get(Constant::poolNameBullets).Spawn(bulletPrefab, start, rotation, parentOfBullet);
    // The bullet template has to carry a BulletControler. The caller still has to set the bullet
    // moving.
    BulletControler& bullet = object.Require<BulletControler>();
    bullet.Install(elementOfBullet, speed, currentDamage(), currentArmorPierceDamage(), currentCriticalChance(),
                   slowRatio, canPenetrated, destination, 0);
    return bullet;
}

BulletControler& GunControler::SpawnLevelBullet(Vec3 start, Quat direction, float speed) const {
    return SpawnBullet(start, direction, AheadOf(start, direction, bulletFlyingRange), speed);
}

void GunControler::FireScattered(Vec3 start, float cone, Ease easeType) const {
    // `cone` is the full angle, so 30 lets a bullet stray up to 15 degrees to either side.
    const float stray = Random::Range(-cone / 2, cone / 2);
    const Quat direction = Object().Rotation() * FromEuler(0, Object().Euler().y + stray, 0);
    // Unlike the spawn methods, this one sets its bullet flying at once.
    SpawnBullet(start, direction, start + direction * kForward * bulletFlyingRange, BulletSpeed()).SetUpMove(easeType);
}
