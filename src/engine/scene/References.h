// References between the objects of one file: how they are read by name, and how they follow a copy.
#pragma once

#include <boost/core/demangle.hpp>

#include "engine/data/Reader.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

// While one lives, references in data are resolved from its object.
class ReferenceScope {
public:
    explicit ReferenceScope(SceneObject& origin);
    ReferenceScope(const ReferenceScope&) = delete;
    ~ReferenceScope();

    // Both fail at `place` when there is no scope or no such object.
    static SceneObject& Origin(const DataNode& place);
    static SceneObject& Resolve(std::string_view path, const DataNode& place);

private:
    SceneObject* outer;
};

template <class T>
struct Reader<Handle<T>> {
    static void Read(const DataNode& node, Handle<T>& reference) {
        SceneObject& object = ReferenceScope::Resolve(node.Text(), node);
        if constexpr (std::is_same_v<T, SceneObject>) {
            reference = &object;
        } else {
            reference = object.Get<T>();
            if (!reference) node.Fail("'" + object.name + "' has no " + boost::core::demangle(typeid(T).name()));
        }
    }
};

// Points the references inside a copied value at the copies of their targets. These are the copy's structure, and hold
// across the lives of a pooled object. A class that holds references out of sight offers
// `void RemapReferences(const CloneMap&)`, and remaps each with Remapper<Handle<T>>.
template <class T>
struct Remapper {
    static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (requires { value.RemapReferences(clones); }) {
            value.RemapReferences(clones);
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            ForEachField<T>([&](std::string_view, auto member) {
                Remapper<std::remove_reference_t<decltype(value.*member)>>::Remap(value.*member, clones);
            });
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (auto& entry : value) Remapper<typename T::mapped_type>::Remap(entry.second, clones);
        } else if constexpr (requires { value.begin(); }) {
            using Item = typename T::value_type;
            if constexpr (std::is_class_v<Item>) {
                for (Item& item : value) Remapper<Item>::Remap(item, clones);
            }
        }
    }
};

// True when a reference inside a designer's value was set at run time to a part of the pooled object `lives`: it
// belongs to the present life, and the next would find it absent. Walks the value as Remapper does, short of classes
// with references out of sight.
template <class T>
struct StrayReferences {
    static bool Any([[maybe_unused]] const T& value, [[maybe_unused]] const Trackable& lives) {
        if constexpr (requires(T & held, const CloneMap& clones) { held.RemapReferences(clones); }) {
            return false;
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            bool any = false;
            ForEachField<T>([&](std::string_view, auto member) {
                any = any || StrayReferences<std::remove_cvref_t<decltype(value.*member)>>::Any(value.*member, lives);
            });
            return any;
        } else if constexpr (requires { typename T::mapped_type; }) {
            return std::ranges::any_of(value, [&](const auto& entry) {
                return StrayReferences<typename T::mapped_type>::Any(entry.second, lives);
            });
        } else if constexpr (requires { value.begin(); }) {
            using Item = typename T::value_type;
            if constexpr (std::is_class_v<Item>) {
                return std::ranges::any_of(value,
                                           [&](const Item& item) { return StrayReferences<Item>::Any(item, lives); });
            }
        }
        return false;
    }
};

template <class T>
struct StrayReferences<Handle<T>> {
    static bool Any(const Handle<T>& reference, const Trackable& lives) {
        const T* target = reference.Get();
        return target && !reference.HoldsAcrossLives() && dynamic_cast<const Trackable*>(target)->LivesWith() == &lives;
    }
};

template <class T>
struct Remapper<Handle<T>> {
    static void Remap(Handle<T>& reference, const CloneMap& clones) {
        const auto clone = clones.find(dynamic_cast<const Trackable*>(reference.Get()));
        if (clone != clones.end()) reference = Handle<T>::AcrossLives(dynamic_cast<T*>(clone->second));
    }
};
