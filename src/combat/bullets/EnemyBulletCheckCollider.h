// On the body of an enemy's bullet: the hyper dash's aura sweeps the bullet away, and a survivor it touches dies.
#pragma once

#include "engine/scene/Component.h"

class BulletControler;

class EnemyBulletCheckCollider : public Component {
    COMPONENT(EnemyBulletCheckCollider, Component)

public:
    void OnContact(Shape& other) override;

private:
    Handle<BulletControler> bullet;
};
