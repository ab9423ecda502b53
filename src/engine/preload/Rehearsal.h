// Draws things into a list that is never shown, so that the atlas has their pictures and glyphs at the right sizes
// before they first appear. For the Preloader.
#pragma once

#include <span>
#include <string>

class DrawList;
class SceneObject;
class Sprite;

// At a multiple of the canvas's resolution.
void RehearseSprites(DrawList& list, std::span<const Sprite> sprites, float density);

// A copy of the prototype with everything switched on: its images, sprites and texts. Each text also shows the
// numerals, and one on an object named in `wordy` the alphabet too.
void Rehearse(DrawList& list, const SceneObject& prototype, std::span<const std::string> wordy);
