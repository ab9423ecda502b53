// Renders a recipe of Resources/Audio/Sounds: layers and short lines of notes, with echo, brought to a given level.
#pragma once

#include "Instrument.h"

Signal RenderEffect(const Recipe& recipe, Orchestra& orchestra);
