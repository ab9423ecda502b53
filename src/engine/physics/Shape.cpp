/*
 * Ties a shape's enabling to the contacts through its life number, and measures its fields in
 * world space on a given object.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Shape, FIELDS(center, hears));
REGISTER_COMPONENT(SphereShape, FIELDS(radius));
REGISTER_COMPONENT(BoxShape, FIELDS(size));

const std::string& Shape::Tag() const { return Object().tag; }

void Shape::Teleported() { hasLastCenter = false; }

void Shape::OnEnable() { Contacts::Add(*this); }

// Lives count from 1, so 0 matches no entry: queries skip the shape at once and the next step
// drops it.
void Shape::OnDisable() { life = 0; }

Volume SphereShape::VolumeOn(const SceneObject& object) const {
    const Vec3 scale = glm::abs(object.WorldScale());
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return Volume::Sphere(object.ToWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume BoxShape::VolumeOn(const SceneObject& object) const {
    // A negative scale does no harm, as Volume::Box takes the size's absolute value.
    return Volume::Box(object.ToWorld(center), size * object.WorldScale(), object.Rotation());
}
