/*
 * Swaps the current scene for another, at once or through a stored name that LoadRequested picks
 * up; a later request replaces an earlier one.
 */
#include "engine/scene/Scenes.h"

#include "engine/data/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace {

std::string activeName;
std::string requestedName;

}  // namespace

void Scenes::Load(std::string name) { requestedName = std::move(name); }

void Scenes::LoadNow(const std::string& name) {
    // Built before anything is destroyed, so a failure here leaves the old scene standing.
    const std::unique_ptr<SceneObject> scene = ObjectBuilder::Build(Resources::Document("Scenes", name), name);

    for (const Handle<SceneObject>& object : World::Root().Children()) {
        if (object && !object->keptAcrossScenes) object->DestroyNow();
    }
    activeName = name;

    std::vector<Handle<Component>> components;
    // All objects enter the tree before any component is notified, so each can find the others.
    for (auto& object : scene->children) World::Root().Adopt(std::move(object)).PropagateActive(components);
    SceneObject::NotifyActivity(components);
    Loaded()();
}

bool Scenes::IsLoading() { return !requestedName.empty(); }

const std::string& Scenes::ActiveName() { return activeName; }

Event<>& Scenes::Loaded() {
    static Event<> loaded;
    return loaded;
}

void Scenes::LoadRequested() {
    // Taking the name out first keeps a failing load from being repeated every frame.
    if (IsLoading()) Guarded([] { LoadNow(std::exchange(requestedName, {})); });
}

void Scenes::Forget() {
    activeName.clear();
    requestedName.clear();
}
