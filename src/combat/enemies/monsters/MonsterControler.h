// A wave monster: walks down its lane a little faster than the field scrolls, until it is shot, flung aside by a dash
// or reaches the bottom wall.
#pragma once

#include <boost/describe/enum.hpp>

#include "combat/enemies/EnemyControler.h"
#include "gameplay/field/FieldDrift.h"

class GamePlayManager;

class MonsterControler : public EnemyControler {
    COMPONENT(MonsterControler, EnemyControler)

public:
    // Only `treasure` and `monsterSpecial`, the bomb, are told apart: their deaths are counted.
    // clang-format off
    enum class IDMonster {
        none, monsterLv01, monsterLv02, monsterLv03, monsterLv04, monsterLv05, monsterLv06, monsterLv07, monsterLv08,
        monsterLv09, monsterLv10, monsterLv11, monsterLv12, monsterLv13, monsterLv14, monsterLv15, monsterSpecial,
        treasure, miniMonster00, miniMonster01, superArmoredMonster
    };
    BOOST_DESCRIBE_NESTED_ENUM(IDMonster,
        none, monsterLv01, monsterLv02, monsterLv03, monsterLv04, monsterLv05, monsterLv06, monsterLv07, monsterLv08,
        monsterLv09, monsterLv10, monsterLv11, monsterLv12, monsterLv13, monsterLv14, monsterLv15, monsterSpecial,
        treasure, miniMonster00, miniMonster01, superArmoredMonster)
    // clang-format on

    // An unarmoured monster takes its base hit points from the battle's mode, so its file may not give them. The
    // remote monster_scale resizes every monster in proportion to the scale of its template.
    void Install(int newHpLevel, int newAtkLevel) override;
    const char* WhyNotWritten(std::string_view field) const override;
    void OnWake() override;
    void Run() override;
    std::string_view PoolName() const override;
    using EnemyControler::SetUpHit;
    void SetUpHit(Shape& other) override;
    void SetUpDie(bool moveEffectDie) override;
    void ResetData() override;
    // Starts its animation over.
    void ResetAnimator();

    // Units a second down the field.
    float speed() const { return drift.Speed(); }

    IDMonster id = IDMonster::none;
    Template explosionTemplate;
    Handle<SceneObject> shadow;
    float baseMoveSpeed = 1;  // On top of the field's.
    float percentIncreaseMoveSpeedPerLevel = 0;
    Template bodyExplosion;

protected:
    virtual void SetUpMove();
    Routine DoActionHit(float time) override;

private:
    void ThrowBodyPieces() const;
    void CountInProfile() const;
    void CountInBattle(GamePlayManager& battle) const;

    FieldDrift drift;
    Vec3 authoredScale{1};  // Its template's, which it wakes with.
};
