/*
 * A path is first tried as an exact one from the root. If that gives no active object, a
 * depth-first search runs in which any number of levels may lie between two steps.
 */
#include "devtools/driver/ObjectPath.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/World.h"

namespace {

// `path` has no leading slash.
SceneObject* FindBelow(const SceneObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Going from the last child to the first makes the topmost match win. Inactive children are
    // skipped with all that lies below them.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = parent.Child(i);
        if (!child.IsActive()) continue;
        const bool isNextStep = step == child.name || step == std::to_string(i);
        if (isNextStep && slash == path.npos) return &child;
        // A matching child uses up one step, any other passes the path on whole. For "Shop/Buy",
        // Canvas passes it on, Shop leaves "Buy", and a panel in between hands that down. A dead
        // end returns null and the next sibling is tried.
        if (SceneObject* found = FindBelow(child, isNextStep ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* FindObjectAt(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    SceneObject* exact = World::Root().FindChild(path);
    return exact && exact->IsActive() ? exact : FindBelow(World::Root(), path);
}

SceneObject& RequireObjectAt(std::string_view path) {
    SceneObject* object = FindObjectAt(path);
    if (!object) throw std::runtime_error(fmt::format("there is no active object {}", path));
    return *object;
}
