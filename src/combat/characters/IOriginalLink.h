// Lets a shape name what it belongs to, wherever in the tree that is.
#pragma once

#include "engine/scene/Component.h"

class ICharacterController;

class IOriginalLink : public Component {
    COMPONENT(IOriginalLink, Component)

public:
    enum class LinkType { None, Enemy, Bullet, Pet, Mount };

    virtual LinkType myType() const { return LinkType::None; }
};

class EnemyLink : public IOriginalLink {
    COMPONENT(EnemyLink, IOriginalLink)

public:
    LinkType myType() const override { return LinkType::Enemy; }

    Handle<ICharacterController> mainController;
};
