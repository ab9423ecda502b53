// Something of an object that a track can drive: a part of its transform, its active flag or a component's field.
// Whatever its type, it is read and written as up to four floats; only a sprite is not.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

class Component;
class ComponentType;
class DataNode;
class SceneObject;
class Sprite;
struct ComponentField;

struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Floats, Color, Bool, Int, Sprite };

    // `scale`, or with a component's name `color`. Fails at `place`.
    static AnimatedProperty OfObject(std::string_view name, const DataNode& place);
    static AnimatedProperty OfComponent(const ComponentType& type, std::string_view name, const DataNode& place);

    int ChannelCount() const;
    // Has no values between its keys.
    bool IsDiscrete() const {
        return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Bool || kind == Kind::Sprite;
    }
    // Whether a relative track multiplies it rather than adds to it.
    bool IsFactor() const { return kind == Kind::Scale || kind == Kind::Color; }

    // The component that holds it; none if the object has none, or for a property of the object itself.
    Component* FindHolder(const SceneObject& object) const;
    Vec4 Parse(const DataNode& value) const;
    Vec4 Read(const SceneObject& object, Component* holder) const;
    void Write(SceneObject& object, Component* holder, Vec4 value) const;
    ::Sprite& SpriteOf(Component& holder) const;

    bool operator==(const AnimatedProperty&) const = default;

    Kind kind = Kind::Position;
    const ComponentType* componentType = nullptr;
    const ComponentField* field = nullptr;
};
