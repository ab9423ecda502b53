/*
 * Finds a target on demand and can also hold on to one. FindTarget chooses between the ship and
 * the nearest enemy, and the KeepLock routine uses the same search to fill targetLocked, then
 * checks each frame that the target is still in view. Whether that routine runs is what tells that
 * a lock is kept, so asking for the lock twice starts it once.
 */
#include "combat/guns/FindTargetController.h"

#include <limits>

#include "combat/enemies/EnemyContainer.h"
#include "combat/enemies/EnemyControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(FindTargetController, FIELDS(targetType, lockTargetOnAwake));

namespace {

const Vec2 kLockedTargetBox{2, 2};

bool IsOnField(const EnemyControler& enemy) {
    const BodyCharInfo& box = enemy.bodyCharInfo;
    // The box is centred on an offset from the enemy's position, so the test follows the visible
    // body and not the object's origin.
    return enemy.IsActive() && !StaticObj::IsOutOfCamera(enemy.Position() + Vec3(box.centerPos, 0), box.sizeOnCamera);
}

}  // namespace

void FindTargetController::OnStart() {
    if (lockTargetOnAwake) SetUpAutoLockTarget();
}

SceneObject* FindTargetController::FindTarget() const {
    return targetType == TargetType::enemy ? FindEnemy() : FindPlayer();
}

SceneObject* FindTargetController::FindPlayer() const {
    PcPlayerManager* team = PcPlayerManager::GetInstance();
    return team ? team->GetCurrentShip() : nullptr;
}

SceneObject* FindTargetController::FindEnemy() const {
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    if (!battle || !battle->enemyContainer) return nullptr;
    auto& enemies = battle->enemyContainer->listEnemies;
    // Removes the entries of enemies that are gone, since the loop below dereferences each one.
    // This edits the battle's shared list, although the method is const.
    std::erase(enemies, nullptr);

    SceneObject* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::max();
    for (const EnemyControler* enemy : enemies) {
        const float distance = glm::distance(Position(), enemy->Position());
        // The distance is compared first, so the camera test runs only for an enemy that would
        // become the nearest. At equal distances the earlier one in the list stays.
        if (distance >= leastDistance || !IsOnField(*enemy)) continue;
        nearest = &enemy->Object();
        leastDistance = distance;
    }
    return nearest;
}

void FindTargetController::SetUpAutoLockTarget() {
    if (!HasLockedTarget()) lockTargetAction = StartRoutine(KeepLock());
}

Routine FindTargetController::KeepLock() {
    while (true) {
        // Waiting comes first, so the first search happens a frame after the lock is asked for. A
        // target that leaves the view is likewise replaced a frame later at the earliest, and
        // targetLocked is empty in between.
        co_await NextFrame();
        if (!targetLocked) {
            targetLocked = FindTarget();
        } else if (StaticObj::IsOutOfCamera(targetLocked->Position(), kLockedTargetBox)) {
            targetLocked = nullptr;
        }
    }
}
