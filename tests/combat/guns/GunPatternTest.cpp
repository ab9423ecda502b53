// What guns fire and when, and how their bullets fly, with no battle around them.
#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "combat/guns/GunControler.h"
#include "engine/pool/Pool.h"
#include "gameplay/field/StaticObj.h"
#include "support/WorldTest.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

// Each test builds a gun, starts it with SetUpShot, advances the world clock and reads the result
// from the shared "Bullets" pool. That pool does not know which gun fired, so a test that tries
// several guns in a row must empty it between them, or the counts would add up.
class GunPatternTest : public WorldTest {
protected:
    GunPatternTest() { StaticObj::gamePlayRect = {-7.25f, -20, 14.5f, 60}; }

    // At the origin, installed. Its bullets are 0.8 wide, and too slow to arrive during a test.
    static GunControler& MakeGun(const std::string& variant, const std::string& fields, float yaw = 0) {
        // Doubled braces are how fmt writes a literal brace. The table covers five levels: the
        // first entry serves levels 1 to 4 with damage 10, and the second adds level 5 with damage
        // 30. The caller's fields come last in the same map.
        const std::string yaml = fmt::format(
            "{}: {{bulletFlyingRange: 50, bulletLevelInfo: [{{bulletElementSprite: Bullets/Pet/Shot, damage: 10, "
            "levels: 4}}, {{damage: 30}}], {}}}",
            variant, fields);
        GunControler& gun = Define(yaml).Make(Vec3(0), FromEuler(0, yaw, 0)).Require<GunControler>();
        gun.Install(1);
        return gun;
    }

    // One of the drones' guns, silent and with no finder, so that the test picks the target.
    static GunControler& MakePetGun(const std::string& pet, SceneObject* target) {
        auto& gun = Make("{FindTargetController: ~, extends: Guns/Pets/" + pet + "}").Require<GunControler>();
        gun.SetSfxShot({});
        // One volley only, so that a count of bullets is the size of that volley.
        gun.numShotLoop = 1;
        gun.targetLocked = target;
        gun.Install(1);
        return gun;
    }

    static SceneObject& MakeMarker(Vec3 position) { return Define("name: Marker").Make(position, kNoRotation); }
    // A target that dies as enemies do, by going back to its pool.
    SceneObject& SpawnTarget(Vec3 position) const { return Pools::Get("Monsters").Spawn(pooledMarker, position); }
    static std::vector<Handle<SceneObject>> Bullets() { return Pools::Get("Bullets").Spawned(); }

    // Every spawned target shares this one template, which lets the pool hand the same object out
    // again after a despawn. The homing test depends on that.
    const Template pooledMarker = Define("name: Marker");

    static void ClearBullets() {
        // Bullets() returns its own vector, so destroying bullets inside the loop does not disturb
        // the iteration.
        for (SceneObject* bullet : Bullets()) bullet->DestroyNow();
    }
};

TEST_F(GunPatternTest, EachVariantLaysOutItsVolley) {
    // Bullets are 0.8 wide and stand side by side: three start at -0.8, 0 and 0.8, two at -0.4 and
    // 0.4. With a delay between bullets they all start from the middle instead. The spiral steps
    // by angleZ / quantity, 180 / 3 = 60 or 60 / 2 = 30. At a yaw of 30 the machine gun and the
    // short gun are expected at a bearing of 60, while the spread gun at a yaw of 5 centres on 5.
    const struct {
        const char *variant, *fields;
        float yaw;
        std::vector<float> startsX, bearings;  // A bearing is to the right of straight up the field.
    } cases[] = {
        {"GunNormalControler", "bulletQuantityPerShot: 3", 0, {-0.8f, 0, 0.8f}, {0, 0, 0}},
        {"GunNormalControler", "bulletQuantityPerShot: 2, delayBetweenEachBullet: 0.1", 0, {0, 0}, {0, 0}},
        {"GunMachineController", "angle: 0", 30, {0.3f}, {60}},
        {"Gun_ShortGun", "bulletQuantityPerShot: 2", 30, {0, 0}, {60, 60}},
        {"GunSpreadControler", "bulletQuantityPerShot: 3, dDegree: 10", 5, {0, 0, 0}, {15, 5, -5}},
        {"GunSpreadRandomController",
         "randomBullet: [2, 2], randomSpeed: [1, 2], randomDegree: [20, 20]",
         0,
         {0, 0},
         {-20, -20}},
        {"GunPursueControler", "bulletQuantityPerShot: 2", 0, {-0.4f, 0.4f}, {0, 0}},
        {"GunSpiralControler",
         "bulletQuantityPerShot: 3, angleZ: 180, styteRotate: counter_Clockwise",
         0,
         {0, 0, 0},
         {30, -30, -90}},
        {"GunSpiralControler",
         "bulletQuantityPerShot: 2, angleZ: 60, degreeStart: 90, dTimeRotate: 0.1",
         0,
         {0, 0},
         {30, 60}},
        {"GunWaveController",
         "bulletQuantityPerShot: 2, numWavePerShot: 2, timeDelayForEachWave: 0.1",
         0,
         {-0.4f, 0.4f, -0.4f, 0.4f},
         {0, 0, 0, 0}},
        {"GunSpreadAndPursueControler", "anchorPoints: []", 0, {}, {}},
    };
    for (const auto& volley : cases) {
        SCOPED_TRACE(fmt::format("{} {}", volley.variant, volley.fields));
        GunControler& gun = MakeGun(volley.variant, fmt::format("numShotLoop: 1, {}", volley.fields), volley.yaw);
        gun.SetUpShot();
        // Long enough for the volleys whose second part comes 0.1 s later.
        RunSeconds(0.5);

        std::vector<float> startsX, bearings;
        for (SceneObject* bullet : Bullets()) {
            const Vec3 destination = bullet->Require<BulletControler>().destination;
            const Vec3 way = Normalized(destination - bullet->Position());
            EXPECT_NEAR(destination.y, 0, 0.01f);
            // The bullet has already moved, so its start is found by stepping back one whole range
            // from its destination along its path.
            startsX.push_back((destination - way * gun.CurrentRangeShot()).x);
            // With x as the first argument, 0 points along +z and +x gives 90.
            bearings.push_back(glm::degrees(std::atan2(way.x, way.z)));
        }
        // Pointwise also compares length and order, so the bullets must be spawned in the order of
        // the table. An empty row demands that nothing was fired.
        EXPECT_THAT(startsX, Pointwise(FloatNear(0.01f), volley.startsX));
        EXPECT_THAT(bearings, Pointwise(FloatNear(0.01f), volley.bearings));
        EXPECT_EQ(gun.state, IGunController::State::none);
        ClearBullets();
    }
}

// The drones whose cards count their shots fire that many in a volley.
TEST_F(GunPatternTest, ADronesVolleyHoldsTheShotsThatItsCardCounts) {
    const std::pair<const char*, int> cards[] = {
        {"Pet001", 2}, {"Pet004", 3}, {"Pet014", 2}, {"Pet016", 3}, {"Pet019", 3},
        {"Pet025", 2}, {"Pet026", 5}, {"Pet037", 3}, {"Pet039", 5}, {"Pet040", 5},
    };
    SceneObject& target = MakeMarker({0, 0, 12});
    for (const auto& [pet, shots] : cards) {
        SCOPED_TRACE(pet);
        MakePetGun(pet, &target).SetUpShot();
        RunSeconds(0.5);
        EXPECT_EQ(std::ssize(Bullets()), shots);
        ClearBullets();
    }
}

// The shots at 0, 0.5 and 1.0 s make three when the speed is ignored. Six fit an interval of 0.5 /
// (2 * 1.25) = 0.2 s, from 0 to 1.0. Stopping at 1.15 s keeps clear of the next shot at 1.2, so a
// frame more or less changes neither count.
TEST_F(GunPatternTest, OnlyMachineAndSpreadGunsHeedTheWeaponSpeed) {
    const GunPassiveSkillInfo faster[] = {{GunPassiveSkillId::IncreasePercentAttackSpeed, 25, {}}};
    const std::pair<const char*, std::size_t> volleys[] = {
        {"GunNormalControler", 3}, {"Gun_ShortGun", 3}, {"GunMachineController", 6}, {"GunSpreadControler", 6}};
    for (const auto& [variant, count] : volleys) {
        GunControler& gun = MakeGun(variant, "timeDelayBetweenShots: 0.5, weaponAttackSpeed: 2");
        gun.ApplyPassiveSkill(faster);
        gun.SetUpShot();
        RunSeconds(1.15);
        gun.SetUpStopShot();
        EXPECT_EQ(Bullets().size(), count) << variant;
        ClearBullets();
    }
}

TEST_F(GunPatternTest, StartingTwiceDoesNotDoubleTheFireAndAPauseKeepsTheRhythm) {
    GunControler& gun = MakeGun("GunNormalControler", "timeDelayBetweenShots: 1, numShotLoop: 3");
    gun.SetUpShot();
    gun.SetUpShot();
    // The first shot leaves within SetUpShot itself. Clearing it here leaves only the timed ones,
    // due at 1 and 2 s; a second loop running alongside would show up as a second bullet at 1 s.
    ClearBullets();
    RunSeconds(1.5);
    EXPECT_EQ(Bullets().size(), 1u);

    gun.PauseShot();
    RunSeconds(1);
    gun.ResumeShot();
    // Only 1.5 + 0.3 = 1.8 s of firing time have passed, so the shot due at 2 s must still be
    // waiting, although the world clock is past it.
    RunSeconds(0.3);
    EXPECT_EQ(Bullets().size(), 1u);
    // The third shot falls in this stretch and uses up numShotLoop, which ends the fire without a
    // call to stop. The total is two because the first bullet was cleared.
    RunSeconds(3);
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_EQ(gun.state, IGunController::State::none);
}

TEST_F(GunPatternTest, BulletsCarryTheLevelWithBothBonusesAndALevelBeyondTheTableIsRefused) {
    GunControler& gun = MakeGun("GunNormalControler", "weaponAttackPower: 50, elementOfBullet: ice");
    const GunPassiveSkillInfo stronger[] = {{GunPassiveSkillId::IncreasePercentDamage, 30, {}}};
    gun.remoteConfigAttackPowerMultiplier = 2;
    gun.bonusFromOwner.percentDamageBonus = 20;
    gun.ApplyPassiveSkill(stronger);
    gun.ApplyPassiveSkill(stronger);
    // Level 5 is the last one in the table. The next call asks for level 6, which must only be
    // logged and leave level 5 in force.
    gun.Install(5);
    gun.Install(6);
    gun.SetUpShot();

    const BulletInfo& carrier = Bullets().at(0)->Require<BulletInfo>();
    // The figure fits 50 * 2 = 100 of attack power, 30 percent of it for level 5, raised by 20 +
    // 30 percent: 30 * 1.5 = 45. The same passive skill applied twice counts once; added up it
    // would give 30 * 1.8 = 54.
    EXPECT_FLOAT_EQ(carrier.damageBasic, 45);
    EXPECT_EQ(carrier.effectHit.Name(), "HitIce");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("6 / 5")));
}

// The target is pooled. Coming back at once as another enemy on the far side, it must not draw the bullet after it.
TEST_F(GunPatternTest, AHomingBulletTurnsNoFasterThanItsLimitAndLeavesWhenItsTargetDies) {
    std::vector<Vec3> endings;
    for (const bool comesBack : {false, true}) {
        SceneObject& target = SpawnTarget({0, 0, 20});
        GunControler& gun = MakePetGun("Pet006", &target);
        gun.SetUpShot();
        SceneObject& bullet = *Bullets().at(0);
        // The handle turns false once the bullet is back in its pool, while the plain reference
        // can still be asked for the last position.
        const Handle<SceneObject> flying = &bullet;
        target.SetPosition({-6, 0, -15});
        RunSeconds(0.2);
        // Seen from the origin the target is now about 158 degrees away from the bullet's first
        // heading. Some 96 degrees after 0.2 s, or 480 a second, shows that the turn is limited
        // and not a jump.
        EXPECT_NEAR(AngleBetween(0, HeadingOf(bullet.Rotation())), 96, 10);

        Despawn(target);
        if (comesBack) {
            // If the pool gave out another object, the comparison at the end would prove nothing.
            ASSERT_EQ(&SpawnTarget({6, 0, 30}), &target);
        }
        RunSeconds(0.5);
        endings.push_back(bullet.Position());
        RunSeconds(2);
        EXPECT_FALSE(flying);
        EXPECT_LT(bullet.Position().z, -23);
        gun.Object().DestroyNow();
        Despawn(target);
    }
    EXPECT_LT(glm::distance(endings[0], endings[1]), 0.01f) << "it followed the target's next life";
}

TEST_F(GunPatternTest, ABoomerangIsCaughtByItsGunOrElseFliesOffTheField) {
    for (const bool gunStays : {true, false}) {
        GunControler& gun = MakePetGun("Pet011", nullptr);
        gun.SetUpShot();
        // The gun moves after the throw, so the boomerang has to come back to where the gun is now
        // and not to where it was thrown.
        gun.SetPosition({5, 0, 0});
        gun.SetActive(gunStays);

        SceneObject& boomerang = *Bullets().at(0);
        const Handle<SceneObject> flying = &boomerang;
        // The loop ends in the frame in which the bullet is released, so its position is still the
        // place where it ended. The 600 frames are only an upper bound.
        for (int frame = 0; frame < 600 && flying; ++frame) RunFrames();
        EXPECT_FALSE(flying);
        EXPECT_LT(glm::distance(boomerang.Position(), gunStays ? gun.Position() : Vec3(0, 0, -21)), 2.2f);
    }
}

TEST_F(GunPatternTest, ABeamWaitsForATargetAndOutlastsItWithoutItsBody) {
    GunControler& gun = MakePetGun("Pet009", nullptr);
    gun.SetUpShot();
    RunSeconds(1);
    EXPECT_TRUE(Bullets().empty());

    SceneObject& target = SpawnTarget({0, 0, 20});
    gun.targetLocked = &target;
    // Giving the waiting gun a target is enough; SetUpShot is not called again.
    RunFrames();
    const BulletControler& beam = Bullets().at(0)->Require<BulletControler>();
    Despawn(target);
    // After the target's death the beam object lives on for more than 0.3 s but less than 0.5 s,
    // with its body already switched off.
    RunSeconds(0.3);
    EXPECT_TRUE(beam.IsActive());
    EXPECT_FALSE(beam.body->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(beam.IsActive());
}

}  // namespace
