// Turns an actor's SVG file into objects: what the `art:` key of a template does.
#pragma once

#include <string_view>

class SceneObject;

// Gives the object a SortingGroup, and a child with a SpriteRenderer for each part, named after it and placed at its
// joint. A picture without parts becomes the one child "body". Throws when there is no such art.
void AddActorArt(SceneObject& object, std::string_view path);
