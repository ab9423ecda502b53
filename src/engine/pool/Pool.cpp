#include "engine/pool/Pool.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Pool, FIELDS(templates));

class Pool::Membership final : public Component {
public:
    Handle<Pool> pool;
    Template source;
    bool isSpawned = false;
};

namespace {

std::map<std::string, Handle<Pool>, std::less<>> poolsByName;

// The components that share a pooled object's lives. Other pooled objects that hang below it have their own.
void CollectOwn(const SceneObject& object, std::vector<Handle<Component>>& own) {
    for (int i = 0; i < object.ComponentCount(); ++i) own.push_back(&object.ComponentAt(i));
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.LivesWith() != &child) CollectOwn(child, own);
    }
}

// A designer's field that code has pointed at a part of the object: the next life would find it absent, so the mistake
// is told at once rather than then.
std::string StrayField(const SceneObject& object, const std::vector<Handle<Component>>& own) {
    for (Component* component : own) {
        if (!component) continue;
        for (const ComponentField& field : component->Type().referringFields) {
            if (field.kind->strays(field.address(*component), object)) {
                return fmt::format(
                    "{}: {}.{} was set at run time to a part of its own pooled object, which would be "
                    "absent in its next life; take such a part in OnWake, or leave the field to data",
                    component->Object().Path(), component->Type().name, field.name);
            }
        }
    }
    return {};
}

}  // namespace

void Pool::OnWake() { poolsByName[Object().name] = this; }

SceneObject& Pool::Spawn(Template source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& host = parent ? *parent : Object();
    auto& waiting = resting[source];
    while (!waiting.empty() && !waiting.front()) waiting.pop_front();

    Membership* member = nullptr;
    if (waiting.empty()) {
        member = &Grow(source, position, rotation, host).Require<Membership>();
    } else {
        member = waiting.front();
        waiting.pop_front();
        member->Object().SetParent(&host, Keep::Local);
        member->Object().SetPosition(position);
        member->Object().SetRotation(rotation);
        member->Object().SetLocalScale(source.Prototype().LocalScale());
    }
    member->isSpawned = true;
    SceneObject& object = member->Object();
    object.SetActive(true);

    std::vector<Handle<Component>> own;
    CollectOwn(object, own);
    for (const Handle<Component>& component : own) {
        if (component && component->HasWoken() && member->isSpawned) World::Call(*component, &Component::OnSpawned);
    }
    return object;
}

SceneObject& Pool::Spawn(Template source) {
    return Spawn(source, source.Prototype().PlacedPosition(), source.Prototype().LocalRotation());
}

SceneObject& Pool::Spawn(std::string_view templateName) {
    const auto match = std::ranges::find(templates, templateName, &Template::Name);
    if (match == templates.end()) {
        throw std::logic_error(fmt::format("the pool '{}' has no template '{}'", Object().name, templateName));
    }
    return Spawn(*match);
}

void Pool::Prefill(Template source, int count) {
    std::vector<Handle<SceneObject>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&Spawn(source));
    for (SceneObject* object : objects) Despawn(object);
}

std::vector<Handle<SceneObject>> Pool::Spawned() const {
    std::vector<Handle<SceneObject>> spawned;
    for (const Membership* member : members) {
        if (member && member->isSpawned) spawned.push_back(&member->Object());
    }
    return spawned;
}

// Marked as pooled before its components are attached, so that what they take of it then and on waking is its
// structure.
SceneObject& Pool::Grow(Template source, Vec3 position, Quat rotation, SceneObject& parent) {
    std::unique_ptr<SceneObject> made = source.MakeOutside(position, rotation, &parent, true);
    Membership& member = made->Add<Membership>();
    member.pool = this;
    member.source = source;
    members.push_back(Handle<Membership>::AcrossLives(&member));
    return ObjectBuilder::Enter(std::move(made), &parent);
}

Pool& Pools::Get(std::string_view name) {
    const auto known = poolsByName.find(name);
    if (known != poolsByName.end() && known->second) return *known->second;
    // A pool in the scene's file may not have woken yet.
    for (Pool* pool : World::Root().GetAllInChildren<Pool>()) {
        if (pool->Object().name == name) return *(poolsByName[std::string(name)] = pool);
    }
    return SceneObject::Create(std::string(name)).Add<Pool>();
}

std::vector<Handle<Pool>> Pools::All() { return World::Root().GetAllInChildren<Pool>(); }

void Despawn(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    // Most of what follows reads each component more than once, and some of them lie cold: asked for together, they
    // come in the time of one.
    object->PrefetchComponentList();
    object->PrefetchComponents();
    Pool::Membership* member = object->Get<Pool::Membership>();
    if (!member || !member->pool) {
        object->SetActive(false);
        return object->Destroy();
    }
    if (!std::exchange(member->isSpawned, false)) return;
    member->PrefetchExistenceCount();  // which its handle among those at rest, taken below, reads

    std::vector<Handle<Component>> own;
    CollectOwn(*object, own);
    for (const Handle<Component>& component : own) {
        if (component && component->HasWoken()) World::Call(*component, &Component::OnDespawned);
    }
    object->SetActive(false);
    for (Component* component : own) {
        if (component) component->CancelCalls();
    }
    const std::string stray = StrayField(*object, own);
    // The life ends here for whoever kept a handle, a callback or a subscription of it, and so do its tweens.
    object->RenewLife();
    if (member->pool) {
        object->SetParent(&member->pool->Object(), Keep::Local);
        member->pool->resting[member->source].push_back(Handle<Pool::Membership>::AcrossLives(member));
    }
    if (!stray.empty()) throw std::logic_error(stray);
}
