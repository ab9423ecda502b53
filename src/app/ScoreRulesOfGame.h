// Tells the local score service of the game's leagues, prizes and craft, so that its boards follow the configuration.
#pragma once

#include "platform/local/scores/ScoreRules.h"

ScoreRules ScoreRulesOfGame();
