// Makes a component known to data. One statement in the component's source, after its includes:
//     REGISTER_COMPONENT(RockFall, FIELDS(markerTemplate, warningTime), ACTIONS(OnClickDrop));
// FIELDS are read from data and copied to each instance; all other members start from their initialisers. ACTIONS are
// the operations that buttons and animation events may call; one that returns a Routine is started, and an Event<> is
// raised, for a routine to await (NextEvent.h). Both are inherited.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"

// The match is exact: an int or a double gives 0.
template <class T>
inline constexpr int kFloatCount = std::is_same_v<T, float>                                                         ? 1
                                   : std::is_same_v<T, Vec2>                                                        ? 2
                                   : std::is_same_v<T, Vec3>                                                        ? 3
                                   : std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect> ? 4
                                                                                                                    : 0;

// One instance serves all fields of type T. Its functions cast the void pointers back to T
// unchecked, so they must be given the address of a T. Numbers, enums, strings and the float-based
// types cannot hold references and get no `strays`, which keeps them out of referringFields.
template <class T>
inline const FieldKind kFieldKind{
    typeid(T),
    kFloatCount<T>,
    [](const DataNode& node, void* value) { ReadInto(node, *static_cast<T*>(value)); },
    [](const void* from, void* to, const CloneMap& clones) {
        // Assigns first and remaps the result, so the source keeps its references. A target that
        // is not in `clones`, such as an object outside the copied tree, stays as it is.
        Remapper<T>::Remap(*static_cast<T*>(to) = *static_cast<const T*>(from), clones);
    },
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || kFloatCount<T> > 0
        ? nullptr
        : +[](const void* value,
              const Trackable& lives) { return StrayReferences<T>::Any(*static_cast<const T*>(value), lives); },
};

template <class Class, auto Member>
ComponentMember DescribeField(std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<Class&>().*Member)>;
    // Member is a template argument, so the lambda captures nothing and converts to a plain
    // function pointer. The cast is unchecked: the component must be a Class or derived from it.
    const auto address = [](Component& component) -> void* { return &(static_cast<Class&>(component).*Member); };
    return {.field = {name, &kFieldKind<Value>, address}};
}

// Void covers methods without a parameter and also Event<> members, which are not functions at
// all.
template <class Operation>
struct ActionArgument {
    using Type = void;
};
template <class Result, class Class, class Argument>
struct ActionArgument<Result (Class::*)(Argument)> {
    using Type = std::remove_cvref_t<Argument>;
};
template <class Result, class Class, class Argument>
struct ActionArgument<Result (Class::*)(Argument) const> : ActionArgument<Result (Class::*)(Argument)> {};

// The same call syntax runs a method or raises an Event<> member. The decltype looks at the result
// type without calling. A Routine goes to the target's own StartRoutine, so it ends with that
// component's other routines and does not start while the object is inactive.
template <class Class, auto Operation, class... Args>
void RunAction(Component& component, Args... args) {
    Class& target = static_cast<Class&>(component);
    if constexpr (std::is_same_v<decltype((target.*Operation)(args...)), Routine>) {
        target.StartRoutine((target.*Operation)(args...));
    } else {
        (target.*Operation)(args...);
    }
}

template <class Class, auto Operation>
ComponentMember DescribeAction(std::string_view name) {
    using Argument = typename ActionArgument<decltype(Operation)>::Type;
    // The null check function is what marks an action as taking no argument.
    if constexpr (std::is_void_v<Argument>) {
        return {
            .action = {name, nullptr, [](Component& target, const DataNode&) { RunAction<Class, Operation>(target); }}};
    } else {
        // The check makes the same conversion as the call and discards the result, so bad text can
        // be refused before the action is ever run.
        return {.action = {name, [](const DataNode& argument) { argument.As<Argument>(); },
                           [](Component& target, const DataNode& argument) {
                               RunAction<Class, Operation>(target, argument.As<Argument>());
                           }}};
    }
}

template <class Class>
ComponentType::Factory FactoryOf() {
    // An abstract class cannot be constructed and gets a null factory. ObjectBuilder then refuses
    // to attach it by name.
    if constexpr (std::is_default_constructible_v<Class>) {
        return []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
    } else {
        return nullptr;
    }
}

// A pointer to an inherited member has the type of the class that declares it. If RockFall
// overrides OnContact, the type is `void (RockFall::*)(Shape&)` and differs from Component's; an
// override in a parent counts as well. A private override makes the expression invalid here, which
// leaves the concept unsatisfied and so also counts as an override.
template <class Class>
concept IgnoresContacts = std::is_same_v<decltype(&Class::OnContact), decltype(&Component::OnContact)> &&
    std::is_same_v<decltype(&Class::OnContactEnd), decltype(&Component::OnContactEnd)>;

#define DESCRIBE_FIELD(unused, member) , DescribeField<Self, &Self::member>(#member)
#define DESCRIBE_ACTION(unused, operation) , DescribeAction<Self, &Self::operation>(#operation)
// `FIELDS(a, b)` becomes an empty ComponentMember followed by `, DescribeField<...>("a")` and `,
// DescribeField<...>("b")`. The empty one gives the first comma something to follow.
#define FIELDS(...)    \
    ComponentMember {} \
    BOOST_DESCRIBE_PP_FOR_EACH(DESCRIBE_FIELD, _, __VA_ARGS__)
#define ACTIONS(...)   \
    ComponentMember {} \
    BOOST_DESCRIBE_PP_FOR_EACH(DESCRIBE_ACTION, _, __VA_ARGS__)

// The type is built on first use, and building it calls the base's StaticType, so a base is
// complete before its lists are copied, whatever order the source files start in. The members are
// named inside a static method of the class, so private ones can be listed. The class needs
// COMPONENT for Self and Base.
#define REGISTER_COMPONENT(Class, ...)                                                                               \
    const ComponentType& Class::StaticType() {                                                                       \
        static const ComponentType describedType{                                                                    \
            #Class, typeid(Class), &Base::StaticType(), FactoryOf<Class>(), {__VA_ARGS__}, !IgnoresContacts<Class>}; \
        return describedType;                                                                                        \
    }                                                                                                                \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentType::Register(Class::StaticType())
