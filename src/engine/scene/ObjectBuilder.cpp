/*
 * Makes object trees in two passes: objects and components first, their fields second. Build
 * queues the fields in `pending` while Shape descends through the data, then reads them all and
 * validates. Copy has CopyTree record each original with its clone, then uses that map to redirect
 * the references in the copied fields. The finished tree stays outside the world until Enter
 * adopts it. CheckKeys walks the same data by the same rules for names, without making objects.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/scene/References.h"
#include "engine/scene/Tags.h"
#include "engine/scene/World.h"

namespace {

// The table keeps views of the keys, so a key's text must last as long as the program; a literal
// does.
std::map<std::string_view, ObjectBuilder::KeyHandler>& KeyHandlers() {
    static std::map<std::string_view, ObjectBuilder::KeyHandler> handlers;
    return handlers;
}

// A capital first letter marks a component. The cast is needed because std::isupper is undefined
// for a negative char.
bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

void RejectNull(const DataNode& entry) {
    if (entry.IsNull()) entry.Fail("there is nothing to drop; write {} for an entry with no fields");
}

void RefuseUnknownKey(const DataNode& entry) {
    constexpr std::string_view kProperties[] = {"name",     "tag",      "layer", "active",
                                                "position", "rotation", "scale", "children"};
    const std::string& key = entry.Key();
    if (!IsComponentKey(key) && !KeyHandlers().contains(key) &&
        std::ranges::find(kProperties, key) == std::end(kProperties))
        entry.Fail("unknown field");
}

void ReadProperty(SceneObject& object, const DataNode& entry) {
    const std::string& key = entry.Key();
    if (key == "name") return ReadInto(entry, object.name);
    // The check runs before the read, so an unknown tag fails before it is stored.
    if (key == "tag") return Tags::Check(entry), ReadInto(entry, object.tag);
    if (key == "layer") return ReadInto(entry, object.layer);
    if (key == "active") return object.SetActive(entry.As<bool>());
    if (key == "position") return object.SetPlacedPosition(entry.As<Vec3>());
    if (key == "rotation") return object.SetLocalEuler(entry.As<Vec3>());
    if (key == "scale") return object.SetLocalScale(entry.As<Vec3>());
    // Component keys, handler keys and `children` also end up here. They pass, since Shape deals
    // with them in its other steps; anything else fails.
    RefuseUnknownKey(entry);
}

const ComponentType& TypeOf(const DataNode& entry) {
    RejectNull(entry);
    // `RockFall#2` is looked up as `RockFall`. Without a '#', find gives npos and the whole key is
    // taken.
    const ComponentType* type = ComponentType::Find(std::string_view(entry.Key()).substr(0, entry.Key().find('#')));
    if (!type) entry.Fail("unknown component");
    return *type;
}

// `enabled` is accepted for any type although it is not in the type's field list; ReadFields
// handles it apart.
void RefuseUnknownField(const ComponentType& type, const DataNode& entry) {
    if (!type.FindField(entry.Key()) && entry.Key() != "enabled")
        entry.Fail(fmt::format("{} has no such field", type.name));
}

struct ComponentEntry {
    const ComponentType* type;
    bool isExtra;  // Written as Type#2.
    DataNode fields;
};

// The object's components, each subclass folded into the entry of the base class that it takes over from.
std::vector<ComponentEntry> ListComponents(const DataNode& node) {
    std::vector<ComponentEntry> entries;
    for (const DataNode& entry : node.Entries()) {
        if (!IsComponentKey(entry.Key())) continue;
        const ComponentType* type = &TypeOf(entry);
        const bool isExtra = entry.Key().find('#') != std::string::npos;

        // An entry takes over an earlier one of its own type or of a base. With `Door` and then a
        // subclass `SlidingDoor`, one SlidingDoor remains, in Door's position and with the fields
        // of both. In the opposite order the base is not a SlidingDoor, so two components result.
        // Entries with a '#' neither take over nor are taken over.
        const auto replaced = std::ranges::find_if(
            entries, [&](const ComponentEntry& other) { return !isExtra && !other.isExtra && type->IsA(*other.type); });
        if (replaced == entries.end()) {
            entries.push_back({type, isExtra, entry});
        } else {
            *replaced = {type, false, entry.Over(replaced->fields)};
        }
    }
    return entries;
}

// Compares exact types, so a component of a subclass is no match.
Component* FindOfType(const SceneObject& object, const ComponentType& type) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (&object.ComponentAt(i).Type() == &type) return &object.ComponentAt(i);
    }
    return nullptr;
}

}  // namespace

bool ObjectBuilder::AddKey(std::string_view key, KeyHandler handler) {
    return KeyHandlers().emplace(key, handler).second;
}

std::unique_ptr<SceneObject> ObjectBuilder::Build(const DataNode& node, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    ObjectBuilder builder;
    builder.Shape(*object, node);
    // All fields are read before the first Validate, so a component may look at the values of
    // others when it checks its own.
    for (const auto& [component, fields] : builder.pending) ReadFields(*component, fields);
    for (const PendingFields& read : builder.pending) {
        CheckAt(read.fields, [&] { read.component->Validate(); });
        for (const DataNode& field : read.fields.Entries()) {
            if (const char* reason = read.component->WhyNotWritten(field.Key())) field.Fail(reason);
        }
    }
    return object;
}

void ObjectBuilder::CheckKeys(const DataNode& node) {
    for (const DataNode& entry : node.Entries()) {
        RefuseUnknownKey(entry);
        if (entry.Key() == "tag") Tags::Check(entry);
        if (!IsComponentKey(entry.Key())) continue;
        const ComponentType& type = TypeOf(entry);
        // Each entry is checked against the type it names, before any folding. That agrees with
        // Build, because a subclass has its base's fields too.
        for (const DataNode& field : entry.Entries()) RefuseUnknownField(type, field);
    }
    const DataNode* children = node.Find("children");
    if (!children) return;
    for (const DataNode& child : children->Entries()) {
        RejectNull(child);
        CheckKeys(child);
    }
}

// The order matters. Handlers go first, so that what they add is there for the file's entries to
// adjust; components come before children, so that children made while attaching are found by name
// as well.
void ObjectBuilder::Shape(SceneObject& object, const DataNode& node) {
    for (const DataNode& entry : node.Entries()) {
        const auto handler = KeyHandlers().find(entry.Key());
        if (handler != KeyHandlers().end()) CheckAt(entry, [&] { handler->second(object, entry); });
    }
    for (const DataNode& entry : node.Entries()) ReadProperty(object, entry);
    AddComponents(object, node);

    const DataNode* children = node.Find("children");
    if (!children) return;
    // Children from this index on come from the file. If two stand here and the file lists `lamp`
    // twice, the first becomes number 2; the second finds it, sees 2 >= 2 and makes another. Two
    // entries of one name thus give two children, while an entry naming an earlier child reshapes
    // that one.
    const int madeByHandlers = object.ChildCount();
    for (const DataNode& entry : children->Entries()) {
        RejectNull(entry);
        SceneObject* child = object.FindChild(entry.Key());
        if (!child || child->SiblingIndex() >= madeByHandlers) child = &SceneObject::Create(entry.Key(), &object);
        Shape(*child, entry);
    }
}

void ObjectBuilder::AddComponents(SceneObject& object, const DataNode& node) {
    for (const ComponentEntry& entry : ListComponents(node)) {
        if (!entry.type->create) entry.fields.Fail("is abstract; name one of its subclasses");
        // A component of this type may already be there, added by a handler or while another was
        // attached; the entry then sets its fields. A Type#2 entry skips the search and adds one
        // more.
        Component* component = entry.isExtra ? nullptr : FindOfType(object, *entry.type);
        pending.push_back({component ? component : &object.Attach(entry.type->create()), entry.fields});
    }
}

void ObjectBuilder::ReadFields(Component& component, const DataNode& fields) {
    // Names in the fields are resolved from the component's own object.
    const ReferenceScope scope(component.Object());
    for (const DataNode& entry : fields.Entries()) {
        RefuseUnknownField(component.Type(), entry);
        if (const ComponentField* field = component.Type().FindField(entry.Key())) {
            field->kind->read(entry, field->address(component));
        } else {
            // Written straight to the flag, since the tree is still outside the world and there is
            // no running state to refresh.
            ReadInto(entry, component.enabled);
        }
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& source, bool hasLives) {
    CloneMap clones;
    std::unique_ptr<SceneObject> copy = CopyTree(source, clones, hasLives);
    for (Component* original : source.GetAllInChildren<Component>()) {
        const auto clone = clones.find(original);
        // CopyTree left this component out, so there is nothing to copy into.
        if (clone == clones.end()) continue;
        for (const ComponentField& field : original->Type().fields) {
            // The cast and the shared address function are valid because the clone was made by the
            // factory of the original's own type.
            field.kind->copy(field.address(*original), field.address(static_cast<Component&>(*clone->second)), clones);
        }
    }
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyTree(const SceneObject& source, CloneMap& clones, bool hasLives) {
    std::unique_ptr<SceneObject> copy(new SceneObject(source.name));
    // Set before the components are attached below, so that they already find it in OnAttached.
    copy->hasLives = hasLives;
    clones[&source] = copy.get();
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->activeSelf = source.activeSelf;
    copy->placedPosition = source.placedPosition;
    copy->localRotation = source.localRotation;
    copy->localScale = source.localScale;
    for (const auto& original : source.components) {
        const Component& component = *original;
        const ComponentType& type = component.Type();
        // An unregistered class reports the type of its nearest registered base, whose factory
        // would make only that base. Such a component is left out, as is one whose type has no
        // factory.
        if (type.nativeType != typeid(component) || !type.create) continue;
        Component& clone = copy->Attach(type.create());
        clone.enabled = original->enabled;
        clones[original.get()] = &clone;
    }
    // Only the root of a copy is marked as having lives.
    for (const auto& child : source.children) copy->Adopt(CopyTree(*child, clones, false));
    return copy;
}

// A null parent means the world's root. Activity is refreshed after the adoption, once the object
// has its place in the tree.
SceneObject& ObjectBuilder::Enter(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& entered = (parent ? *parent : World::Root()).Adopt(std::move(object));
    entered.RefreshActive();
    return entered;
}
