/*
 * Maps a property's name to a kind and, for a component's field, to the type and field that reach
 * it. A track first resolves the name with OfObject or OfComponent, then parses its keys with the
 * result. FindHolder supplies the component that Read and Write need for such a property. Values
 * travel as a Vec4 of which the first ChannelCount floats count, while sprites go through
 * SpriteOf.
 */
#include "engine/animation/AnimatedProperty.h"

#include <cstring>

#include "engine/data/Reader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

AnimatedProperty AnimatedProperty::OfObject(std::string_view name, const DataNode& place) {
    if (name == "position") return {Kind::Position};
    if (name == "rotation") return {Kind::Rotation};
    if (name == "scale") return {Kind::Scale};
    if (name == "active") return {Kind::Active};
    place.Fail(fmt::format("'{}' is not position, rotation, scale, active or a component", name));
}

AnimatedProperty AnimatedProperty::OfComponent(const ComponentType& type, std::string_view name,
                                               const DataNode& place) {
    // This name is taken before the fields are searched, so a field called "enabled" cannot be
    // reached.
    if (name == "enabled") return {Kind::Enabled, &type};
    const ComponentField* field = type.FindField(name);
    if (!field) place.Fail(fmt::format("{} has no field '{}'", type.name, name));
    const std::type_info& valueType = field->kind->type;
    // A colour has floats too, but needs its own kind: its keys are parsed as colours, and a
    // relative track multiplies it.
    if (valueType == typeid(::Color)) return {Kind::Color, &type, field};
    if (valueType == typeid(bool)) return {Kind::Bool, &type, field};
    if (valueType == typeid(int)) return {Kind::Int, &type, field};
    if (valueType == typeid(::Sprite)) return {Kind::Sprite, &type, field};
    // Whatever is left must be made of floats, since Read and Write copy it as raw memory.
    if (field->kind->floatCount == 0) place.Fail(fmt::format("'{}' cannot be animated", name));
    return {Kind::Floats, &type, field};
}

int AnimatedProperty::ChannelCount() const {
    if (kind == Kind::Position || kind == Kind::Rotation || kind == Kind::Scale) return 3;
    // A flag, an integer or a sprite takes one channel.
    return kind == Kind::Floats || kind == Kind::Color ? field->kind->floatCount : 1;
}

Component* AnimatedProperty::FindHolder(const SceneObject& object) const {
    for (int i = 0; componentType && i < object.ComponentCount(); ++i) {
        // The first match wins, and a component of a derived type counts. For a property of the
        // object itself the loop never starts.
        if (object.ComponentAt(i).Type().IsA(*componentType)) return &object.ComponentAt(i);
    }
    return nullptr;
}

Vec4 AnimatedProperty::Parse(const DataNode& value) const {
    // Sprites count as discrete but do not come this way: ReadTrack stores their keys as indices.
    if (IsDiscrete()) return Vec4(value.As<bool>());
    if (kind == Kind::Color) {
        const auto color = value.As<::Color>();
        return {color.r, color.g, color.b, color.a};
    }
    switch (ChannelCount()) {
        case 1: return Vec4(value.As<float>());
        case 2: return {value.As<Vec2>(), 0, 0};
        case 3: return {value.As<Vec3>(), 0};
        default: return value.As<Vec4>();
    }
}

Vec4 AnimatedProperty::Read(const SceneObject& object, Component* holder) const {
    // Channels the property lacks stay 0 in the copy below.
    Vec4 value{0};
    switch (kind) {
        case Kind::Position: return {object.PlacedPosition(), 0};
        case Kind::Rotation: return {object.LocalEuler(), 0};
        case Kind::Scale: return {object.LocalScale(), 0};
        case Kind::Active: return Vec4(object.IsActiveSelf());
        // From here on the holder is dereferenced, so a component's property must not be read with
        // a null one. Write has the same condition.
        case Kind::Enabled: return Vec4(holder->IsEnabled());
        case Kind::Bool: return Vec4(*static_cast<bool*>(field->address(*holder)));
        case Kind::Int: return Vec4(*static_cast<int*>(field->address(*holder)));
        case Kind::Floats:
        case Kind::Color:
            std::memcpy(static_cast<void*>(&value), field->address(*holder), ChannelCount() * sizeof(float));
            break;
        case Kind::Sprite: break;
    }
    return value;
}

void AnimatedProperty::Write(SceneObject& object, Component* holder, Vec4 value) const {
    switch (kind) {
        case Kind::Position: object.SetPlacedPosition(value); break;
        case Kind::Rotation: object.SetLocalEuler(value); break;
        case Kind::Scale: object.SetLocalScale(value); break;
        case Kind::Active: object.SetActive(value.x != 0); break;
        case Kind::Enabled: holder->SetEnabled(value.x != 0); break;
        case Kind::Bool: *static_cast<bool*>(field->address(*holder)) = value.x != 0; break;
        // Blending can leave a fraction: 2.7 is stored as 3.
        case Kind::Int: *static_cast<int*>(field->address(*holder)) = RoundToInt(value.x); break;
        case Kind::Floats:
        case Kind::Color: std::memcpy(field->address(*holder), &value, ChannelCount() * sizeof(float)); break;
        case Kind::Sprite: break;
    }
}

Sprite& AnimatedProperty::SpriteOf(Component& holder) const { return *static_cast<::Sprite*>(field->address(holder)); }
