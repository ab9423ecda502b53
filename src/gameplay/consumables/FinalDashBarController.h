// The small bar above the ship that shows what is left of the final dash. The ship sets its values.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class SpriteRenderer;

class FinalDashBarController : public Component {
    COMPONENT(FinalDashBarController, Component)

public:
    float Value() const { return value; }
    void SetValue(float newValue);
    float Max() const { return max; }
    void SetMax(float newMax);
    void SetSortingLayer(const std::string& layerName);

    void OnWake() override;

private:
    void Redraw();

    Handle<SpriteRenderer> RendererBack;
    Handle<SpriteRenderer> RendererContainer;
    Handle<SpriteRenderer> RendererBar;  // A child of the container.
    Vec2 pad{0.05f};                     // The container's margin inside the back.

    float value = 1;
    float max = 1;
};
