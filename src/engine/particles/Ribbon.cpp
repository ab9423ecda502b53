/*
 * Builds camera-facing strips from lists of world points. Line and Trail each prepare such a list,
 * and DrawThrough turns it into pairs of vertices whose width, colour and texture position follow
 * the distance covered. A Trail records marks in its late update and cuts the tail to the exact
 * age when it is drawn.
 */
#include "engine/particles/Ribbon.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Ribbon, FIELDS(sprite, startColor, endColor, startWidth, endWidth, scaled, additive));
REGISTER_COMPONENT(Line, FIELDS(points, localSpace));
REGISTER_COMPONENT(Trail, FIELDS(time, spacing, drift));

void Ribbon::CollectSprites(std::vector<Sprite>& collected) const {
    if (sprite) collected.push_back(sprite);
}

void Ribbon::DrawThrough(std::span<const Vec3> worldPoints, DrawList& list, const ViewPoint& view) const {
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) length += glm::distance(worldPoints[i - 1], worldPoints[i]);
    // Covers empty lists, single points and coinciding points, and keeps the division by length
    // below valid.
    if (length <= 0) return;

    static std::vector<DrawVertex> strip;
    strip.clear();
    const float scale = scaled ? std::abs(Object().WorldScale().x) : 1;
    float covered = 0;
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        const Vec3 point = worldPoints[i];
        const Vec3 before = worldPoints[i > 0 ? i - 1 : i];
        // At either end the missing neighbour is the point itself, so the strip is square to its
        // only segment there; elsewhere it is square to the line between both neighbours.
        const Vec3 after = worldPoints[std::min(i + 1, worldPoints.size() - 1)];
        covered += glm::distance(before, point);
        // By distance, not by index: gaps of 1 and 3 put three points at 0, 0.25 and 1.
        const float along = covered / length;
        const Vec3 side =
            Normalized(glm::cross(view.forward, after - before)) * (Lerp(startWidth, endWidth, along) * scale / 2);
        const Color color = Lerp(startColor, endColor, along);
        strip.push_back({point - side, {0, along}, color});
        strip.push_back({point + side, {1, along}, color});
    }
    list.Strip(sprite, strip, {.additive = additive});
}

void Line::SetPoint(int index, Vec3 point) {
    // A gap is filled with the new point: setting index 4 of a list of two makes entries 2, 3 and
    // 4 equal. A negative index makes the at() below throw.
    if (index >= std::ssize(points)) points.resize(index + 1, point);
    points.at(index) = point;
}

void Line::Draw(DrawList& list, const ViewPoint& view) {
    if (!localSpace) return DrawThrough(points, list, view);
    std::vector<Vec3> worldPoints;
    for (const Vec3& point : points) worldPoints.push_back(Object().ToWorld(point));
    DrawThrough(worldPoints, list, view);
}

void Trail::OnLateUpdate() {
    if (time <= 0) return Clear();
    for (Mark& mark : marks) {
        mark.age += Time::Delta();
        mark.position += drift * Time::Delta();
    }
    if (marks.empty() || glm::distance(marks.front().position, Position()) >= spacing)
        marks.push_front({Position(), 0});
    // One expired mark stays, for the tail to slide away from.
    while (marks.size() > 1 && marks[marks.size() - 2].age >= time) marks.pop_back();
}

void Trail::Draw(DrawList& list, const ViewPoint& view) {
    static std::vector<Vec3> points;
    points.assign(1, Position());
    float lastAge = 0;
    for (const Mark& mark : marks) {
        if (lastAge >= time) break;
        // The segment that crosses the time limit is cut there. With a time of 0.3, a last age of
        // 0.2 and a mark aged 0.4, the trail ends halfway to that mark.
        const Vec3 point = mark.age > time ? Lerp(points.back(), mark.position, (time - lastAge) / (mark.age - lastAge))
                                           : mark.position;
        if (point != points.back()) points.push_back(point);
        lastAge = mark.age;
    }
    DrawThrough(points, list, view);
}
