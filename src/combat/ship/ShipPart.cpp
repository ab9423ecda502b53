/*
 * Gives the parts their two shared links: the controller on the same object, and the battle's
 * receivers, which are skipped when no battle exists.
 */
#include "combat/ship/ShipPart.h"

#include "combat/ship/PcPlayerControler.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(ShipPart);

PcPlayerControler& ShipPart::Ship() const { return Require<PcPlayerControler>(); }

void ShipPart::TellField(void (IGamePlayCallbackReceiver::*change)()) {
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->callbackReceivers.Raise(change);
}
