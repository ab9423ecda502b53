// A gun whose bullets are particles. It only opens and shuts its streams; the particles find their own way to the
// enemies, which read the damage from the stream's BulletParticleInfo. Each style of shooting has its own streams.
#pragma once

#include <span>

#include "combat/guns/IGunController.h"
#include "combat/guns/LevelTable.h"

class BulletParticleInfo;

// The values of the power stream. One left at -1 takes the level's at the first install, and keeps it.
struct SuperBulletParticleInfo {
    static constexpr int kOfLevel = -1;

    float damage = kOfLevel;
    int numBullletShotPerSecond = kOfLevel;
    float sizeOfBullet = kOfLevel;
    float armorPierceDamage = kOfLevel;
};
BOOST_DESCRIBE_STRUCT(SuperBulletParticleInfo, (), (damage, numBullletShotPerSecond, sizeOfBullet, armorPierceDamage))

// One stream. Without an emitter it is skipped.
struct GunParticleInfo {
    Handle<ParticleEmitter> gunDetail;
    Handle<BulletParticleInfo> bulletInfo;
    bool hasSetPositionAgain = false;
};
BOOST_DESCRIBE_STRUCT(GunParticleInfo, (), (gunDetail, bulletInfo))

class GunParticleController : public IGunController {
    COMPONENT(GunParticleController, IGunController)

public:
    enum class StyleShot { singleShot, multiShot, powerShot };
    BOOST_DESCRIBE_NESTED_ENUM(StyleShot, singleShot, multiShot, powerShot)

    // Of the current style's first stream, whose particles live just long enough.
    float CurrentRangeShot() const override;
    void SetCurrentRangeShot(float range) override;

    void Install(int level) override;
    void TakeParameters(const Zorv_DefaultParameterInfo& parameters, int lvBullet) override;
    void SetUpShot() override;
    // Particles already on their way fly on.
    void SetUpStopShot() override;
    void PauseShot() override { SetUpStopShot(); }
    void ResumeShot() override { SetUpShot(); }

    // Changes of style, while it is shooting.
    void SetUpSingleShot();
    void SetUpMultiShot();
    void SetUpStopSingleGun() { SetRate(StyleShot::singleShot, 0); }
    void SetUpStopMultiGun() { SetRate(StyleShot::multiShot, 0); }
    void SetUpStopPowerGun() { SetRate(StyleShot::powerShot, 0); }

    // Both act once in the gun's life: what changes after its first start reaches neither carriers nor places.
    void SetBulletInfo();
    void SetPositionGunAgain();
    Sprite currentBullet() const { return Level().bulletElement.For(elementOfBullet); }

    void OnWake() override;

    StyleShot styleShot = StyleShot::singleShot;
    Vec2 localPositionOfGun{0};
    LevelTable<BulletParticleType> bulletType;
    SuperBulletParticleInfo superBulletInfo;
    GunParticleInfo singleGun;
    std::vector<GunParticleInfo> multiGuns;  // Left to right.
    GunParticleInfo powerGun;
    float slowRatio = 0;

private:
    const BulletParticleType& Level() const { return bulletType.AtLevel(levelOfBullet); }
    std::span<GunParticleInfo> Streams(StyleShot style);
    ParticleEmitter* LeadingStream() const;
    void SetRate(StyleShot style, int particlesPerSecond);
    void ChangeStyle(StyleShot style);

    bool hasSetBulletInfo = false;
};
