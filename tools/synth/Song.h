// Renders a recipe of Resources/Audio/Musics as a stereo loop: whatever rings past the end is heard at the start.
#pragma once

#include <vector>

#include "Instrument.h"

std::vector<Signal> RenderSong(const Recipe& recipe, Orchestra& orchestra);
