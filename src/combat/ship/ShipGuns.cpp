/*
 * Looks after the ship's five guns, of which currentGun is the one in use, and the sub guns hung
 * on it. InstallGun arms all five from the ship's record and bonuses. A pick-up goes through
 * ChangeToGun, which stops the fire, swaps the gun, draws its passive skills and opens fire again;
 * the end of the dualGun timer brings the main gun back the same way. Guns are started by a
 * routine that waits out a pause, so stopping has to cancel that routine as well as silence the
 * guns.
 */
#include "combat/ship/ShipGuns.h"

#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "combat/ship/ShipDeeds.h"
#include "core/analytics/FirebaseInit.h"
#include "core/catalogues/DataAudioList.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/core/Random.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(ShipGuns, FIELDS(mainGun, riffleGun, tripleGun, laserGun, spreadGun));

namespace {

constexpr int kMaxLevelAddition = 5;
constexpr float kSubGunStagger = 0.3f;  // Seconds.

// The combined elements fire as normal.
BulletElement BulletElementOf(Zorv_IBulletElementInfo::Type type) {
    using Type = Zorv_IBulletElementInfo::Type;
    switch (type) {
        case Type::fire: return BulletElement::fire;
        case Type::ice: return BulletElement::ice;
        case Type::lightning: return BulletElement::lightning;
        case Type::dark: return BulletElement::dark;
        default: return BulletElement::normal;
    }
}

float RemoteSpeedMultiplier(std::string_view key) {
    const float multiplier = FirebaseInit::GetFloat(key);
    // Zero or less falls back to 1, since a speed multiplied by zero would be no speed at all.
    return multiplier > 0 ? multiplier : 1;
}

void TakeRemoteMultipliers(GunControler& gun) {
    using Key = FirebaseRemoteConfigKey;
    gun.remoteConfigAttackPowerMultiplier = FirebaseInit::GetFloat(Key::kAttackPowerMultiplider);
    gun.remoteConfigAttackSpeedMultiplier = RemoteSpeedMultiplier(Key::kAttackSpeedMultiplider);
    gun.remoteConfigBulletSpeedMultiplier = RemoteSpeedMultiplier(Key::kBulletSpeedMultiplider);
}

}  // namespace

// --- Installing

void ShipGuns::InstallGun() {
    currentGun = mainGun;
    guns = {mainGun, riffleGun, spreadGun, tripleGun, laserGun};
    // Guns not in use are prepared too, because ChangeToGun only installs the level and relies on
    // the damage, element and bonuses set here.
    for (GunControler* gun : guns) {
        TakeRemoteMultipliers(*gun);
        gun->elementOfBullet = BulletElementOf(Ship().shipDetail->bulletElement);
        gun->SetSfxShot(BattleSounds().playerAttack);
        Arm(*gun);
    }
    ApplyFireRate();
}

void ShipGuns::Arm(GunControler& gun) const {
    const std::vector<float>& powers = Ship().info().bulletPowers;
    // The shorter list sets the end: with 8 powers and 10 bullet levels, the last two levels keep
    // the damage they had.
    for (std::size_t i = 0; i < std::min(powers.size(), gun.bulletLevelInfo.size()); ++i) {
        gun.bulletLevelInfo[i].damage = powers[i];
    }
    // The bonuses follow the loop, which overwrites the damage and would wipe out a bonus applied
    // before it.
    Ship().parameterBonus.ApplyTo(gun);
    gun.Install(BulletLevel());
    // A gun that already has a range keeps it.
    if (gun.CurrentRangeShot() <= 0) gun.SetCurrentRangeShot(PcPlayerManager::DefaultRangeOf(Object()));
}

int ShipGuns::BulletLevel() const { return Ship().shipDetail->bulletLevel + temporaryGunLevelAddition; }

void ShipGuns::ApplyFireRate() {
    const int level = Ship().shipDetail->attackSpeedLevel + temporaryfireRateLevelAddition;
    // Levels count from 1: level 3 reads attackSpeeds[2], and a speed of 4 gives a delay of 0.25
    // seconds. A level outside the list makes at() throw. Sub guns are not in this list and keep
    // their own delay.
    for (GunControler* gun : guns) gun->timeDelayBetweenShots = 1 / Ship().info().attackSpeeds.at(level - 1);
}

// --- Firing

void ShipGuns::StartShot() {
    isPaused = false;
    OpenFire();
}

void ShipGuns::OpenFire() {
    // A gun picked up during a hyper dash is fitted but stays silent here; the start after the
    // fly-in sets it off.
    if (Ship().IsDead() || Ship().dashes().isUsingSpeedUpItem()) return;
    // A start still under way is dropped, or two routines would both be starting guns.
    gunStarts.Stop();
    gunStarts = StartRoutine(StartGuns());
}

// A gun fires as it starts, so one that is fitted during a pause waits for its end.
Routine ShipGuns::StartGuns() {
    while (isPaused) co_await NextFrame();
    currentGun->SetUpShot();
    // The loop walks a copy because subGuns may be replaced while the routine waits. Without a
    // pause, the sub guns join 0.3, 0.6 and so on seconds after the current gun.
    for (const Handle<GunControler>& gun : std::vector(subGuns)) {
        co_await Seconds(kSubGunStagger);
        while (isPaused) co_await NextFrame();
        gun->SetUpShot();
    }
}

void ShipGuns::StopShot() {
    // Pending starts are cancelled first, or a sub gun still waiting its turn would open fire
    // after the stop.
    gunStarts.Stop();
    currentGun->SetUpStopShot();
    for (GunControler* gun : subGuns) gun->SetUpStopShot();
}

void ShipGuns::PauseShot() {
    // The flag holds back the guns that StartGuns has not reached yet; the calls below pause the
    // others.
    isPaused = true;
    currentGun->PauseShot();
    for (GunControler* gun : subGuns) gun->PauseShot();
}

void ShipGuns::ResumeShot() {
    isPaused = false;
    currentGun->ResumeShot();
    for (GunControler* gun : subGuns) gun->ResumeShot();
}

// --- Pick-up guns

void ShipGuns::OnCollectRiffleGun(GunRarity rarity) { FitPickUpGun(*riffleGun, rarity); }

void ShipGuns::OnCollectLaserGun(GunRarity rarity) { FitPickUpGun(*laserGun, rarity); }

void ShipGuns::OnCollectSpreadGun(GunRarity rarity) { FitPickUpGun(*spreadGun, rarity); }

void ShipGuns::OnCollectTripleGun(GunRarity rarity) { FitPickUpGun(*tripleGun, rarity); }

float ShipGuns::timeUseDualGun() const {
    const CharactorParameterBonus& bonus = Ship().parameterBonus;
    return PowerDuration(Ship().info().basicTimeUseDualGun, bonus.timeBonusUseDualGun,
                         bonus.percentTimeBonusUseDualGun);
}

void ShipGuns::FitPickUpGun(GunControler& gun, GunRarity rarity) {
    // The rarity is stored before the swap, because ChangeToGun draws the new gun's skills from
    // it.
    gunRarity = rarity;
    ChangeToGun(gun);
    WaitAndResetToMainGun();
}

void ShipGuns::WaitAndResetToMainGun() {
    dualGun.StartOrProlong(*this, timeUseDualGun(), {this, &ShipGuns::ResetToMainGun});
    CountDeed(ShipDeed::DualShot);
}

void ShipGuns::ResetToMainGun() {
    dualGun.Stop();
    gunRarity = GunRarity::Normal;
    ChangeToGun(*mainGun);
}

void ShipGuns::ChangeToGun(GunControler& gun) {
    // StopShot acts on currentGun and subGuns, so it has to run before either changes.
    StopShot();
    currentGun->SetActive(false);
    currentGun = &gun;
    gun.SetActive(true);
    InstallLevelAndPassiveSkillMainGun();
    // This is not StartShot, which would clear isPaused: a gun picked up during a super hyper dash
    // has to wait for the dash to end.
    OpenFire();
}

void ShipGuns::InstallLevelAndPassiveSkillMainGun() {
    // The sub guns of the previous fitting go back first, so they do not pile up from one pick-up
    // to the next.
    for (GunControler* gun : std::exchange(subGuns, {})) Despawn(gun->Object());
    GeneratePassiveSkills(gunRarity);
    currentGun->Install(BulletLevel());
    currentGun->ApplyPassiveSkill(gunPassiveSkills);
    for (const GunPassiveSkillInfo& skill : gunPassiveSkills) {
        if (skill.gunTemplate) AddSubGun(skill.gunTemplate);
    }
}

void ShipGuns::GeneratePassiveSkills(GunRarity rarity) {
    gunPassiveSkills.clear();
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    if (!battle || battle->poolGunPassiveSkillInfos.empty()) return;
    const std::vector<GunPassiveSkillInfo>& pool = battle->poolGunPassiveSkillInfos;
    // The rarity's number is the number of draws. A value of 2 draws twice from the whole pool, so
    // the same skill can come up both times.
    for (int drawn = 0; drawn < static_cast<int>(rarity); ++drawn) {
        gunPassiveSkills.push_back(pool[Random::Range(0, static_cast<int>(pool.size()))]);
    }
}

void ShipGuns::AddSubGun(Template gunTemplate) {
    SceneObject& mount = currentGun->Object();
    SceneObject& object =
        Pools::Get(Constant::poolNameGun).Spawn(gunTemplate, mount.Position(), mount.Rotation(), &mount);
    GunControler& gun = object.Require<GunControler>();
    // A sub gun is not among the five that InstallGun arms, so it gets its powers, bonuses and
    // range here.
    Arm(gun);
    subGuns.push_back(&gun);
}

// --- Upgrades

void ShipGuns::OnCollectLevelUpItem() {
    // A ship whose record says level 3 gets to 8 at most this way. Only the gun in use is
    // installed again, as the others take the new level when they are fitted.
    if (temporaryGunLevelAddition >= kMaxLevelAddition) return;
    ++temporaryGunLevelAddition;
    currentGun->Install(BulletLevel());
}

void ShipGuns::OnCollectFireRateUpItem() {
    const int level = Ship().shipDetail->attackSpeedLevel + temporaryfireRateLevelAddition;
    // This keeps the lookup in ApplyFireRate within the list. With 10 speeds and a recorded level
    // of 8, two items raise it to 10 and a third is refused.
    if (level >= std::ssize(Ship().info().attackSpeeds)) return;
    ++temporaryfireRateLevelAddition;
    ApplyFireRate();
}
