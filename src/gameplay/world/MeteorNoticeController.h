// On the marker that warns of a meteor. Its animation sounds the alert.
#pragma once

#include "engine/scene/Component.h"

class MeteorNoticeController : public Component {
    COMPONENT(MeteorNoticeController, Component)

public:
    void PlaySoundAlert();
};
