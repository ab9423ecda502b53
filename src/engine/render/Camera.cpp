/*
 * Draws the enabled cameras into a DrawList and converts points between world, viewport and
 * screen. Enabling and disabling a camera keeps a shared list up to date, from which the main
 * camera and the painting order are taken. Drawing goes through the view and projection matrices,
 * while the point conversions work from the object's position and rotation; both share one measure
 * of the visible extent, so picking agrees with the picture.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintOrder.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Camera, FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, viewport, depth,
                                  backgroundColor, layers, subject, embedded, artDensity));

namespace {

// In order of enabling. A handle may have gone null, so readers test it first.
std::vector<Handle<Camera>> enabledCameras;

std::vector<Camera*> ScreenCamerasByDepth() {
    std::vector<Camera*> cameras;
    for (const Handle<Camera>& camera : enabledCameras)
        if (camera && !camera->embedded) cameras.push_back(camera.Get());
    // Stable, so that among equal depths the camera enabled later paints over the earlier.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Handle<Camera>& camera : enabledCameras) {
        if (!camera || camera->embedded) continue;
        if (camera->Object().tag == "MainCamera") return camera.Get();
        if (!main || camera->depth < main->depth) main = camera.Get();
    }
    return main;
}

void Camera::DrawAll(DrawList& list) {
    for (const Camera* camera : ScreenCamerasByDepth()) camera->DrawInto(list, camera->PixelRect());
}

void Camera::DrawInto(DrawList& list, const Rect& screenRect) const {
    // Also keeps the aspect below from dividing by zero.
    if (screenRect.width < 1 || screenRect.height < 1) return;
    list.Fill(screenRect, backgroundColor);
    const Quat rotation = Object().Rotation();
    const ViewPoint view{Object().Position(), rotation * kRight, rotation * kUp, rotation * kForward};
    list.PushView(Projection(screenRect.width / screenRect.height) * View(), screenRect, embedded ? 0 : artDensity);
    for (Renderable* renderable : PaintOrder(view, subject.Get(), layers))
        Guarded([&] { renderable->Draw(list, view); });
    list.PopView();
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return area.height > 0 ? area.width / area.height : 1;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = View() * Vec4(world, 1);
    // Dividing by the half extent gives -1 to 1, then 0 to 1: orthographic, size 5 and aspect 2, a
    // local x of 5 gives 5 / 10 * 0.5 + 0.5 = 0.75.
    return {Vec2(local) / HalfExtent(local.z, Aspect()) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect area = PixelRect();
    return Vec3(area.x, area.y, 0) + WorldToViewportPoint(world) * Vec3(area.width, area.height, 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z, Aspect()), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect area = PixelRect();
    return ViewportToWorldPoint((screen - Vec3(area.x, area.y, 0)) / Vec3(area.width, area.height, 1));
}

std::optional<Vec3> Camera::ScreenToGroundPoint(Vec2 screen, float height) const {
    const Vec3 from = ScreenToWorldPoint({screen, 0});
    const Vec3 direction = ScreenToWorldPoint({screen, farClip}) - from;
    // The plane must lie the way the ray goes; a level ray gives zero and stops here, before the
    // division. From height 10 to 0 with direction.y -20, the product is 200 and the hit is at 0.5
    // of the ray. Hits beyond farClip count too.
    if (direction.y * (height - from.y) <= 0) return std::nullopt;
    return from + direction * ((height - from.y) / direction.y);
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(enabledCameras, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
}

Mat4 Camera::View() const {
    // The translation applies first, then the inverse rotation, which for a unit quaternion is its
    // conjugate.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect) const {
    // Left-handed as +Z is ahead, with depth from -w to w, as DrawList's hidden test expects.
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half = HalfExtent(0, aspect);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    return Vec2(aspect, 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}
