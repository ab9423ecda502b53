// On a shape of one of the framework's bullets: leads a particle that touches the shape to that bullet.
#pragma once

#include "combat/characters/IOriginalLink.h"

class Zorv_IBulletController;

class BulletLink : public IOriginalLink {
    COMPONENT(BulletLink, IOriginalLink)

public:
    LinkType myType() const override { return LinkType::Bullet; }

    Handle<Zorv_IBulletController> mainController;
};
