// What data knows of a component class: its name, its designer-set fields and its operations. Registration.h makes
// these.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

class DataNode;

// From each object and component of a tree being copied to its copy.
using CloneMap = std::unordered_map<const Trackable*, Trackable*>;

struct FieldKind {
    const std::type_info& type;
    // 1 to 4 for a float, vector, rectangle or colour, which can be animated as that many floats; otherwise 0.
    int floatCount;
    void (*read)(const DataNode& node, void* value);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
    // See StrayReferences. None for a kind that holds no references.
    bool (*strays)(const void* value, const Trackable& lives);
};

struct ComponentField {
    std::string_view name;
    const FieldKind* kind;
    void* (*address)(Component& component);
};

// An operation that buttons and animation events can call. It takes no argument or one.
struct ComponentAction {
    std::string_view name;
    // Fails if the text is not a value of the argument's type. None for an operation with no argument.
    void (*checkArgument)(const DataNode& argument);
    void (*invoke)(Component& component, const DataNode& argument);
};

struct ComponentMember {
    ComponentField field{};
    ComponentAction action{};
};

class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, const std::type_info& nativeType, const ComponentType* base, Factory create,
                  std::initializer_list<ComponentMember> members, bool takesContacts = false);

    static bool Register(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

    const ComponentField* FindField(std::string_view wanted) const;
    const ComponentAction* FindAction(std::string_view wanted) const;
    // True for the type itself too.
    bool IsA(const ComponentType& other) const { return this == &other || (base && base->IsA(other)); }

    const std::string_view name;
    const std::type_info& nativeType;
    const ComponentType* const base;
    const Factory create;      // None for an abstract class.
    const bool takesContacts;  // Overrides OnContact or OnContactEnd.
    // Inherited ones included.
    std::vector<ComponentField> fields;
    // Those that may hold references.
    std::vector<ComponentField> referringFields;
    std::vector<ComponentAction> actions;
};
