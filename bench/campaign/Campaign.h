// One player's way from a first start to the top league, in a running game with a fresh profile.
#pragma once

#include "BattleRecord.h"
#include "Finger.h"
#include "Shopper.h"
#include "devtools/driver/Driver.h"

class Campaign {
public:
    // It stops on reaching `lastLeague`, counted from 0.
    Campaign(std::uint64_t seed, int lastLeague);

    // The climb, then the sleeper's try at each league that was won, then some endless runs if it has come that far.
    BattleLog PlayAsSpender();
    // Until a league has beaten it as often as any league may.
    BattleLog PlayAsMiser();

private:
    void Climb(Pilot pilot, int mostBattlesInALeague);
    int Prepare(Pilot pilot);
    void TryAsleep(const std::string& profile);
    void Fight(Pilot pilot, int purchases);
    float WaitForEnergy();
    void Fly(Pilot pilot);

    std::uint64_t seed;
    int lastLeague;
    Driver driver;
    Finger finger{driver};
    Shopper shopper{finger};
    BattleLog log;
    std::vector<std::string> winningProfiles;  // As they were before each battle that was won, but the tutorial.
};
