/*
 * Builds an actor's children from the layout of its picture, falling back to the whole picture
 * when there are no parts. A static initialiser registers the same function with ObjectBuilder, so
 * that template data can call for it by key.
 */
#include "engine/render/ActorArt.h"

#include <fmt/core.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/scene/ObjectBuilder.h"

namespace {

void AddPart(SceneObject& object, const std::string& name, const Sprite& sprite, Vec2 origin) {
    SceneObject& part = SceneObject::Create(name, &object);
    // The pivots are fractions of the picture: 0.25 apart on one 200 wide makes 50 pixels, which
    // the division turns into world units.
    part.SetLocalPosition({(sprite.Pivot() - origin) * sprite.Size() / Sprite::kPixelsPerUnit, 0});
    part.Add<SpriteRenderer>().sprite = sprite;
}

const bool kKeyAdded =
    ObjectBuilder::AddKey("art", [](SceneObject& object, const DataNode& path) { AddActorArt(object, path.Text()); });

}  // namespace

void AddActorArt(SceneObject& object, std::string_view path) {
    const Sprite whole = Sprite::Load(path);
    object.GetOrAdd<SortingGroup>();
    const ArtLayout* layout = ArtLibrary::Layout(path);
    if (!layout || layout->parts.empty()) return AddPart(object, "body", whole, whole.Pivot());
    for (const ArtPart& part : layout->parts)
        AddPart(object, part.id, Sprite::Load(fmt::format("{}#{}", path, part.id)), whole.Pivot());
}
