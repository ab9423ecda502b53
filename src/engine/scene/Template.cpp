/*
 * Shares one entry per template path among all links to it, and builds its prototype once, when
 * first needed. Instances are copies of that prototype, which has no parent and so stays inactive.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Loads.h"
#include "engine/data/Resources.h"
#include "engine/scene/ObjectBuilder.h"

struct Template::Entry {
    std::string path;
    std::unique_ptr<SceneObject> prototype;
    bool beingBuilt = false;
};

Template::Template(std::string_view path) {
    // Never destroyed: prototypes hold assets whose owners may go first at exit.
    static auto& entries = *new std::map<std::string, Entry, std::less<>>;
    auto known = entries.find(path);
    if (known == entries.end()) {
        if (!Resources::HasDocument("Templates", path)) {
            throw DataError(fmt::format("there is no Templates/{}.yaml", path));
        }
        // Map elements never move, so links can hold plain pointers to them, and links to the same
        // path compare equal.
        known = entries.emplace(path, Entry{std::string(path)}).first;
    }
    entry = &known->second;
}

const std::string& Template::Path() const {
    static const std::string none;
    return entry ? entry->path : none;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
std::string_view Template::Name() const { return std::string_view(Path()).substr(Path().rfind('/') + 1); }

const SceneObject& Template::Prototype() const {
    if (!entry) throw std::logic_error("used a template link that is not set");
    if (entry->prototype) return *entry->prototype;

    const DataNode& document = Resources::Document("Templates", entry->path);
    // The flag is still set if building this template asks for its own prototype, which would
    // otherwise recurse without end. After a success it stays set, but the check above returns
    // first.
    if (std::exchange(entry->beingBuilt, true)) document.Fail("the template needs itself in order to load");
    Loads::Note("template", entry->path);
    try {
        entry->prototype = ObjectBuilder::Build(document, std::string(Name()));
    } catch (...) {
        // Lets a later call try again instead of reporting a cycle.
        entry->beingBuilt = false;
        throw;
    }
    return *entry->prototype;
}

SceneObject& Template::Make(SceneObject* parent) const { return Prototype().Clone(parent); }

SceneObject& Template::Make(Vec3 position, Quat rotation, SceneObject* parent) const {
    return ObjectBuilder::Enter(MakeOutside(position, rotation, parent), parent);
}

std::unique_ptr<SceneObject> Template::MakeOutside(Vec3 position, Quat rotation, const SceneObject* parent,
                                                   bool hasLives) const {
    std::unique_ptr<SceneObject> object = ObjectBuilder::Copy(Prototype(), hasLives);
    // `parent` serves only to turn world values into local ones; the object is not attached to it
    // here.
    object->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    object->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return object;
}

void Reader<Template>::Read(const DataNode& node, Template& link) {
    const std::string& path = node.Text();
    if (!Resources::HasDocument("Templates", path)) node.Fail("there is no Templates/" + path + ".yaml");
    link = Template(path);
}
