/*
 * Turns call text from data into a target component, an action and an optional argument, and
 * invokes them when the event comes. Names are looked up and written arguments checked while
 * binding, so a run only has to skip targets that have gone.
 */
#include "engine/scene/BoundActions.h"

#include "engine/scene/References.h"

namespace {

Component* FindOffering(const SceneObject& object, std::string_view operation) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).Type().FindAction(operation)) return &object.ComponentAt(i);
    }
    return nullptr;
}

}  // namespace

void BoundActions::Bind(const DataNode& call, SceneObject& origin) {
    const std::string_view text = call.Text();
    const std::size_t open = text.find('(');
    const bool hasArgument = open != std::string_view::npos;
    if (hasArgument && !text.ends_with(')')) call.Fail("the argument's bracket is not closed");

    const std::string_view address = text.substr(0, open);
    // `Shop.Buy(2)` splits into `Shop` and `Buy`. Without a dot, npos + 1 wraps to 0 and the whole
    // address is the operation.
    const std::size_t dot = address.rfind('.');
    const std::string_view operation = address.substr(dot + 1);

    Component* target = nullptr;
    if (dot != std::string_view::npos) {
        const ReferenceScope scope(origin);
        target = FindOffering(ReferenceScope::Resolve(address.substr(0, dot), call), operation);
    } else {
        // The nearest object wins, from the origin up through its parents.
        for (SceneObject* object = &origin; object && !target; object = object->Parent()) {
            target = FindOffering(*object, operation);
        }
    }
    if (!target) call.Fail(fmt::format("no component offers '{}'", address));

    Binding binding{target, target->Type().FindAction(operation), call, hasArgument};
    if (hasArgument) {
        if (!binding.action->checkArgument) call.Fail(fmt::format("'{}' takes no argument", operation));
        // `Buy()` gives an empty argument, which still counts as one, so the event's value won't
        // replace it.
        binding.argument = call.WithText(std::string(text.substr(open + 1, text.size() - open - 2)));
        // References in the argument are seen from the target's object, here as in Run, not from
        // the origin.
        const ReferenceScope scope(target->Object());
        binding.action->checkArgument(binding.argument);
    }
    bindings.push_back(std::move(binding));
}

void BoundActions::operator()(float value) const { Run(fmt::format("{}", value)); }

void BoundActions::Run(const std::string& eventValue) const {
    // Goes through a copy, as an action may change this list. Targets are tested one by one, since
    // an earlier action may have removed a later one.
    for (const Binding& binding : std::vector(bindings)) {
        if (!binding.target) continue;
        const ReferenceScope scope(binding.target->Object());
        const DataNode argument = binding.hasArgument ? binding.argument : binding.argument.WithText(eventValue);
        Guarded([&] { binding.action->invoke(*binding.target, argument); });
    }
}

void BoundActions::RemapReferences(const CloneMap& clones) {
    for (Binding& binding : bindings) Remapper<Handle<Component>>::Remap(binding.target, clones);
}

void Reader<BoundActions>::Read(const DataNode& node, BoundActions& actions) {
    // Reading replaces earlier bindings; a lone call is read as a list of one.
    actions = {};
    for (const DataNode& call : node.IsList() ? node.Items() : std::span(&node, 1)) {
        actions.Bind(call, ReferenceScope::Origin(node));
    }
}
