/*
 * Puts meteors beside other colliders in a running battle and checks which of them break. The
 * fixture pauses the waves and makes the ship immortal, and MeteorAt takes each rock from the
 * meteor pool. A handle turns empty once its meteor is gone, which is how the tests tell a broken
 * one from a whole one.
 */
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/pool/Pool.h"
#include "gameplay/survivors/Survivor.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/waves/WaveManager.h"
#include "gameplay/world/MeteorControler.h"
#include "support/BattleTest.h"

namespace {

class MeteorTest : public BattleTest {
protected:
    MeteorTest() {
        BeginBattle();
        WaveManager::Instance()->Pause();
        Ship().hits().isImmortal = true;
    }

    static Handle<SceneObject> MeteorAt(Vec3 position) {
        return &Pools::Get("Meteors").Spawn(Template("Meteors/Rock"), position);
    }
};

TEST_F(MeteorTest, BreaksOnTheAuraAndOnFireThatMayBreakIt) {
    // Neither the tag nor the flag decides alone: a player's bullet needs canDestroyMeteor, a
    // missile fails even with it, and the aura succeeds without it.
    struct Case {
        std::string tag;
        bool canDestroyMeteor;
        bool breaks;
    };
    int broken = 0;
    for (const Case& row : {Case{"BulletOfPlayer", true, true},
                            {"BulletOfPlayer", false, false},
                            {"BulletOfPet", true, true},
                            {"Explosion", true, true},
                            {"Missile", true, false},
                            {"SpeedUpAura", false, true}}) {
        SCOPED_TRACE(row.tag);
        const Handle<SceneObject> meteor = MeteorAt({20, 0, 0});
        // Doubled braces are fmt's escape for literal ones; only the two single pairs are filled
        // in.
        const Handle<SceneObject> toucher = &Make(fmt::format(
            "{{position: [20, 1, 0], BulletInfo: {{canDestroyMeteor: {}}}, children: {{Body: {{tag: {}, SphereShape: "
            "{{radius: 1}}}}}}}}",
            row.canDestroyMeteor, row.tag));
        RunSeconds(0.1);
        EXPECT_EQ(meteor.Get() != nullptr, !row.breaks);
        broken += row.breaks;
        toucher->DestroyNow();
        // Clears a surviving meteor before the next row. The totals below must still be 4, the
        // rows that break, so this removal may not count.
        if (meteor) meteor->Require<MeteorControler>().DestroyMeteor();
    }
    EXPECT_EQ(Battle().collectionInfo.missionStatistic.destroyMeteor, broken);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeMeteorDestroyed, broken);
}

TEST_F(MeteorTest, KillsASurvivorAndGoesOn) {
    Ship().droneGroup->CreateDrone(0);
    const Handle<Survivor> survivor = Ship().droneGroup->listDrone.at(0);
    RunSeconds(0.5);
    const Handle<SceneObject> meteor = MeteorAt(survivor->Position() - kForward);
    RunSeconds(0.1);
    EXPECT_TRUE(survivor->isDead);
    EXPECT_TRUE(meteor->IsActive());
}

}  // namespace
