// A node of the scene tree: a name, a transform, components and children. Made by Create, from a Template or with a
// scene; destroyed by Destroy, with its parent, or with its scene.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"

// Lets a component shift its object's local position, as a canvas rectangle does by its anchors.
class Placement {
public:
    virtual Vec3 PlacementOffset() const = 0;

protected:
    ~Placement() = default;
};

// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

class SceneObject final : public Trackable {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    // The first active object of the scene with that name; "A/B" is the child B of such an A.
    static SceneObject* FindInScene(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);

    ~SceneObject() override;

    // A copy of this object and all below it, woken at once if it is active. References inside the copy lead to the
    // copy. It keeps this object's local transform.
    SceneObject& Clone(SceneObject* parent = nullptr) const;

    // At the end of the frame.
    void Destroy();
    // Handles read as absent at once; the memory stays valid until the frame ends.
    void DestroyNow();
    // Moves the object to the top of the tree, where scene loads pass it over.
    void KeepAcrossScenes();

    // A pooled object and what hangs below it, short of other pooled objects, share its lives.
    const Trackable* LivesWith() const override;

    std::string name;
    int layer = 0;

private:
    bool activeSelf = true;
    bool active = false;
    bool keptAcrossScenes = false;
    bool hasLives = false;
    bool beingDestroyed = false;
    // What moving and measuring an object reads. Its block starts a cache line, and these fill the next one, so the
    // public fields around them are placed to suit.
    const Placement* placement = nullptr;
    SceneObject* parent = nullptr;  // The world's root for an object at the top; none while outside the world.
    Vec3 placedPosition{0};
    Vec3 localScale{1};
    Quat localRotation = kNoRotation;
    bool isWorldRoot = false;

public:
    std::string tag;

    bool HasTag(std::string_view other) const { return tag == other; }

    // Active itself, and so are all its ancestors.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    // --- Tree

    // None at the top of the scene.
    SceneObject* Parent() const { return parent && !parent->isWorldRoot ? parent : nullptr; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> Children() const;
    // By a path of direct children, "Header/Title", active or not.
    SceneObject* FindChild(std::string_view path) const;
    // The shallowest descendant of that name, active or not.
    SceneObject* FindDescendant(std::string_view wanted) const;
    // "/Canvas/Header/Title"
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    // --- Transform

    Vec3 LocalPosition() const { return placement ? placedPosition + placement->PlacementOffset() : placedPosition; }
    void SetLocalPosition(Vec3 value) { placedPosition = placement ? value - placement->PlacementOffset() : value; }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value) { localRotation = value; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { localRotation = FromEuler(degrees); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }
    Mat4 LocalMatrix() const;

    Vec3 Position() const;
    void SetPosition(Vec3 value);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Forward() const { return Rotation() * kForward; }
    // The product of the local scales, which ignores any skew.
    Vec3 WorldScale() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The local position less the placement's offset: on the canvas, the position relative to the anchors.
    Vec3 PlacedPosition() const { return placedPosition; }
    void SetPlacedPosition(Vec3 value) { placedPosition = value; }
    const Placement* CurrentPlacement() const { return placement; }
    void SetPlacement(const Placement* value) { placement = value; }

    // For the passes over thousands of objects: asks early for what moving and measuring this one reads. Harmless on
    // an object that has gone.
    static void PrefetchPlacement(const SceneObject* object) {
        PrefetchLines(reinterpret_cast<const std::byte*>(object) + kPlacementOffset, kPlacementBytes);
    }
    // For calls on the components of many objects, or of one that lies cold, each once what the one before asked for
    // has come: where the list of its components lies (harmless on an object that has gone), the list, and the first
    // line of each component, where a call begins.
    static void PrefetchComponentBounds(const SceneObject* object) { Prefetch(&object->components, 1); }
    void PrefetchComponentList() const { Prefetch(components.data(), components.size() * sizeof(components[0])); }
    void PrefetchComponents() const {
        for (const auto& component : components) Prefetch(component.get(), 1);
    }

    // --- Components. T may be a base class or an interface. Look-ups include inactive objects.

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // Throws if there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }

    // On this object or an ancestor.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    // On this object or a descendant, depth first.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            match = (*child)->template GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> matches;
        Collect(matches);
        return matches;
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }
    Component& Attach(std::unique_ptr<Component> component);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scenes;
    friend class Tween;
    friend class World;
    friend void Despawn(SceneObject* object);

    // Where the fields that moving and measuring read lie, which the constructor checks.
    static constexpr std::size_t kPlacementOffset = 64;
    static constexpr std::size_t kPlacementBytes = 57;

    explicit SceneObject(std::string name);

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Handle<Component>>& affected);
    static void NotifyActivity(const std::vector<Handle<Component>>& affected);
    void ExpireTree();
    // Begins a new life for the object and everything that shares its lives.
    void RenewLife();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<Handle<T>>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& child : children) child->Collect(matches);
    }

    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<Handle<class TweenState>> tweens;
};

template <class T>
T* Component::Get() const {
    return object->Get<T>();
}

template <class T>
T& Component::Require() const {
    return object->Require<T>();
}
