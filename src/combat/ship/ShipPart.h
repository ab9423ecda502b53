// The base of the components that stand beside the ship's controller and each do one of its jobs.
#pragma once

#include "engine/scene/Component.h"

class IGamePlayCallbackReceiver;
class PcPlayerControler;

class ShipPart : public Component {
    COMPONENT(ShipPart, Component)

protected:
    PcPlayerControler& Ship() const;
    // Tells everything that scrolls that the pace has changed.
    static void TellField(void (IGamePlayCallbackReceiver::*change)());
};
