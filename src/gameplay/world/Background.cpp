/*
 * Centres a tile half its scaled length above an edge: a length of 20 on -5 sits at 5.
 */
#include "gameplay/world/Background.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Background, FIELDS(height));

float Background::Length() const { return height * Object().LocalScale().z; }

void Background::RestOn(float z) { SetPosition({Position().x, Position().y, z + Length() / 2}); }
