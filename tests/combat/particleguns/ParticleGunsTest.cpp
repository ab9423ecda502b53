// The particle gun framework, in its developer scene.
#include "combat/particleguns/BulletLink.h"
#include "combat/particleguns/Zorv_GunParticleController.h"
#include "combat/particleguns/Zorv_IBulletController.h"
#include "combat/particleguns/Zorv_IBulletInfo.h"
#include "combat/particleguns/Zorv_ParticleSystemTrigger.h"
#include "devtools/ranges/ParticleGunRange.h"
#include "support/GameTest.h"

namespace {

// The scene's guns are already firing when a test begins. Tests that count hits or particles of
// their own therefore stop the gun or clear its stream first.
class ParticleGunsTest : public GameTest {
protected:
    ParticleGunsTest() {
        Start("Dev/ParticleGuns");
        Play("wait 0.1");
    }

    template <class T>
    static T& On(std::string_view path) {
        return SceneObject::FindInScene(path)->Require<T>();
    }
};

TEST_F(ParticleGunsTest, BothGunsHitUntilTheyArePaused) {
    const auto& volleyTarget = On<ParticleGunTarget>("VolleyTarget");
    const auto& streamTarget = On<ParticleGunTarget>("NonStopTarget");
    // The tap pauses the guns; the last three seconds let the particles in flight arrive or expire
    // before anything is counted.
    Play("wait 2.8\ntap /Canvas/Firing\nwait 3");

    // Nine volleys from two streams, of 10 doubled by the element, and doubled again when critical.
    EXPECT_EQ(volleyTarget.hitCount, 18);
    EXPECT_GE(volleyTarget.damageTaken, 18 * 20);
    // A hit does 20, or 40 when critical, so the sum stays a multiple of 20 whatever the dice say,
    // and 18 * 20 = 360 is its lower bound.
    EXPECT_EQ(std::fmod(volleyTarget.damageTaken, 20), 0);
    EXPECT_GT(streamTarget.hitCount, 30);
    EXPECT_EQ(streamTarget.damageTaken, streamTarget.hitCount * 20);

    const auto& trigger = On<Zorv_ParticleSystemTrigger>("Flame");
    EXPECT_EQ(trigger.LiveColliderCount(), 0);
    // Colliders are kept after their particles are gone: none is live, but all that were made
    // still exist.
    EXPECT_EQ(trigger.MadeColliderCount(), trigger.numParticle);
}

TEST_F(ParticleGunsTest, APiercingParticleReportsOnceAndOnlyAHundredHaveBoxes) {
    auto& gun = On<Zorv_GunParticleController>("VolleyGun");
    const auto& target = On<ParticleGunTarget>("VolleyTarget");
    gun.SetUpStopShot();
    gun.myBulletInfo->canPenetrated = true;
    // Particles fired before the stop must be gone, or their hits would be added to the count that
    // follows.
    Play("wait 2");
    const int before = target.hitCount;

    gun.guns[0].gunDetail->Emit(120);
    Play("wait 0.1");
    EXPECT_EQ(gun.guns[0].myParticleSystemTrigger->LiveColliderCount(), 100);
    Play("wait 1.2");
    // A piercing particle overlaps the target for several frames but reports one hit. The 20
    // particles without a box report none, hence 100 and not 120.
    EXPECT_EQ(target.hitCount - before, 100);
}

TEST_F(ParticleGunsTest, AParticleEndsAtTheSideOfTheRange) {
    On<Zorv_GunParticleController>("VolleyGun").SetUpStopShot();
    auto& stream = On<ParticleEmitter>("Left");
    stream.Clear();
    stream.direction = {-1, 0, 0};
    stream.Emit(1);
    Play("wait 0.2");
    EXPECT_EQ(stream.Particles().size(), 1u);
    Play("wait 0.3");
    EXPECT_TRUE(stream.Particles().empty());
}

// Each whole hundred of critical chance adds the whole damage, the rest is a chance of one more, and a hit does at
// least 1.
TEST_F(ParticleGunsTest, TheCarrierAddsAWholeDamagePerCriticalAndNeverLessThanOne) {
    using E = BulletElement;
    using T = ICharacterController::Element;
    // Fire with a chance of 130 has one sure critical, 10 + 10 = 20, and a remainder of 30. A roll
    // of 50 misses it, and ice doubles the 20 to 40; a roll of 10 adds another 10, and 30 doubles
    // to 60. In the last row 98.5 is below 99, so 20 becomes 30 against fire.
    const struct {
        E element;
        float damage, chance, roll;
        T target;
        float expected;
    } cases[] = {
        {E::fire, 10, 130, 50, T::ice, 40},    {E::fire, 10, 130, 10, T::ice, 60},
        {E::normal, 0.4f, 0, 0, T::normal, 1}, {E::lightning, 3.2f, 0, 50, T::steel, 10},
        {E::dark, 10, 99, 98.5f, T::fire, 30},
    };
    auto& target = Make("{}").Add<ParticleGunTarget>();
    auto& carrier = Make("{}").Add<Zorv_IBulletInfo>();
    for (const auto& hit : cases) {
        carrier.valueDetail = {.element = hit.element, .damageBasic = hit.damage, .criticalChance = hit.chance};
        // Marks the roll as already made, so that the value set below is used and the result is
        // repeatable.
        carrier.hasSetCritical = true;
        carrier._tmpTyLeCritical = hit.roll;
        target.element = hit.target;
        EXPECT_EQ(carrier.GetTotalDamage(target, {0, 0}, false), hit.expected) << hit.damage << " at " << hit.roll;
    }
}

TEST_F(ParticleGunsTest, TempoAndSpeedAlwaysApplyToTheSavedValues) {
    auto& gun = On<Zorv_GunParticleController>("VolleyGun");
    gun.SetCurrentRangeShot(10);
    gun.SetCurrentSpeedOfBullet(20);
    gun.SetUpTempoShotInfo(2);
    gun.SetUpTempoShotInfo(2);
    gun.SetUpTempoShotInfo(0);
    gun.SetUpSpeedScaleOfBulletInfo(3);
    // A range of 10 at speed 20 is a lifetime of 0.5 s. Tempo 2 halves it to 0.25 s, and a
    // threefold speed gives 60 * 0.25 = 15. If the second tempo call built on the first, this
    // would be 7.5; the tempo of 0 changes nothing.
    EXPECT_FLOAT_EQ(gun.currentRangeShot(), 15);

    gun.SetTempoShotNormal();
    gun.SetSpeedScaleOfBulletNormal();
    EXPECT_FLOAT_EQ(gun.currentSpeedOfBullet(), 20);
    EXPECT_FLOAT_EQ(gun.currentRangeShot(), 10);
}

class CountingBullet : public Zorv_IBulletController {
public:
    void OnParticleTriggerEnter2D(Zorv_ParticleSystemCollider&) override { ++touches; }
    int touches = 0;
};

TEST_F(ParticleGunsTest, ALinkLeadsAParticleToItsBullet) {
    auto& bullet = Make("{}").Add<CountingBullet>();
    Make("{tag: Enemy, position: [-2.6, -1, 0], BoxShape: {size: [2, 1, 1]}, BulletLink: {}}")
        .Require<BulletLink>()
        .mainController = &bullet;
    // The link gets its bullet only after the object is made, and the guns are left firing, so
    // particles reach the box within this second.
    Play("wait 1");
    EXPECT_GT(bullet.touches, 0);
}

}  // namespace
