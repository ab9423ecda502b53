// The ships and contact relays that add nothing to their base. Only templates name them.
#include "combat/ship/PcPlayerCheckCollider.h"
#include "combat/ship/PcPlayerControler.h"
#include "engine/scene/PlainComponent.h"

PLAIN_COMPONENT(PcPlayer03Controller, PcPlayerControler);
PLAIN_COMPONENT(PcPlayer04Controller, PcPlayerControler);
PLAIN_COMPONENT(PcPlayer05Controller, PcPlayerControler);

PLAIN_COMPONENT(PcPlayer01CheckCollider, PcPlayerCheckCollider);
PLAIN_COMPONENT(PcPlayer03CheckCollider, PcPlayerCheckCollider);
PLAIN_COMPONENT(PcPlayer04CheckCollider, PcPlayerCheckCollider);
PLAIN_COMPONENT(PcPlayer05CheckCollider, PcPlayerCheckCollider);
PLAIN_COMPONENT(PcPlayer06CheckCollider, PcPlayerCheckCollider);
