// Shows the battle's one-shot visual effects (shots, hits, deaths, pick-ups), from the pool "Effects".
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Template.h"

class ShakeController;

class EffectManager : public Component, public Singleton<EffectManager> {
    COMPONENT(EffectManager, Component)

public:
    // Null outside a battle.
    static EffectManager* GetInstance() { return Instance(); }

    // The effect sticks to `objFollow`. Without one it drifts to the destination's z, or stands if the speed is 0.
    // An empty template shows nothing.
    void CreateEffect(Template effect, Vec3 position, SceneObject* objFollow = nullptr, float speed = 0,
                      Vec3 destination = Vec3{0});
    // A boss's death burst: shake, sound, and the effect somewhere within `spread` of the offset position in x and y.
    void ShowEffectDie(Template effect, Vec3 basePosition, Vec2 offset, Vec2 spread);

    void OnWake() override { RegisterInstance(); }
    void OnStart() override;

private:
    Handle<ShakeController> shakeCameraController;
};
