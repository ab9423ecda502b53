// The relays that sit on an enemy's hit shape and pass its contacts on. All of them take the player's weapons; the
// kinds differ in what else they heed: the dash aura, survivors and the bottom wall. What an enemy does to the ship is
// the ship's business.
#pragma once

#include "engine/scene/Component.h"

class EnemyControler;

class EnemyCheckCollider : public Component {
    COMPONENT(EnemyCheckCollider, Component)

public:
    void OnContact(Shape& other) final;
    void OnParticleContact(ParticleEmitter& emitter, Vec3 point) final;

protected:
    virtual EnemyControler& Enemy() const = 0;
    virtual void OnOtherContact(Shape& /*other*/) {}
};

class MonsterCheckCollider : public EnemyCheckCollider {
    COMPONENT(MonsterCheckCollider, EnemyCheckCollider)

    EnemyControler& Enemy() const override { return *monsterController; }
    void OnOtherContact(Shape& other) override;

    Handle<EnemyControler> monsterController;
};

class ObstacleCheckCollider : public EnemyCheckCollider {
    COMPONENT(ObstacleCheckCollider, EnemyCheckCollider)

    EnemyControler& Enemy() const override { return *obstacleController; }
    void OnOtherContact(Shape& other) override;

    Handle<EnemyControler> obstacleController;
};

class MiniBossCheckCollider : public EnemyCheckCollider {
    COMPONENT(MiniBossCheckCollider, EnemyCheckCollider)

    EnemyControler& Enemy() const override { return *miniBossController; }
    void OnOtherContact(Shape& other) override;

    Handle<EnemyControler> miniBossController;
};

class Boss00CheckCollider : public EnemyCheckCollider {
    COMPONENT(Boss00CheckCollider, EnemyCheckCollider)

    EnemyControler& Enemy() const override { return *bossControler; }

    Handle<EnemyControler> bossControler;
};
