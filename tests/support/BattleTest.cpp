/*
 * Starts the game in an empty scene, adjusts the profile and then drives a battle by script. The
 * constructor has already started the game, so later changes to `options` need another Start.
 */
#include "support/BattleTest.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/scene/Scenes.h"
#include "gameplay/overlays/ResultsManager.h"

BattleTest::BattleTest() {
    StartIn("children: {}");
    Play("wait 0.5");
    Profile().needShowGamePlayTutorial = false;
    Stock(Zorv_IConsumableItemInfo::Type::finalDash) = 0;
}

void BattleTest::BeginBattle() {
    Scenes::Load("GamePlay");
    Play("wait 2.5\ndrag 10\nwait 0.6");
}

bool BattleTest::FlyUnharmedUntil(const std::function<bool()>& condition, int seconds) {
    // The condition is tested once a second. Immortality is set anew each time, on whichever ship
    // is current then.
    for (; seconds > 0 && !condition(); --seconds) {
        Ship().hits().isImmortal = true;
        Play("autopilot 1");
    }
    return condition();
}

void BattleTest::AwaitResults() {
    Play("autopilot 30");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(ResultsManager::isShowing());
    Play("wait-for OK 5\nwait 0.3");
}

bool BattleTest::Shows(const std::string& text) { return Play("texts").find(text) != std::string::npos; }

void BattleTest::UpgradeShipFully() {
    Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    ship.bulletLevel = ship.myInfo()->maxBulletLevel;
    ship.attackSpeedLevel = ship.myInfo()->maxAttackSpeedLevel;
}

// The reference leads into the profile, so a test can assign to it as well as read it.
int& BattleTest::Stock(Zorv_IConsumableItemInfo::Type type) {
    return Profile().consumableItemData().GetItemDetail(type)->quantity;
}

PcPlayerControler& BattleTest::Ship() { return *PcPlayerManager::CurrentShip(); }
