// Named pools of reusable objects:  SceneObject& spark = Pools::Get("Effects").Spawn(sparkTemplate, position);
// A pooled object wakes once and hears of each spawn and despawn at once. A despawn ends its life as destruction would:
// every handle taken to it or below it in that life reads as absent, and the callbacks, subscriptions, service answers
// and back-key handlers that it owned go with the handle of their owner. Only its structure holds across lives: what
// its template refers to inside itself, and what its components take of it while they attach, wake and start (see
// Handle.h). A designer's field that code has pointed at a part of the object is refused at the despawn, since the
// next life would find it absent. What the object keeps of others is its own to reset in OnDespawned.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

// Named after its object, and the parent of the objects that rest in it.
class Pool : public Component {
    COMPONENT(Pool, Component)

public:
    // The object is active and has the template's scale. With no parent it lies under the pool.
    SceneObject& Spawn(Template source, Vec3 position, Quat rotation = kNoRotation, SceneObject* parent = nullptr);
    // At the template's own position and rotation.
    SceneObject& Spawn(Template source);
    // One of the designer-set `templates`, by its name.
    SceneObject& Spawn(std::string_view templateName);

    // Makes objects ahead of need, until the pool has `count` of that template at rest.
    void Prefill(Template source, int count);

    // In the order in which they were first made.
    std::vector<Handle<SceneObject>> Spawned() const;
    // Spawned or at rest.
    int Size() const { return static_cast<int>(members.size()); }

    void OnWake() override;

private:
    friend void Despawn(SceneObject* object);
    class Membership;

    SceneObject& Grow(Template source, Vec3 position, Quat rotation, SceneObject& parent);

    std::vector<Template> templates;

    std::vector<Handle<Membership>> members;
    // Oldest first. That is no longer for safety, as no handle outlives a life; it keeps the order in which objects
    // come back, and so what a seed plays, as it was.
    std::map<Template, std::deque<Handle<Membership>>> resting;
};

class Pools {
public:
    // The scene's pool of that name, made on first use if the scene's file has none.
    static Pool& Get(std::string_view name);
    static std::vector<Handle<Pool>> All();
};

// Returns an object to its pool, ending its routines, tweens and delayed calls, and its life. Does nothing for one that
// is absent or already at rest. An object that came from no pool is deactivated and destroyed.
void Despawn(SceneObject* object);
inline void Despawn(SceneObject& object) { Despawn(&object); }
