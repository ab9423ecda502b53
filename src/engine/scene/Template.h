// A link to a file of Resources/Templates, from which objects are made. Cheap to copy and possibly empty. The file must
// exist when the link is made, and is read on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/DataNode.h"
#include "engine/scene/SceneObject.h"

class Template {
public:
    Template() = default;
    // Throws DataError if there is no such template.
    explicit Template(std::string_view path);

    explicit operator bool() const { return entry != nullptr; }
    auto operator<=>(const Template&) const = default;

    // "Kit/Button"; empty for no template.
    const std::string& Path() const;
    // "Button", which is also the name of what is made from it.
    std::string_view Name() const;

    // The object that instances are copied from. It is outside the world and never wakes; change nothing on it.
    const SceneObject& Prototype() const;

    // The designer's values of a component on the template's root. None for an empty link too.
    template <class T>
    const T* Get() const {
        return entry ? Prototype().Get<T>() : nullptr;
    }

    // Makes an object, woken at once if it is active. It keeps the template's local transform.
    SceneObject& Make(SceneObject* parent = nullptr) const;
    // The same, placed in the world before it wakes.
    SceneObject& Make(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    template <class T>
    T& Make(SceneObject* parent = nullptr) const {
        return Make(parent).Require<T>();
    }

    // The same, not yet in the world: ObjectBuilder::Enter brings it in. The pool makes one that has lives.
    std::unique_ptr<SceneObject> MakeOutside(Vec3 position, Quat rotation, const SceneObject* parent,
                                             bool hasLives = false) const;

private:
    struct Entry;
    Entry* entry = nullptr;
};

template <>
struct Reader<Template> {
    static void Read(const DataNode& node, Template& link);
};
