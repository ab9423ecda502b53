// A bullet of the pool "Bullets". Its gun installs it and starts one of three flights: straight, homing, or out to a
// first point and on from there. It returns to the pool when the flight ends, or when what it hits removes it.
#pragma once

#include "combat/bullets/BulletInfo.h"
#include "engine/tween/Easing.h"

class BulletLook;

class BulletControler : public Component {
    COMPONENT(BulletControler, Component)

public:
    enum class StyleMove { normal, follow };
    enum class State { none, move, moveToFirstPointAndShot };

    // Once for each spawn.
    void Install(BulletElement element, float sp, float damage, float armorPierceDamage, float criticalChance,
                 float slowRatio, bool penetration, Vec3 des, float sizeOfBulletIncrease);

    // Straight to `destination`, even beyond the field.
    void SetUpMove(Ease easeType);
    // Homes on the target while that is active, and then flies on until it has left the field.
    void SetUpFollow(SceneObject* target);
    // Flies to a point of the field (x, z), turns there for a while and shoots on: at the target if `orientate` is set
    // and it is alive, or else to `destination`.
    void SetUpMoveToFirstPointAndShot(Vec2 firstPoint, float timeDelayToShot, float rangeShot, bool orientate,
                                      SceneObject* target, Ease typeMoveToFirstPoint, Ease typeToShot);

    Vec2 GetSize() const { return size; }
    void DestroyBullet();
    virtual void ResetData();

    void OnWake() override;
    void OnDespawned() override { ResetData(); }
    void OnParticleContact(ParticleEmitter& emitter, Vec3 point) override;

    Handle<SceneObject> body;  // The child with the shape and the picture.
    Vec2 size{1};              // Guns space a row by its width.

    StyleMove styleMove = StyleMove::normal;
    State state = State::none;
    Vec3 destination{0};
    float speed = 0;
    float timeToMove = 0;
    bool isInstalled = false;
    Handle<SceneObject> targetLocked;
    float zAngle = 0;  // The heading it steers for; see FieldSteering.h.
    Handle<BulletInfo> info;

protected:
    // At the end of a straight flight.
    virtual void OnArrived() { DestroyBullet(); }
    // Sets `zAngle` towards the target while there is one.
    void AimAtTarget();
    // One fixed step's turn towards `zAngle`.
    void TurnToHeading(SceneObject& pointer, float degreesPerSecond) const;

private:
    Routine Follow();
    Routine MoveToFirstPointAndShot(Vec2 firstPoint, float timeDelayToShot, float rangeShot, Ease typeMoveToFirstPoint,
                                    Ease typeToShot);

    Handle<BulletLook> look;
};
