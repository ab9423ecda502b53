/*
 * Spawns effects, explosions and score popups from their pools and follows each through its life
 * and into the next. Since a pool hands the same object out again, the cases mostly ask whether
 * something of the former life, such as a timer, damage, colour or scale, leaks into the new one.
 * Time is advanced to just before and just after each expected end.
 */
#include "combat/bullets/BulletInfo.h"
#include "engine/pool/Pool.h"
#include "engine/text/WorldText.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/effects/popups/ScorePopupController.h"
#include "gameplay/field/StaticObj.h"
#include "support/WorldTest.h"

class EffectTest : public WorldTest {
protected:
    // Runs after the two managers below have been made, as member initialisers come before the
    // constructor's body.
    EffectTest() { StaticObj::ReCalculateGamePlayRect(); }

    // Gives the first spawned object of a pool; at() throws if there is none.
    static SceneObject& Shown(const char* pool) { return *Pools::Get(pool).Spawned().at(0); }

    EffectManager& effects = Make("EffectManager: {}").Require<EffectManager>();
    ExplosionManager& explosions = Make("ExplosionManager: {}").Require<ExplosionManager>();
    Template lasting = Define("EffectControler: {}");
};

TEST_F(EffectTest, AnEffectEndsByStandingDriftingOrLosingWhatItFollows) {
    effects.CreateEffect(lasting, Vec3{0});
    SceneObject& effect = Shown("Effects");
    // Standing still, the effect ends between 1.9 and 2.1 seconds.
    RunSeconds(1.9);
    EXPECT_TRUE(effect.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(effect.IsActive());

    // Drifts along z from 10 to -20 at speed 10 and ends there after 3 seconds. After 2.5 it is at
    // 10 - 25 = -15, and the 9s given for x and y have no influence.
    effects.CreateEffect(lasting, {1, 2, 10}, nullptr, 10, {9, 9, -20});
    RunSeconds(2.5);
    EXPECT_NEAR(glm::distance(effect.Position(), Vec3{1, 2, -15}), 0, 0.2f);
    RunSeconds(0.6);
    EXPECT_FALSE(effect.IsActive());

    SceneObject& followed = Make("position: [3, 0, 4]");
    // Following another object, it outlasts the two seconds and ends when that object goes
    // inactive.
    effects.CreateEffect(lasting, Vec3{0}, &followed);
    RunSeconds(3);
    EXPECT_EQ(effect.Position(), followed.Position());
    followed.SetActive(false);
    RunFrames();
    EXPECT_FALSE(effect.IsActive());
    // One pooled object has served all three effects.
    EXPECT_EQ(Pools::Get("Effects").Size(), 1);
}

TEST_F(EffectTest, TheTimersOfAnEffectsFormerLifeDoNotEndItsNext) {
    const Template brief = Define("EffectControler: {autoDestroy: true}");
    effects.CreateEffect(brief, Vec3{0});
    RunSeconds(1.8);
    ASSERT_TRUE(Pools::Get("Effects").Spawned().empty());
    effects.CreateEffect(brief, Vec3{0});
    // A two-second timer left from the first life would strike 0.2 seconds into the second, before
    // this wait is over.
    RunSeconds(0.4);
    EXPECT_EQ(Pools::Get("Effects").Spawned().size(), 1u);
}

TEST_F(EffectTest, AnExplosionCarriesItsCausesDamageAndRollForOneLifeOnly) {
    const Template blast = Define("{extends: Explosions/Explosion, BulletInfo: {damageBasic: 7}}");
    auto& cause = Make("BulletInfo: {damageBasic: 50, canDestroyMeteor: true}").Require<BulletInfo>();
    // Set before the explosion is made, which takes over the critical state along with the damage.
    cause.SetCritical();
    explosions.CreateExplosion(blast, Vec3{0}, 0, &cause);
    SceneObject& explosion = Shown("Explosions");
    // The reference remains good for the second explosion, because the pool reuses the same
    // object.
    const auto& carried = explosion.Require<BulletInfo>();
    EXPECT_EQ(carried.damageBasic, 50);
    EXPECT_TRUE(carried.hasSetCritical);
    RunSeconds(0.4);
    // The body disappears first; the explosion itself lives on until about half a second.
    EXPECT_TRUE(explosion.IsActive());
    EXPECT_FALSE(explosion.FindChild("Body")->IsActive());
    RunSeconds(0.15);
    EXPECT_FALSE(explosion.IsActive());

    // Without a cause, the explosion must return to the template's own damage of 7 and drop the
    // critical and meteor flags.
    explosions.CreateExplosion(blast, Vec3{0}, 10);
    EXPECT_EQ(carried.damageBasic, 7);
    EXPECT_FALSE(carried.hasSetCritical || carried.canDestroyMeteor);
    EXPECT_TRUE(explosion.FindChild("Body")->IsActive());
    RunSeconds(1);
    EXPECT_NEAR(explosion.Position().z, -10, 0.2f);
}

TEST_F(EffectTest, AScorePopupFadesFlattensAndStartsAfreshWhenReused) {
    // Returns the address, so that the second spawn can be shown to be the same object.
    const auto spawn = [] { return &Pools::Get("ScorePopup").Spawn(Template("Effects/ScorePopup")); };
    auto& popup = spawn()->Require<ScorePopupController>();
    popup.SetUpShow("12", Color{1, 0, 0, 1}, 1);
    // At three quarters of its one second, the popup's alpha is down to 1 - 0.75 = 0.25 and its
    // height to half.
    RunSeconds(0.75);
    EXPECT_NEAR(popup.text->color.a, 0.25f, 0.03f);
    EXPECT_NEAR(popup.Object().LocalScale().y, 0.5f, 0.05f);
    RunSeconds(0.3);
    EXPECT_FALSE(popup.IsActive());

    ASSERT_EQ(spawn(), &popup.Object());
    // No colour is given this time, so white must replace the red of the former life.
    popup.SetUpShow("100", 1);
    EXPECT_EQ(popup.text->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(popup.Object().LocalScale().y, 1);
}
