// Calls that data binds to an event such as a click: `OnClose`, `Shop.Buy(2)`, or a list of them.
#pragma once

#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/scene/ComponentType.h"

class BoundActions {
public:
    // Binds one call, seen from `origin`. Fails at `call` if its object, operation or argument is wrong.
    void Bind(const DataNode& call, SceneObject& origin);

    // An operation that takes an argument, and was given none in data, gets the event's value.
    void operator()() const { Run(""); }
    void operator()(bool value) const { Run(value ? "true" : "false"); }
    void operator()(float value) const;
    void operator()(const std::string& value) const { Run(value); }

    bool IsEmpty() const { return bindings.empty(); }
    void RemapReferences(const CloneMap& clones);

private:
    struct Binding {
        Handle<Component> target;
        const ComponentAction* action;
        DataNode argument;
        bool hasArgument;
    };

    void Run(const std::string& eventValue) const;

    std::vector<Binding> bindings;
};

template <>
struct Reader<BoundActions> {
    static void Read(const DataNode& node, BoundActions& actions);
};
