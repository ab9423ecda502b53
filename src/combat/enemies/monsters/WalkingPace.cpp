/*
 * Works out a walker's speed from the field's normal scrolling and its own pace, and passes on a
 * speed-up that is already running.
 */
#include "combat/enemies/monsters/WalkingPace.h"

#include "gameplay/field/FieldDrift.h"
#include "gameplay/waves/WaveManagerInfo.h"

void InstallWalk(FieldDrift& drift, float ownPace) {
    const WaveManagerInfo& field = WaveManagerInfo::Current();
    drift.ownPace = ownPace;
    // The wave scales only the walker's own part: scrolling at 5 with a pace of 2 and a scale of
    // 1.5 gives 8. The drift's ownPace keeps the unscaled 2.
    drift.Install(field.scrollingSpeedNormal() + ownPace * field.speedScaleOfWave);
}

void CatchUpWithSpeedUp(FieldDrift& drift) {
    if (WaveManagerInfo::Current().isUsingSpeedUp) drift.OnChangeWhenShipStartUseSpeedUp();
}
