// Shows the world's renderables, looking along its object's +Z with +Y up and +X to the right. Cameras are drawn in
// order of depth before the canvases; an embedded one is drawn only where a canvas asks for it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DrawList;

class Camera : public Component {
    COMPONENT(Camera, Component)

public:
    // The enabled camera tagged "MainCamera", or else the one of least depth that is not embedded; null with none.
    static Camera* Main();
    static void DrawAll(DrawList& list);

    void DrawInto(DrawList& list, const Rect& screenRect) const;

    // The viewport in screen pixels, and its width over its height.
    Rect PixelRect() const;
    float Aspect() const;
    // Screen points are pixels from the bottom left, viewport points run from 0 to 1; z is the distance ahead.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    // Where the line of sight through that pixel meets the level plane at that height; nothing above the horizon.
    std::optional<Vec3> ScreenToGroundPoint(Vec2 screen, float height = 0) const;

    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height, in world units
    float fieldOfView = 40;      // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};  // as a fraction of the screen
    float depth = 0;
    Color backgroundColor{0, 0, 0, 0};  // the sky; a transparent one leaves what lies behind
    std::vector<int> layers;            // the object layers it shows, all when empty; an object on 0 takes its parent's
    Handle<SceneObject> subject;        // when set, it shows only this object and what is below it
    bool embedded = false;
    // How finely world art is rasterised, as a multiple of the canvas's resolution. It does not follow a sprite's size
    // on screen, so nothing is rasterised again in mid-battle. At zero, and in an embedded camera, it does.
    float artDensity = kWorldArtDensity;

    static constexpr float kWorldArtDensity = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    Vec2 HalfExtent(float distance, float aspect) const;
};
