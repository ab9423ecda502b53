/*
 * Queues work with Graphics::Preload that draws or reads things before the scene needs them. On
 * waking, the component has the old art forgotten and queues PreloadWorld, which reads the
 * template folders, rehearses the world's art and in turn queues PreloadInterface for the canvas
 * pictures, the rehearsed templates and the sound effects. Both callbacks hold a handle to the
 * component and do nothing if it is gone by then. The static PreloadWorldArt stands apart from the
 * fields and follows template names from the roots it is given.
 */
#include "engine/preload/Preloader.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Resources.h"
#include "engine/preload/Rehearsal.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderable.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Preloader, FIELDS(world, canvas, templates, rehearsed));

namespace {

// Native units. Up to this size a picture with parts may well be drawn whole too, and costs little.
constexpr float kSmallPictureArea = 200 * 200;

// A part is addressed as the file's path, a '#' and the part's id. The whole picture joins its
// parts only up to 40000 square units: 200 by 200 still counts, 200 by 201 does not.
std::vector<Sprite> SpritesIn(const std::vector<std::string>& paths) {
    std::vector<Sprite> sprites;
    for (const std::string& path : paths) {
        for (const std::string& file : ArtLibrary::List(path)) {
            const ArtLayout& layout = *ArtLibrary::Layout(file);
            for (const ArtPart& part : layout.parts) sprites.push_back(Sprite::Load(file + "#" + part.id));
            if (layout.parts.empty() || layout.size.x * layout.size.y <= kSmallPictureArea)
                sprites.push_back(Sprite::Load(file));
        }
    }
    return sprites;
}

void RehearseWorldArt(DrawList& list, const SceneObject& root) {
    std::vector<Sprite> sprites;
    for (const Renderable* renderable : root.GetAllInChildren<Renderable>()) renderable->CollectSprites(sprites);
    RehearseSprites(list, sprites, Camera::kWorldArtDensity);
}

// Appends the templates that are named at or below a value, each once.
void FindLinks(const DataNode& node, std::vector<Template>& found) {
    // Lists and entries are walked down to their scalars. A scalar counts as a link only if it has
    // a slash and names an existing template, so one named without its folder is not followed.
    if (!node.IsScalar()) {
        for (const DataNode& child : node.IsList() ? node.Items() : node.Entries()) FindLinks(child, found);
    } else if (node.Text().find('/') != std::string::npos && Resources::HasDocument("Templates", node.Text())) {
        const Template link(node.Text());
        if (std::ranges::find(found, link) == found.end()) found.push_back(link);
    }
}

// The prototypes are asked for only so that they get read, and the results are dropped. The catch
// sits inside the loop so that one bad template does not keep the rest of its folder from being
// read.
void ReadTemplates(const std::string& folder) {
    for (const std::string& name : Resources::List("Templates/" + folder)) {
        try {
            Template(folder + "/" + name).Prototype();
        } catch (const DataError&) {
            // A base need not stand alone, and any other mistake is reported where the template is used.
        }
    }
}

}  // namespace

void Preloader::PreloadWorldArt(std::vector<Template> roots) {
    Graphics::Preload([found = std::move(roots)](DrawList& list) mutable {
        // Walked by index, because FindLinks appends to this same vector and would invalidate the
        // iterators of a range-based loop. Since it skips what is already listed, circular
        // references end: if A names B and B names A, each is handled once.
        for (std::size_t i = 0; i < found.size(); ++i) {
            RehearseWorldArt(list, found[i].Prototype());
            Rehearse(list, found[i].Prototype(), {});
            FindLinks(Resources::Document("Templates", found[i].Path()), found);
        }
    });
}

void Preloader::Validate() const {
    for (const auto* paths : {&world, &canvas}) {
        for (const std::string& path : *paths)
            if (ArtLibrary::List(path).empty())
                throw std::invalid_argument(fmt::format("there is no art \"{}\"", path));
    }
    for (const std::string& folder : templates) {
        if (Resources::List("Templates/" + folder).empty())
            throw std::invalid_argument(fmt::format("there are no templates in \"{}\"", folder));
    }
    // Built only for whatever checks the constructor makes; the object itself is discarded.
    for (const auto& [path, wordy] : rehearsed) Template{path};
}

void Preloader::OnWake() {
    Graphics::ForgetArt();
    Graphics::Preload([self = Handle(this)](DrawList& list) {
        if (self) self->PreloadWorld(list);
    });
}

void Preloader::OnDestroy() { Graphics::ForgetArt(); }

void Preloader::PreloadWorld(DrawList& list) {
    for (const std::string& folder : templates) ReadTemplates(folder);
    if (!world.empty()) RehearseWorldArt(list, World::Root());
    RehearseSprites(list, SpritesIn(world), Camera::kWorldArtDensity);
    // A frame later, so that all the world's art shares the first page.
    Graphics::Preload([self = Handle(this)](DrawList& later) {
        if (self) self->PreloadInterface(later);
    });
}

void Preloader::PreloadInterface(DrawList& list) const {
    RehearseSprites(list, SpritesIn(canvas), 1);
    for (const auto& [path, wordy] : rehearsed) Rehearse(list, Template(path).Prototype(), wordy);
    // With no current mixer the effects are left unloaded.
    if (Mixer* mixer = Mixer::Current()) mixer->LoadAllEffects();
}
