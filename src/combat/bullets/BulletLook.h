// Draws a bullet in its element: a picture that faces the camera and points the way its object does, over a halo. The
// halo and the trail take the element's colour. So one template serves all five elements.
#pragma once

#include "combat/bullets/BulletElement.h"
#include "engine/render/Renderable.h"

class Trail;

class BulletLook : public Renderable {
    COMPONENT(BulletLook, Renderable)

public:
    // As the bullet is fired.
    void Show(BulletElement newElement);

    void Draw(DrawList& list, const ViewPoint& view) override;
    void CollectSprites(std::vector<Sprite>& collected) const override;

private:
    PerElement<Sprite> sprites;  // Drawn pointing up.
    PerElement<Color> colors;
    float scale = 1;
    float spin = 0;  // Degrees a second.
    Sprite halo;
    float haloSize = 0;
    Handle<Trail> trail;

    BulletElement element = BulletElement::normal;
    double shownAt = 0;
};
