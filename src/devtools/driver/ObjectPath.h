// How a driver script names an object: "/Canvas/Shop/Buy", or with steps left out, "/Shop/Buy" or just "/Buy". A
// number stands for a child's place, from 0: "/Rows/2/Buy".
#pragma once

#include <string_view>

class SceneObject;

// The active object whose path ends in the last name and passes through the others in order; of several, the last in
// the tree, which on a canvas is the topmost. Null when there is none.
SceneObject* FindObjectAt(std::string_view path);
// Throws when there is none.
SceneObject& RequireObjectAt(std::string_view path);
