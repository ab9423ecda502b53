// Sits on the ship's hit shape and passes on what touches it. Enemies, their bullets and meteors are lethal to every
// ship; the relays of the variants add to that.
#pragma once

#include "engine/scene/Component.h"

class PcPlayerControler;

class PcPlayerCheckCollider : public Component {
    COMPONENT(PcPlayerCheckCollider, Component)

public:
    void OnContact(Shape& other) override;

protected:
    static bool IsLethal(const Shape& other);
    virtual void XuLyVaCham(Shape& other);

    Handle<PcPlayerControler> pcPlayerController;
};
