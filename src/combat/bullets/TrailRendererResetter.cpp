/*
 * Looks the trail up once on waking and clears it at each spawn; without one, spawning does
 * nothing.
 */
#include "combat/bullets/TrailRendererResetter.h"

#include "engine/particles/Ribbon.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TrailRendererResetter);

void TrailRendererResetter::OnWake() {
    mTrail = Get<Trail>();
    if (!mTrail) Log::Error("The trail renderer of {} is invalid", Object().Path());
}

void TrailRendererResetter::OnSpawned() {
    if (mTrail) mTrail->Clear();
}
