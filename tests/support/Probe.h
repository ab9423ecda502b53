// A component that records the engine's calls in a shared journal, and has a field of each kind of reference.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/scene/BoundActions.h"
#include "engine/scene/Template.h"

class Probe : public Component {
    COMPONENT(Probe, Component)

public:
    struct Link {
        Handle<Probe> to;
        BOOST_DESCRIBE_CLASS(Link, (), (to), (), ())
    };

    // The entries since the last call, such as "A.wake".
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void Note(std::string what) { journal.push_back(Object().name + "." + what); }
    void Add(int amount) { number += amount; }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }

    int number = 0;
    Handle<SceneObject> target;
    std::vector<Link> links;
    Template source;
    BoundActions onPoke;

private:
    static inline std::vector<std::string> journal;
};
