// The buttons of the scene Dev/Effects, which show an effect, an explosion or a score popup at this object.
#pragma once

#include "engine/scene/Template.h"

class EffectGallery : public Component {
    COMPONENT(EffectGallery, Component)

public:
    void ShowEffect(Template effect);
    void ShowExplosion(Template explosion);
    void ShowPopup(const std::string& text);
};
