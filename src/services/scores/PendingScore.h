// The profile's best line-up stays pending (`cachedBestTeam`) until the score service has accepted it. The end of a
// battle sends it, and the home screen sends it again if it is still there.
#pragma once

#include "engine/core/Callback.h"

// Does nothing without a pending line-up or a network. `onAnswered` hears whether the service accepted it.
void SubmitPendingScore(Callback<bool> onAnswered = {});
