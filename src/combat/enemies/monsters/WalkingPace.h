// The pace of what walks down the field by itself: monsters and collectable drones.
#pragma once

class FieldDrift;

// `ownPace` is the walker's speed over the ground, to which the field's own is added.
void InstallWalk(FieldDrift& drift, float ownPace);
// Takes the speed of a running speed-up, which may have begun since the install.
void CatchUpWithSpeedUp(FieldDrift& drift);
