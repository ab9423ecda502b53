// Trigger shapes. At each fixed step the components on a shape's object hear OnContact and OnContactEnd for the shapes
// it has begun or ceased to touch, the earliest touch first. A shape is tested along the whole way it has moved since
// the last step, whatever moved it. Disabling or deactivating it forgets its contacts without a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tags.h"

class Shape : public Component {
    COMPONENT(Shape, Component)

public:
    // In world space, following the object's position, rotation and scale.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().GetBounds(); }

    // The tag of its object.
    const std::string& Tag() const;
    bool HasTag(std::string_view tag) const { return Tag() == tag; }

    // Call after a jump, so that the shape does not touch what lies on the way. Not needed in the frame of enabling.
    void Teleported();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;

    // What the contacts' step reads of a shape, from `life` to a sphere's radius, fills the second cache line of its
    // block, so that the step reads none of the first: it knows the object already (see Contacts.cpp).
    std::byte beforeTheLine[8]{};
    std::uint64_t life = 0;  // Counts up across all shapes at each enabling; 0 while disabled.

public:
    // If any are given, this shape's object hears only of shapes with these tags. It saves work, nothing more.
    TagList hears;
    Vec3 center{0};

private:
    // Where its way starts, noted at the end of the frame that enabled it; after its first step the contacts keep
    // where it was themselves, so that a step only reads this line.
    Vec3 lastCenter{0};
    bool hasLastCenter = false;  // False again once it is teleported: its next step sweeps no way.
};

class SphereShape : public Shape {
    COMPONENT(SphereShape, Shape)

public:
    Volume WorldVolume() const override { return VolumeOn(Object()); }
    // With its object given, so that a pass that knows it reads no more of the shape than its own fields.
    Volume VolumeOn(const SceneObject& object) const;

    float radius = 0.5f;  // Grows with the largest of the object's scales.
};

class BoxShape : public Shape {
    COMPONENT(BoxShape, Shape)

public:
    Volume WorldVolume() const override { return VolumeOn(Object()); }
    Volume VolumeOn(const SceneObject& object) const;

    Vec3 size{1};
};
