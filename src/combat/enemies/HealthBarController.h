// The bar that floats over an enemy once it has been hit. The enemy makes it, and installs it for each life.
#pragma once

#include <vector>

#include "engine/render/Renderable.h"

class SpriteRenderer;

class HealthBarController : public Component {
    COMPONENT(HealthBarController, Component)

public:
    // Ignored until the Reset after an earlier one. It does not redraw.
    void Install(float newHealthMax);
    void Reset() { isInstalled = false; }

    float Health() const { return health; }
    void SetHealth(float value);
    float HealthMax() const { return healthMax; }
    void Refresh();

    // Of the full fill.
    Vec2 GetSize() const { return size; }
    // The backgrounds take rising orders from the given one, and the fill the next.
    void SetSortingLayer(SortingLayer layer, int startSortingOrder);

    void Validate() const override;
    void OnWake() override;

    Handle<SpriteRenderer> objectCenterRenderder;  // The fill, with its pivot at its left end.
    std::vector<Handle<SpriteRenderer>> backgroundRenderder;

private:
    float health = 1;
    float healthMax = 1;
    Vec2 size{0};
    float widthMax = 1;  // The fill's scale when full.
    bool isInstalled = false;
};
