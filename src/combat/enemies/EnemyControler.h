// The base of every enemy: hit points and score by level, the taking of a hit, death with its payouts, and the way back
// to the pool. A wave calls Install and Run; the EnemyCheckCollider on the body passes hits on. One object lives many
// lives, and ResetData clears each.
#pragma once

#include <vector>

#include "combat/characters/ICharacterController.h"
#include "combat/enemies/BodyCharInfo.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "gameplay/waves/IWaveController.h"

class Animator;
class BulletInfo;
class BulletParticleInfo;
class GunControler;
class HealthBarController;
class HitFlash;
struct ItemTypeDrop;
struct RandomValue;

class EnemyControler : public ICharacterController, public IWaveController {
    COMPONENT(EnemyControler, ICharacterController)

public:
    enum class State { none, move, die };
    enum class SubState { none, hit };

    EnemyControler();
    ~EnemyControler() override;

    void Install(int newHpLevel, int newAtkLevel) override;
    void Validate() const override;
    void Run() override {}
    std::string_view PoolName() const override;

    // By a bullet, missile, explosion or aura: the shape is a direct child of what carries the BulletInfo.
    virtual void SetUpHit(Shape& other);
    // By a particle, which hurts even before the enemy is on the field.
    virtual void SetUpHit(BulletParticleInfo& bulletInfo, Vec3 posOfHit);
    // The death effect drifts at the field's speed if `moveEffectDie` is set, and else at a third of it.
    virtual void SetUpDie(bool moveEffectDie);
    // Ends this life with no payout: reports to the wave and returns to the pool.
    virtual void DestroyEnemy();
    virtual void ResetData();

    void OnWake() override;
    void OnSpawned() override;
    void OnDespawned() override;

    State state = State::none;
    SubState subState = SubState::none;
    float percentIncreaseHpPerLevel = 0;
    int baseScoreBonus = 0;
    float percentIncreaseScoreBonusPerLevel = 0;
    int scoreBonus = 0;  // Of this life.
    int expBonus = 0;
    BodyCharInfo bodyCharInfo;
    Handle<SceneObject> body;  // The child with the hit shape.
    std::vector<ItemTypeDrop> itemTypeDrop;
    int minItemDrop = 0;
    int maxItemDrop = 0;  // Excluded.
    Template hpBarTemplate;
    Handle<SceneObject> hpBarPlaceHolder;
    Handle<HealthBarController> healthBarController;
    int hpLevel = 1;
    int atkLevel = 1;
    Handle<Shape> collider;
    Handle<Animator> animator;  // By default the body's.
    bool canBeDamaged = false;  // Turns on as the enemy reaches the field, and stays on.
    Template effDie;

protected:
    static constexpr float kBossStartAboveField = 20;

    virtual Routine CheckForCanBeDamaged();
    virtual Routine DoActionHit(float time);
    virtual void DropItem();
    virtual void AddScoreBonus();
    virtual void AddExpBonus();

    // From the drop table; the bounds are as for DrawDropCount.
    void DropItems(int min, int max);
    void ShowDeathEffect(Template effect, float height, bool moveEffectDie) const;
    void Explode(Template explosion, float speed) const;
    // Flings the enemy out of the way of a dashing ship, and then kills it.
    void KnockAside(const Shape& aura);
    void InstallGun(GunControler& gun, float speedBonusPerLevel) const;
    void PlaceAboveField(float distance);
    // To a point on the ground, slowing as it arrives.
    Tween MoveToRandomPoint(const RandomValue& rangeX, const RandomValue& rangeZ, float speed);

private:
    void CreateHealthBar();
    void BeginHit();
    void TakeHitOf(BulletInfo& bullet, Shape& other);
    void ShowHealth();
    void HideHealth();

    std::vector<ItemTypeDrop> save_itemTypeDrop;  // As designed, whatever a life does to the weights.
    Handle<HitFlash> hitFlash;
};
