// Strips that face the camera: a Line through given points, such as a laser beam, and a Trail behind a moving object.
// The sprite's bottom is at the start and its top at the end; with no sprite the strip is plain colour.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderable.h"

class Ribbon : public Renderable {
    COMPONENT(Ribbon, Renderable)

public:
    void CollectSprites(std::vector<Sprite>& collected) const override;

    Sprite sprite;
    Color startColor, endColor;
    float startWidth = 0.5f, endWidth = 0.5f;
    bool scaled = false;  // Whether the widths follow the object's scale.
    bool additive = false;

protected:
    void DrawThrough(std::span<const Vec3> worldPoints, DrawList& list, const ViewPoint& view) const;
};

class Line : public Ribbon {
    COMPONENT(Line, Ribbon)

public:
    // Adds points as needed.
    void SetPoint(int index, Vec3 point);

    void Draw(DrawList& list, const ViewPoint& view) override;

    std::vector<Vec3> points;
    bool localSpace = false;
};

// Starts at the object and ends where the object was `time` seconds ago. Deactivation clears it.
class Trail : public Ribbon {
    COMPONENT(Trail, Ribbon)

public:
    void Clear() { marks.clear(); }

    void Draw(DrawList& list, const ViewPoint& view) override;
    void OnDisable() override { Clear(); }

    float time = 0.3f;  // At 0 or less there is no trail.
    float spacing = 0.3f;
    Vec3 drift{0};  // The velocity of what it has left behind, for things that stand still over moving ground.

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnLateUpdate() override;

    std::deque<Mark> marks;  // Newest first.
};
