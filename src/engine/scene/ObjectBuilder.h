// Makes object trees outside the world, from data or as copies, and brings them into it. Templates and scenes use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

class ObjectBuilder {
public:
    // Handles a lower-case key of an object, such as `rect` or `art`, before the object's other keys. It may add
    // components and children; the file's own entries of the same type or name then apply to those.
    using KeyHandler = void (*)(SceneObject& object, const DataNode& value);
    static bool AddKey(std::string_view key, KeyHandler handler);

    // Throws DataError.
    static std::unique_ptr<SceneObject> Build(const DataNode& node, std::string name);
    // Refuses an unknown property, component, field or tag as Build would, but makes nothing and reads no value, so
    // that start-up can look over every scene and template. Throws DataError.
    static void CheckKeys(const DataNode& node);
    // Copies the registered fields of the registered components. A copy that has lives is a pooled object's, and is one
    // before its components are attached.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& source, bool hasLives = false);
    static SceneObject& Enter(std::unique_ptr<SceneObject> object, SceneObject* parent);

private:
    struct PendingFields {
        Component* component;
        DataNode fields;
    };

    void Shape(SceneObject& object, const DataNode& node);
    void AddComponents(SceneObject& object, const DataNode& node);
    static void ReadFields(Component& component, const DataNode& fields);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, CloneMap& clones, bool hasLives);

    // Fields are read once the whole tree stands, because they refer to any part of it.
    std::vector<PendingFields> pending;
};
