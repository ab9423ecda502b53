// Fixture for whole battles. The game starts in an empty scene with a profile that is past the tutorial; a test changes
// the profile as it needs and then opens the battle.
#pragma once

#include <functional>

#include "data/config/Zorv_IConsumableItemInfo.h"
#include "gameplay/battle/GamePlayManager.h"
#include "support/GameTest.h"

class PcPlayerControler;

class BattleTest : public GameTest {
protected:
    using State = GamePlayManager::State;
    using Status = GamePlayManager::StatusEndGame;

    BattleTest();

    // Opens the scene, and drags the mission panel away once the ship has flown in.
    void BeginBattle();
    // Lets the autopilot fly a ship that cannot die. False when the time ran out first.
    bool FlyUnharmedUntil(const std::function<bool()>& condition, int seconds);
    // Closes any achievement popups on the way.
    void AwaitResults();
    bool Shows(const std::string& text);

    static void UpgradeShipFully();
    static int& Stock(Zorv_IConsumableItemInfo::Type type);
    static GamePlayManager& Battle() { return *GamePlayManager::GetInstance(); }
    static PcPlayerControler& Ship();
};
