// Sets off the battle's explosions, from the pool "Explosions". Unlike an effect an explosion hurts: enemies and
// meteors treat its shape, tagged "Explosion", like a bullet.
#pragma once

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

class BulletInfo;
class ExplosionControler;
class Zorv_IBulletInfo;

class ExplosionManager : public Component, public Singleton<ExplosionManager> {
    COMPONENT(ExplosionManager, Component)

public:
    // Null outside a battle.
    static ExplosionManager* GetInstance() { return Instance(); }

    // The explosion deals the damage of `cause`, with its critical roll, or else its template's. With no sound it
    // plays the standard one. An empty template does nothing.
    void CreateExplosion(Template explosion, Vec3 position, float speed = 0, const BulletInfo* cause = nullptr,
                         AudioClip sound = {}, SceneObject* parent = nullptr);
    // The particle gun framework has no explosions.
    ExplosionControler* CreateExplosion(Template, Vec3, const Zorv_IBulletInfo&, SceneObject*) { return nullptr; }

    void OnWake() override { RegisterInstance(); }
};
