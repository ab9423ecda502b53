// Counts what the ship does in the profile's statistics, the achievements, the missions and the battle's own record.
#pragma once

enum class ShipDeed { Magnet, DoubleScore, DualShot, HyperDash, SuperHyperDash, FinalDash, SlowWave, DieByMeteor };

void CountDeed(ShipDeed deed);
