/*
 * Raises a scene's score by a clamped sum and registers the score actions.
 */
#include "gameplay/battle/ScoreManager.h"

#include "data/Arithmetic.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScoreManager, ACTIONS(AddScore, SetScore));

void ScoreManager::AddScore(int amount) { score = ClampedSum(score, amount); }
