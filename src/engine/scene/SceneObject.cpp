/*
 * Keeps the scene tree: who owns whom, who is active, and where things are. A parent owns its
 * children, and `parent` points back, with Adopt and Detach keeping the two in step. `active` is a
 * stored result, so a change to activeSelf, beingDestroyed or the parent has to be followed by
 * RefreshActive, or by PropagateActive and NotifyActivity. World positions, rotations and scales
 * are not stored but worked out along the chain of parents at each call.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cstddef>
#include <stdexcept>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace {

// Depth first, a parent before its children. `top` itself is not tested, and an inactive child
// hides all below it. The test returns the match, which may be another object than the one it was
// given.
template <class Test>
SceneObject* FindActive(const SceneObject& top, const Test& test) {
    for (int i = 0; i < top.ChildCount(); ++i) {
        SceneObject& child = top.Child(i);
        if (!child.IsActive()) continue;
        if (SceneObject* match = test(child)) return match;
        if (SceneObject* match = FindActive(child, test)) return match;
    }
    return nullptr;
}

// A flattened axis has no inverse; everything on it maps to zero.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(SceneObject, placement) == kPlacementOffset,
                  "place the fields before `placement` so that it starts the object's second cache line");
    // `isWorldRoot` therefore lies at byte 120: 120 + 1 = 64 + 57.
    static_assert(offsetof(SceneObject, isWorldRoot) + 1 == kPlacementOffset + kPlacementBytes,
                  "what moving and measuring read ends at `isWorldRoot`, within that line");
#pragma GCC diagnostic pop
}

// An object's tweens end with each of its lives, so that a running tween never outlives its object (see Tween.cpp).
SceneObject::~SceneObject() { Tween::StopAll(*this); }

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& host = parent ? *parent : World::Root();
    SceneObject& object = host.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // Only after Adopt, because an object without a parent counts as inactive.
    object.RefreshActive();
    return object;
}

SceneObject* SceneObject::FindInScene(std::string_view path) {
    const std::size_t slash = path.find('/');
    return FindActive(World::Root(), [&](SceneObject& object) -> SceneObject* {
        // For "Door/Knob" this compares with "Door" and then looks for "Knob" below it; a Door
        // without a Knob gives null, so the search goes on to the next Door. Only the first name
        // must belong to an active object, as FindChild does not look at activity.
        if (object.name != path.substr(0, slash)) return nullptr;
        return slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
    });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindActive(World::Root(), [&](SceneObject& object) { return object.HasTag(tag) ? &object : nullptr; });
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    return ObjectBuilder::Enter(ObjectBuilder::Copy(*this), newParent);
}

// The object stays active until World::FreeTheDead calls DestroyNow. Asking twice does no harm,
// since DestroyNow runs once per object.
void SceneObject::Destroy() { World::DestroyLater(*this); }

void SceneObject::DestroyNow() {
    // The world's root and template prototypes have no parent, so they are left alone. The flag
    // stops a callback below from destroying the same object again.
    if (beingDestroyed || !IsAlive() || !parent) return;
    beingDestroyed = true;
    // With the flag set, this turns the whole tree inactive before any component ends its life.
    RefreshActive();
    // Handles, because EndLife may destroy other objects of this tree, whose components are then
    // skipped.
    for (const Handle<Component>& component : GetAllInChildren<Component>()) {
        if (component) component->EndLife();
    }
    // After the EndLife calls, so that handles into this tree still resolve while they run.
    ExpireTree();
    World::Bury(Detach());
}

void SceneObject::ExpireTree() {
    Expire();
    Tween::StopAll(*this);
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

void SceneObject::RenewLife() {
    Renew();
    Tween::StopAll(*this);
    for (const auto& component : components) component->Renew();
    for (const auto& child : children) {
        // A child with lives of its own is passed over together with everything below it.
        if (!child->hasLives) child->RenewLife();
    }
}

const Trackable* SceneObject::LivesWith() const {
    const SceneObject* object = this;
    while (object && !object->hasLives) object = object->parent;
    return object;
}

void SceneObject::KeepAcrossScenes() {
    // Scenes::LoadNow looks for the flag only on the root's direct children, so the object has to
    // be at the top for it to count.
    SetParent(nullptr);
    keptAcrossScenes = true;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

// Sets the flags of the whole tree before calling any component, so that callbacks see the final
// state and cannot change the lists while they are being walked.
void SceneObject::RefreshActive() {
    std::vector<Handle<Component>> affected;
    PropagateActive(affected);
    NotifyActivity(affected);
}

void SceneObject::NotifyActivity(const std::vector<Handle<Component>>& affected) {
    // Each call looks at the flags afresh, because a callee may change them again.
    for (const Handle<Component>& component : affected) {
        if (component) component->WakeIfDue();
    }
    for (const Handle<Component>& component : affected) {
        if (component) component->RefreshRunning();
    }
}

void SceneObject::PropagateActive(std::vector<Handle<Component>>& affected) {
    const bool shouldBeActive = activeSelf && !beingDestroyed && parent && parent->active;
    // Stopping here is enough: the state of what lies below depends on this object only through
    // `active`. When a parent is switched on, a child with activeSelf off stays off, and so does
    // its whole branch.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActive(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& host = newParent ? *newParent : World::Root();
    // Also covers SetParent(nullptr) on an object that is already at the top, whose parent is the
    // root.
    if (&host == parent || beingDestroyed || !IsAlive()) return;
    if (!parent) throw std::logic_error("'" + name + "' is a template and cannot be given a parent");
    // Otherwise the object would end up owning its own ancestor, cut off from the root.
    if (host.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot be put below itself");

    if (keep == Keep::World) {
        // Read before Detach, since all three depend on the old parent.
        const Vec3 position = Position(), scale = WorldScale();
        const Quat rotation = Rotation();
        host.Adopt(Detach());
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 below a host of scale 4 gives a local scale of 0.5.
        localScale = DivideByScale(scale, host.WorldScale());
    } else {
        host.Adopt(Detach());
    }
    RefreshActive();
}

// Puts the child last and leaves its `active` as it was; the caller must refresh it. The reference
// stays valid when the list grows, because the list holds pointers.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The owner is moved out before its slot is erased, as erasing it first would
// delete the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent->children.erase(slot);
    parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // A child of the right name without the rest of the path does not end the search: for
        // "A/B", a second A is tried if the first has no B.
        SceneObject* match = slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        if (match) return match;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    // Breadth first, which finds the shallowest match. `next` is the head of the queue; an index
    // stays valid when push_back moves the elements.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const { return (Parent() ? parent->Path() : "") + "/" + name; }

// Relies on the object being in its parent's list, as the loop has no other end.
int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    // From the back: the objects that move most are the newest.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    // An index out of range goes to the nearest end. Among A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C; the others keep their order.
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::MakeLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

Mat4 SceneObject::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies scale first, then rotation, then position, the
    // same order as in ToWorld.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4{LocalPosition(), 1};
    return matrix;
}

Mat4 SceneObject::WorldMatrix() const { return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

// Climbs from this object to the top. With scale 2 and position 5 on an axis, and no rotation, 1
// becomes 1 * 2 + 5 = 7.
Vec3 SceneObject::ToWorld(Vec3 point) const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        point *= object->localScale;
        if (object->localRotation != kNoRotation) point = object->localRotation * point;
        point += object->LocalPosition();
    }
    return point;
}

// Undoes ToWorld from the top down, each step in reverse: (7 - 5) / 2 = 1. The conjugate is the
// inverse only for a unit quaternion, so rotations must stay normalised.
Vec3 SceneObject::ToLocal(Vec3 point) const {
    if (Parent()) point = parent->ToLocal(point);
    point -= LocalPosition();
    if (localRotation != kNoRotation) point = glm::conjugate(localRotation) * point;
    return DivideByScale(point, localScale);
}

Vec3 SceneObject::Position() const { return Parent() ? parent->ToWorld(LocalPosition()) : LocalPosition(); }

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? parent->ToLocal(value) : value); }

Quat SceneObject::Rotation() const { return Parent() ? parent->Rotation() * localRotation : localRotation; }

void SceneObject::SetRotation(Quat value) {
    // Solves parent rotation * local = value for the local rotation.
    localRotation = Parent() ? glm::conjugate(parent->Rotation()) * value : value;
}

Vec3 SceneObject::WorldScale() const { return Parent() ? parent->WorldScale() * localScale : localScale; }

Component& SceneObject::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    // Set before any callback, since a component's look-ups go through its object.
    component.object = this;
    {
        const StructureScope scope(component);
        component.OnAttached();
    }
    component.WakeIfDue();
    component.RefreshRunning();
    return component;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + boost::core::demangle(type.name()));
}
