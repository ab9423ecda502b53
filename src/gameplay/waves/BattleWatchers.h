// Two routines that watch the battle's totals while the waves run. The wave manager starts them.
#pragma once

#include "engine/routines/Routine.h"

// Keeps the marker on the next leaderboard player to overtake, until none is left or the battle is over.
Routine CheckPassOtherPlayer();

// Counts the achievement for gold collected in one battle, once.
Routine CheckAchievement3000Mineral();
