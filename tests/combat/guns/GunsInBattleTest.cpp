// The game's own guns against real enemies, on a field where nothing else happens.
#include "combat/bullets/BulletParticleInfo.h"
#include "combat/enemies/EnemyContainer.h"
#include "combat/enemies/EnemyControler.h"
#include "combat/guns/FindTargetController.h"
#include "combat/guns/GunParticleController.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/data/Resources.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/pool/Pool.h"
#include "gameplay/battle/GamePlayManager.h"
#include "support/GameTest.h"

namespace {

// Large enough that no enemy dies and cuts the measurement short, yet a float of this size still
// resolves steps of 1/128, so small hits are not lost in the subtraction.
constexpr float kEnemyHp = 100000;
const Vec3 kGunPlace{0, 1.5f, -12};

// The fixture loads a battle whose manager is disabled, so enemies and guns exist only where a
// test puts them. Most tests walk over the gun templates found in the resources, which means that
// a new gun in one of the listed folders is tested without any change here.
class GunsInBattleTest : public GameTest {
protected:
    GunsInBattleTest() {
        StartIn(
            "children: {Battle: {extends: Battle/Manager, GamePlayManager: {enabled: false}},"
            " Field: {extends: Field/Field}, Effects: {EffectManager: {}, ExplosionManager: {}}}");
        RunFrames(2);
        // The manager does not run, so the container is supplied by hand, after two frames in
        // which the scene has come up and before the first enemy is placed.
        GamePlayManager::GetInstance()->enemyContainer = std::make_shared<EnemyContainer>();
    }

    // It stands still, and outlasts the test.
    static EnemyControler& PlaceEnemy(float x, float z) {
        auto& enemy = Pools::Get("Monsters").Spawn(Template("Monsters/Buzzle"), {x, 0, z}).Require<EnemyControler>();
        enemy.currentHp = kEnemyHp;
        enemy.canBeDamaged = true;
        enemy.state = EnemyControler::State::move;
        return enemy;
    }

    static IGunController& PlaceGun(const std::string& path, Vec3 place = kGunPlace) {
        SceneObject& object = Template(path).Make();
        object.SetPosition(place);
        object.SetActive(true);
        IGunController& gun = object.Require<IGunController>();
        gun.Install(1);
        return gun;
    }

    // Returns every template below the named folders, in the order of the resource list. The
    // closing slash in the prefix keeps a folder from matching another one whose name merely
    // begins the same way.
    static std::vector<std::string> GunsIn(std::initializer_list<std::string> folders) {
        std::vector<std::string> paths = Resources::List("Templates");
        std::erase_if(paths, [&](const std::string& path) {
            return std::ranges::none_of(folders,
                                        [&](auto& folder) { return path.starts_with("Guns/" + folder + "/"); });
        });
        return paths;
    }

    // Over two seconds of fire. Afterwards every bullet must be back in its pool.
    static float DamageDealt(const std::string& path, float enemyX, float enemyZ) {
        // Damage is measured as the health that this one enemy has lost. Both the enemy and the
        // gun are removed before returning, so the next path starts on an empty field.
        EnemyControler& enemy = PlaceEnemy(enemyX, enemyZ);
        IGunController& gun = PlaceGun(path);
        gun.SetUpShot();
        RunSeconds(2);
        gun.SetUpStopShot();
        // Bullets already in the air get six more seconds to hit or leave, and what they do then
        // still counts as damage.
        RunSeconds(6);
        EXPECT_THAT(Pools::Get("Bullets").Spawned(), testing::IsEmpty()) << path;

        const float damage = kEnemyHp - enemy.currentHp;
        gun.Object().DestroyNow();
        Despawn(enemy.Object());
        return damage;
    }
};

TEST_F(GunsInBattleTest, EveryGunOfThePlayerHitsAnEnemyAhead) {
    const std::vector<std::string> guns = GunsIn({"Ships", "PickUps", "Skills", "Pets", "Spirits"});
    // With an empty list the loop below would pass without having tested anything.
    ASSERT_FALSE(guns.empty());
    for (const std::string& path : guns) EXPECT_GT(DamageDealt(path, 0, 4), 0) << path;
}

TEST_F(GunsInBattleTest, EveryTableReachesTheTopLevelOfItsOwners) {
    constexpr int kLevelPickUps = 5;
    // The projection only selects the ship; max returns the whole record, so the level has to be
    // read from it again.
    const int shipLevel = std::ranges::max(GameInfo().listShipInfo, {}, &Zorv_IShipInfo::maxBulletLevel).maxBulletLevel;
    const int petLevel = std::ranges::max(GameInfo().listPetInfo, {}, &Zorv_IPetInfo::maxBulletLevel).maxBulletLevel;
    for (const std::string& path : GunsIn({"Ships", "PickUps", "Skills", "Pets"})) {
        // Drones go up to their own maximum. The other guns also have to cover the pick-ups: with
        // a ship maximum of 10, for example, the table must reach 15.
        const int top = path.starts_with("Guns/Pets/") ? petLevel : shipLevel + kLevelPickUps;
        IGunController& gun = PlaceGun(path);
        gun.Install(top);
        // PlaceGun has already installed level 1, so a higher top level shows here only if the
        // second Install was accepted.
        EXPECT_EQ(gun.levelOfBullet, top) << path;
    }
}

// From the gun at z -12 the first place is 6 to the right and 26 ahead, the second 5 to the left
// and only 6 ahead, which is about 40 degrees off the line of fire. Pet000 stands for the straight
// guns and must miss completely.
TEST_F(GunsInBattleTest, SeekingGunsHitAnEnemyOffToTheSideAndStraightOnesDoNot) {
    for (const std::string pet : {"Pet006", "Pet009", "Pet014", "Pet019", "Pet025", "Pet039"}) {
        EXPECT_GT(DamageDealt("Guns/Pets/" + pet, 6, 14), 0) << pet;
        EXPECT_GT(DamageDealt("Guns/Pets/" + pet, -5, -6), 0) << pet;
    }
    EXPECT_EQ(DamageDealt("Guns/Pets/Pet000", 6, 14), 0);
}

// Crossings are collected over the whole attack and judged together, as if all bullets passed the
// row at once. A way out is therefore a place where the ship could stand still from start to end.
TEST_F(GunsInBattleTest, EveryEnemyGunReachesTheShipsRowLeavesAWayOutAndStops) {
    constexpr float kShipRow = -12, kReach = 5.6f, kRoom = 1.6f;
    for (const std::string& path : GunsIn({"Enemies", "Bosses"})) {
        IGunController& gun = PlaceGun(path, {0, 1.5f, 14});
        gun.SetUpShot();
        std::vector<float> crossings;
        // The gun is never told to stop; it has to finish by itself within these 480 frames for
        // the state check below to hold.
        for (int frame = 0; frame < 480; ++frame) {
            RunFrames();
            for (SceneObject* bullet : Pools::Get("Bullets").Spawned()) {
                if (bullet->Position().z > kShipRow) continue;
                crossings.push_back(bullet->Position().x);
                // Removing the bullet once it is noted makes it count a single time, at the x
                // where it was first seen on or below the row.
                Despawn(bullet);
            }
        }
        const auto isSafe = [&](float x) {
            // A place is safe when no crossing lies nearer than 1.6. With crossings at -2 and 2, x
            // = 0 is safe; with -1 and 2 it is not.
            return std::ranges::none_of(crossings, [&](float crossing) { return std::abs(crossing - x) < kRoom; });
        };
        bool hasWayOut = false;
        for (float x = -kReach; x <= kReach; x += 0.2f) hasWayOut |= isSafe(x);

        // This also rules out an empty list, for which every place would count as safe.
        EXPECT_THAT(crossings, testing::Contains(testing::FloatNear(0, kReach))) << path;
        EXPECT_TRUE(hasWayOut) << path;
        EXPECT_EQ(gun.state, IGunController::State::none) << path;
    }
}

TEST_F(GunsInBattleTest, TheAuraOfADashSweepsEnemyBulletsAway) {
    // The aura lies on the straight line below the gun, so the bullets have to pass through it on
    // their way down.
    Make("{tag: SpeedUpAura, position: [0, 1, 4], SphereShape: {radius: 2}}");
    PlaceGun("Guns/Enemies/Aimed", {0, 1.5f, 14}).SetUpShot();
    RunSeconds(1);
    EXPECT_THAT(Pools::Get("Bullets").Spawned(), testing::IsEmpty());
}

// The enemy at z 46 is only 8 away but off the field, and the one at 36 is inactive, so both are
// passed over. The two at z 10 are equally far, and the one placed first wins.
TEST_F(GunsInBattleTest, TheFinderTakesTheNearestEnemyOnTheFieldAndALockHoldsItUntilItDies) {
    auto& finder = Make("{position: [0, 0, 38], FindTargetController: {}}").Require<FindTargetController>();
    PlaceEnemy(0, 46);
    PlaceEnemy(0, 36).SetActive(false);
    EnemyControler& first = PlaceEnemy(-3, 10);
    PlaceEnemy(3, 10);
    finder.SetUpAutoLockTarget();
    RunFrames(2);

    // At a distance of 18 it beats the locked enemy's 28, yet it may only be chosen after that one
    // is gone.
    EnemyControler& nearer = PlaceEnemy(0, 20);
    RunFrames(2);
    EXPECT_EQ(finder.TargetLocked(), &first.Object());
    Despawn(first.Object());
    RunFrames(2);
    EXPECT_EQ(finder.TargetLocked(), &nearer.Object());
}

TEST_F(GunsInBattleTest, AParticleGunTakesADronesParametersAndKeepsItsFirstCarrier) {
    auto& gun = PlaceGun("Guns/Pets/Pet027").Require<GunParticleController>();
    Zorv_DefaultParameterInfo parameters;
    parameters.basicDamage = 10;
    parameters.additionalDamage = 2;
    parameters.basicAtkSpped = 25;
    gun.TakeParameters(parameters, 2);
    gun.Install(2);
    // One level beyond the table; the values checked below must not suffer from it.
    gun.Install(gun.bulletType.Count() + 1);
    gun.SetCurrentRangeShot(11);
    gun.SetUpShot();
    EXPECT_EQ(gun.singleGun.gunDetail->rate, 25);
    // Range is set through lifetime, as range / speed: at a speed of 22, a range of 11 would mean
    // 0.5 s.
    EXPECT_FLOAT_EQ(gun.singleGun.gunDetail->lifetime.Middle(), 11 / gun.singleGun.gunDetail->speed.Middle());

    gun.PauseShot();
    EXPECT_EQ(gun.singleGun.gunDetail->rate, 0);
    // Changing the level during a pause must not lose the rate that ResumeShot brings back.
    gun.Install(1);
    gun.ResumeShot();
    EXPECT_GT(gun.singleGun.gunDetail->rate, 0);
    // The 10 of basicDamage plus one additionalDamage of 2.
    EXPECT_EQ(gun.singleGun.bulletInfo->damageBasic, 12);
}

TEST_F(GunsInBattleTest, AParticleGunChangesItsStyleOnlyWhileShootingAndEachStyleHasItsOwnStreams) {
    const std::string source = R"(
GunParticleController:
  bulletType: [{damage: 5, criticalChance: 100, sizeOfBullet: 0.5, numBullletShotPerSecond: 10}]
  superBulletInfo: {numBullletShotPerSecond: 40}
  styleShot: powerShot
  singleGun: {gunDetail: Single}
  multiGuns: [{gunDetail: Left}, {gunDetail: Right}]
  powerGun: {gunDetail: Power, bulletInfo: Power}
children:
  Single: {ParticleEmitter: {}}
  Left: {ParticleEmitter: {}}
  Right: {ParticleEmitter: {}}
  Power: {ParticleEmitter: {}, BulletParticleInfo: {}})";
    auto& gun = Make(source).Require<GunParticleController>();
    const auto rates = [&] {
        return Vec3(gun.singleGun.gunDetail->rate, gun.multiGuns[1].gunDetail->rate, gun.powerGun.gunDetail->rate);
    };
    gun.Install(1);
    // Before SetUpShot this call must neither start a stream nor change the style, which is why
    // the power gun is the one that fires below.
    gun.SetUpSingleShot();
    EXPECT_EQ(rates(), Vec3(0));

    gun.SetUpShot();
    gun.SetUpMultiShot();  // Only the single style leads to the row.
    // The power gun takes its 40 from superBulletInfo, the other two styles their 10 from the
    // bulletType entry. Streams of the styles not in use stand at 0.
    EXPECT_EQ(rates(), Vec3(0, 0, 40));
    // superBulletInfo names a rate only, so the 5 is the damage of the bulletType entry.
    EXPECT_EQ(gun.powerGun.bulletInfo->GetTotalDamage(CharacterElement::normal, Vec3(0), false), 5);

    gun.SetUpSingleShot();
    EXPECT_EQ(rates(), Vec3(10, 0, 0));
    gun.SetUpMultiShot();
    EXPECT_EQ(rates(), Vec3(0, 10, 0));
    // The pair is centred one bullet size apart: 0.5 / 2 = 0.25 to each side.
    EXPECT_EQ(gun.multiGuns[0].gunDetail->Object().LocalPosition(), Vec3(-0.25f, 0.125f, 0));
    EXPECT_EQ(gun.multiGuns[1].gunDetail->Object().LocalPosition(), Vec3(0.25f, 0.125f, 0));
}

}  // namespace
