/*
 * Makes the listed templates only after its own registration succeeds, so a refused duplicate adds
 * no second set.
 */
#include "core/application/AutoLoadSingleTonObjects.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AutoLoadSingleTonObjects, FIELDS(singletonObjects));

void AutoLoadSingleTonObjects::OnWake() {
    if (!RegisterPersistentInstance()) return;
    for (const Template& singleton : singletonObjects) singleton.Make();
}
