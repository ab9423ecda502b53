/*
 * Resolves a written path step by step, starting from the object of the innermost ReferenceScope.
 * Scopes nest by each keeping the origin it replaced, so they must end in reverse order.
 */
#include "engine/scene/References.h"

namespace {

SceneObject* currentOrigin = nullptr;

// Widens the search one ancestor at a time, so the closest surroundings win over a namesake
// further away.
SceneObject* FindNearest(SceneObject& origin, std::string_view name) {
    for (SceneObject* around = &origin; around; around = around->Parent()) {
        if (SceneObject* match = around->FindDescendant(name)) return match;
        if (around->name == name) return around;
    }
    return nullptr;
}

SceneObject* Follow(SceneObject& from, std::string_view step, bool isFirst) {
    if (step == ".") return &from;
    if (step == "..") return from.Parent();
    return isFirst ? FindNearest(from, step) : from.FindDescendant(step);
}

}  // namespace

ReferenceScope::ReferenceScope(SceneObject& origin) : outer(std::exchange(currentOrigin, &origin)) {}

ReferenceScope::~ReferenceScope() { currentOrigin = outer; }

SceneObject& ReferenceScope::Origin(const DataNode& place) {
    if (!currentOrigin) place.Fail("only scenes and templates can refer to objects");
    return *currentOrigin;
}

SceneObject& ReferenceScope::Resolve(std::string_view path, const DataNode& place) {
    SceneObject* object = &Origin(place);
    // For `a/b`, `a` is searched for outwards and `b` only below it; start goes 0, 2, 4 and stops
    // past size 3. An empty path still takes one step.
    for (std::size_t start = 0; object && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        object = Follow(*object, path.substr(start, end - start), start == 0);
        start = end + 1;
    }
    if (!object) place.Fail(fmt::format("there is no object '{}'", path));
    return *object;
}
