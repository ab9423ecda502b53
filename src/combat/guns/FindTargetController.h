// A gun's target finder, on the gun's object: the nearest enemy on the field, or the player's ship. It can hold a lock
// on a target until that dies or leaves the field.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class FindTargetController : public Component {
    COMPONENT(FindTargetController, Component)

public:
    enum class TargetType { player, enemy };
    BOOST_DESCRIBE_NESTED_ENUM(TargetType, player, enemy)

    SceneObject* FindTarget() const;
    SceneObject* FindEnemy() const;
    SceneObject* FindPlayer() const;

    void SetUpAutoLockTarget();
    void StopAutoLockTarget() { lockTargetAction.Stop(); }
    // Whether the lock is being kept; it may hold nothing at the moment.
    bool HasLockedTarget() const { return lockTargetAction.IsRunning(); }
    SceneObject* TargetLocked() const { return targetLocked; }

    void OnStart() override;

    TargetType targetType = TargetType::enemy;
    bool lockTargetOnAwake = false;

private:
    Routine KeepLock();

    Handle<SceneObject> targetLocked;
    RoutineHandle lockTargetAction;
};
