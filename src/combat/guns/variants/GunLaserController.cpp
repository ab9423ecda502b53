#include "combat/guns/variants/GunLaserController.h"

#include "combat/bullets/LaserBulletController.h"
#include "combat/enemies/EnemyControler.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(GunLaserController);

namespace {

constexpr float kBeamSeconds = 0.4f;

}  // namespace

bool GunLaserController::IsReadyToFire() {
    const SceneObject* target = LockTarget();
    if (!target) return false;
    const EnemyControler* enemy = target->Get<EnemyControler>();
    return !enemy || enemy->canBeDamaged;
}

Routine GunLaserController::FireVolley(Ease) {
    if (effShot()) {
        if (GamePlayManager::GetInstance()) AudioManager::PlaySound(BattleSounds().gunLaserShot);
        ShowMuzzleEffect();
    }
    BulletControler& bullet = SpawnBullet(Position(), kNoRotation, Vec3(0), BulletSpeed());
    bullet.Require<LaserBulletController>().SetUpFire(Position(), *targetLocked, kBeamSeconds);
    co_return;
}
