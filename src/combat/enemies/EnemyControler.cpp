/*
 * Carries an enemy through one pooled life after another. Spawning lists it in the battle's
 * container, and Install sets its hit points and score by level. Both SetUpHit overloads go
 * through BeginHit, take hit points and call SetUpDie once none are left. SetUpDie pays out and
 * ends in DestroyEnemy, which reports to the wave and despawns the object; OnDespawned then resets
 * it and takes it off the list. The managers of battle, effects and items may be absent, and the
 * steps that need them are then skipped.
 */
#include "combat/enemies/EnemyControler.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/BulletParticleInfo.h"
#include "combat/characters/HitFlash.h"
#include "combat/enemies/EnemyContainer.h"
#include "combat/enemies/EnemyRules.h"
#include "combat/enemies/HealthBarController.h"
#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/config/RandomValue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/effects/ScorePopupManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/DropRules.h"
#include "gameplay/items/ItemManager.h"
#include "gameplay/survivors/weapons/MissileControler.h"

REGISTER_COMPONENT(EnemyControler, FIELDS(percentIncreaseHpPerLevel, baseScoreBonus, percentIncreaseScoreBonusPerLevel,
                                          expBonus, bodyCharInfo, body, itemTypeDrop, minItemDrop, maxItemDrop,
                                          hpBarTemplate, hpBarPlaceHolder, animator, effDie));

namespace {

constexpr float kHitTime = 0.05f;
constexpr float kDeathHeight = 2;
constexpr float kPopupTime = 1;
constexpr float kKnockAsideTime = 0.2f;
constexpr int kHealthBarOrder = 100;

// Gives null when no battle exists, so an enemy can spawn and despawn outside one.
EnemyContainer* BattleEnemies() {
    GamePlayManager* battle = GamePlayManager::GetInstance();
    return battle ? battle->enemyContainer.get() : nullptr;
}

// Explosions and auras outlast their hits.
void RemoveCarrier(BulletInfo& carrier, const Shape& shape) {
    if (shape.HasTag(Constant::tagMissile)) {
        carrier.Require<MissileControler>().DestroyMissile();
    } else if (!shape.HasTag(Constant::tagExplosion) && !shape.HasTag(Constant::tagSpeedUpAura)) {
        carrier.Require<BulletControler>().DestroyBullet();
    }
}

}  // namespace

EnemyControler::EnemyControler() = default;
EnemyControler::~EnemyControler() = default;

std::string_view EnemyControler::PoolName() const { return Constant::poolNameMiniBoss; }

// --- Life

void EnemyControler::OnWake() {
    collider = body->Get<Shape>();
    if (!animator) animator = body->GetInChildren<Animator>();
    hitFlash = Object().GetInChildren<HitFlash>();
    if (hpBarTemplate) CreateHealthBar();
    // Copied before the first life, as ResetData puts this table back after each.
    save_itemTypeDrop = itemTypeDrop;
}

void EnemyControler::CreateHealthBar() {
    healthBarController = &hpBarTemplate.Make<HealthBarController>(&Object());
    healthBarController->SetSortingLayer("Enemy", kHealthBarOrder);
    SceneObject& hpBar = healthBarController->Object();
    // The fill grows from its left end, so the bar is moved left by half its width to centre it on
    // the placeholder: a width of 4 moves it by 2.
    hpBar.SetLocalPosition(hpBarPlaceHolder->LocalPosition() - kRight * (healthBarController->GetSize().x / 2));
    HideHealth();
}

void EnemyControler::OnSpawned() {
    if (EnemyContainer* enemies = BattleEnemies()) enemies->AddEnemy(this);
}

void EnemyControler::Validate() const {
    ICharacterController::Validate();
    DropRules::RequireUnweightedDiamonds(itemTypeDrop);
    // Its animation starts its guns, which would otherwise fire on for good.
    for (const Handle<GunControler>& gun : Object().GetAllInChildren<GunControler>()) {
        if (gun->numShotLoop < 1) throw std::invalid_argument("an enemy's gun needs a numShotLoop of 1 or more");
    }
}

void EnemyControler::Install(int newHpLevel, int newAtkLevel) {
    canBeDamaged = false;
    hpLevel = newHpLevel;
    atkLevel = newAtkLevel;
    // Must come before the bar's Install, which takes this value as its full mark.
    currentHp = ScaledByLevel(baseHp, percentIncreaseHpPerLevel, hpLevel);
    if (healthBarController) healthBarController->Install(currentHp);
    scoreBonus = ScoreAtLevel(baseScoreBonus, percentIncreaseScoreBonusPerLevel, hpLevel);
}

// Reads atkLevel, so the enemy's own Install has to come first.
void EnemyControler::InstallGun(GunControler& gun, float speedBonusPerLevel) const {
    gun.Install(1);
    gun.additionalSpeed = BulletSpeedBonus(speedBonusPerLevel, atkLevel);
    gun.SetSfxShot(BattleSounds().bossAttack);
}

void EnemyControler::PlaceAboveField(float distance) {
    SetPosition({Position().x, Position().y, StaticObj::FieldTop() + distance});
    collider->Teleported();
}

Tween EnemyControler::MoveToRandomPoint(const RandomValue& rangeX, const RandomValue& rangeZ, float speed) {
    const Vec3 target{rangeX.Draw(), 0, rangeZ.Draw()};
    // The time follows from the distance: 12 units at a speed of 4 take 3 s. The speed is thus an
    // average, as the easing starts faster and ends slower, and it must not be 0.
    return Tween::Move(Object(), target, glm::distance(Position(), target) / speed).With(Ease::OutSine);
}

// Neither Install nor Run starts this here. While canBeDamaged is off, bullets, missiles and auras
// still cause the sound, the flash and the health bar, but cost no hit points. The test uses the
// footprint's size without its centerPos.
Routine EnemyControler::CheckForCanBeDamaged() {
    if (canBeDamaged) co_return;
    co_await Until([this] { return !StaticObj::IsOutOfCamera(Position(), bodyCharInfo.sizeOnCamera); });
    canBeDamaged = true;
}

void EnemyControler::DestroyEnemy() {
    // The wave is told first, while the enemy still has this life's state; despawning leads to
    // ResetData.
    RaiseFinished();
    Despawn(Object());
}

void EnemyControler::OnDespawned() {
    ResetData();
    if (EnemyContainer* enemies = BattleEnemies()) enemies->RemoveEnemy(this);
}

// Undoes what a life may have changed, including the rotation and the disabled collider that
// KnockAside leaves behind. Hit points and levels stay as they are until the next Install.
void EnemyControler::ResetData() {
    state = State::none;
    subState = SubState::none;
    canBeDamaged = false;
    Object().SetRotation(kNoRotation);
    collider->SetEnabled(true);
    if (healthBarController) healthBarController->Reset();
    HideHealth();
    itemTypeDrop = save_itemTypeDrop;
}

// --- Hits

void EnemyControler::SetUpHit(Shape& other) {
    // A dying enemy takes no more hits, so its payouts are not made twice.
    if (state == State::die) return;
    BeginHit();
    const SceneObject* carrier = other.Object().Parent();
    // A shape whose parent is missing or has no BulletInfo causes only the sound and the flash.
    if (BulletInfo* bullet = carrier ? carrier->Get<BulletInfo>() : nullptr) TakeHitOf(*bullet, other);
    if (currentHp <= 0) SetUpDie(true);
}

// Plays the effects, takes the damage and only then spends the bullet, whose data the earlier
// steps still read.
void EnemyControler::TakeHitOf(BulletInfo& bullet, Shape& other) {
    const float scrollingSpeed = WaveManagerInfo::Current().scrollingSpeed();
    const bool isLaser = bullet.style == BulletInfo::BulletStyle::laser;
    bullet.AddEffectHit(isLaser || other.HasTag(Constant::tagExplosion) ? &Object() : nullptr, scrollingSpeed);

    // An exploding bullet costs no hit points by its own touch; it only sets off its explosion.
    if (bullet.style == BulletInfo::BulletStyle::canExplode) {
        bullet.AddEffectExplode(nullptr, scrollingSpeed);
    } else {
        if (canBeDamaged) {
            currentHp -= hasArmor ? bullet.GetArmorPierceDamage(element, &Object())
                                  : bullet.GetTotalDamage(element, &Object(), false);
        }
        // Outside the damage check, so the bar also appears for a hit that cost nothing.
        ShowHealth();
    }

    // Comes before the test of canPenetrated, so a laser loses its hit shape whatever that flag
    // says. Only the shape goes off: the bullet is not destroyed, and its beam can fade to the
    // end.
    if (isLaser) {
        other.SetActive(false);
    } else if (!bullet.canPenetrated) {
        RemoveCarrier(bullet, other);
    }
}

void EnemyControler::SetUpHit(BulletParticleInfo& bulletInfo, Vec3 posOfHit) {
    if (state == State::die) return;
    BeginHit();
    currentHp -= hasArmor ? bulletInfo.GetArmorPierceDamage(element, posOfHit)
                          : bulletInfo.GetTotalDamage(element, posOfHit, false);
    ShowHealth();
    if (currentHp <= 0) SetUpDie(true);
}

void EnemyControler::BeginHit() {
    AudioManager::PlaySound(BattleSounds().hit);
    if (hitFlash) hitFlash->Flash();
    // Only the hit that changes subState starts the routine. Hits that land within the 0.05 s do
    // not prolong it, and no second routine runs beside it.
    if (std::exchange(subState, SubState::hit) != SubState::hit) StartRoutine(DoActionHit(kHitTime));
}

// If KnockAside stops this routine midway, subState stays at hit until ResetData clears it.
Routine EnemyControler::DoActionHit(float time) {
    co_await Seconds(time);
    subState = SubState::none;
}

void EnemyControler::ShowHealth() {
    if (!healthBarController) return;
    healthBarController->SetActive(true);
    // The bar's Install does not redraw it, so until this call the fill may still have the width
    // of the last life.
    healthBarController->SetHealth(currentHp);
}

void EnemyControler::HideHealth() {
    if (healthBarController) healthBarController->SetActive(false);
}

void EnemyControler::KnockAside(const Shape& aura) {
    // State is not yet die during the fling, so it is the disabled collider that keeps further
    // hits from killing the enemy before it lands.
    collider->SetEnabled(false);
    HideHealth();
    // Old routines and tweens have to end before the new tweens start: they would pull against the
    // fling, and a later StopAll would end the fling itself.
    StopRoutines();
    Tween::StopAll(Object());
    AudioManager::PlaySound(BattleSounds().busImpact);

    // Mostly along Z, and sideways away from the aura. With the enemy at x 3, the aura at x 1 and
    // a draw of 1, (2, 1, 10) becomes about (0.2, 0.1, 0.98), so a throw of 2 units goes 0.4 aside
    // and nearly 2 along Z.
    const Vec3 direction = Normalized({Position().x - aura.Position().x, Random::Range(1, 3), 10});
    Vec3 landing = Position() + direction * Random::Range(1.0f, 3.0f);
    const float edge = StaticObj::gamePlayRect.width / 2;
    // Keeps the landing point within the field's width: for a width of 20, x stays between -10 and
    // 10.
    landing.x = std::clamp(landing.x, -edge, edge);
    const float pitch = Random::Range(45.0f, 90.0f);
    const float roll = direction.x > 0 ? Random::Range(-45.0f, 0.0f) : Random::Range(0.0f, 45.0f);

    Tween::Rotate(Object(), {pitch, 0, roll}, kKnockAsideTime);
    // Death waits for the landing, so the items and the effect appear there.
    Tween::Move(Object(), landing, kKnockAsideTime).With(Ease::OutQuart).Then({this, [this] { SetUpDie(false); }});
}

// --- Death

void EnemyControler::SetUpDie(bool moveEffectDie) {
    // Set before anything else, so that SetUpHit turns further hits away. DestroyEnemy comes last
    // because the payouts still need this life's position and drop table, which the reset
    // restores.
    state = State::die;
    DropItem();
    ShowDeathEffect(effDie, kDeathHeight, moveEffectDie);
    AddScoreBonus();
    AddExpBonus();
    DestroyEnemy();
}

void EnemyControler::ShowDeathEffect(Template effect, float height, bool moveEffectDie) const {
    EffectManager* effects = EffectManager::GetInstance();
    if (!effects) return;
    const WaveManagerInfo& field = WaveManagerInfo::Current();
    const float speed = field.scrollingSpeed() / (moveEffectDie ? 1 : 3);
    // Any nearer destination would carry the effect of a late kill back up the field, or end it unseen.
    effects->CreateEffect(effect, Position() + kUp * height, nullptr, speed, {0, 0, field.posYEndOfWave});
}

void EnemyControler::Explode(Template explosion, float speed) const {
    if (ExplosionManager* explosions = ExplosionManager::GetInstance()) {
        explosions->CreateExplosion(explosion, Position() + kUp * kDeathHeight, speed, nullptr, {}, nullptr);
    }
}

void EnemyControler::DropItem() { DropItems(minItemDrop, maxItemDrop); }

void EnemyControler::DropItems(int min, int max) {
    ItemManager* items = ItemManager::GetInstance();
    // An empty table drops nothing, whatever the bounds.
    if (items && !itemTypeDrop.empty()) items->CreateItems(itemTypeDrop, DrawDropCount(min, max), Position());
}

void EnemyControler::AddScoreBonus() {
    GamePlayManager* battle = GamePlayManager::GetInstance();
    PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    // Kills made during the speed-up item earn no score and show no popup. AddExpBonus has no such
    // test, so they still earn experience.
    if (!battle || !ship || ship->dashes().isUsingSpeedUpItem()) return;

    CollectionInfo& earned = battle->collectionInfo;
    const KillConditions conditions{
        .shipMultiplier = earned.shipScoreMultiplier,
        .finalDashBonus = ship->dashes().isUsingFinalDash() ? earned.percentScoreBonusWhenUsingFinalDash : 0,
        .isDoubleScore = ship->powerUps().isUsingDoubleScore(),
    };
    const KillReward reward = RewardForKill(scoreBonus, conditions);
    ScorePopupManager::CreatePopup(Position(), reward.popupText, kPopupTime);
    earned.killingScore += reward.score;
}

void EnemyControler::AddExpBonus() {
    GamePlayManager* battle = GamePlayManager::GetInstance();
    if (battle && PcPlayerManager::CurrentShip()) battle->collectionInfo.basicExp += expBonus;
}
