// What the league screens and the hangar ask of the current profile: where the player stands, and which buttons deserve
// a badge.
#pragma once

#include <cstdint>
#include <optional>

struct League;

struct LeagueStatus {
    static const League& Current();
    static bool IsInTopLeague();
    static bool IsInTutorial();
    // The score at which that league's boss appears, on the map that this player gets.
    static std::optional<std::int64_t> BossGate(const League& league);

    // A mission can be claimed, and the player is still among the fixed ones that open the game.
    static bool HasOpeningMissionToClaim();
    static bool CanAffordShip();
    static bool CanAffordShipOrUpgrade();
    static bool CanAffordBoost();
    // Drones and consumables open only in the hangar, which a player need never visit.
    static bool IsUnlockWaitingInHangar();
};
