// How a hit shows on the field, whatever carried it. Outside a battle these do nothing.
#pragma once

#include "engine/scene/Template.h"

// How far a hit effect or an explosion strays, so that a stream of hits does not stack on one spot.
inline constexpr float kHitJitter = 0.1f;

// Moved at random by up to `reach` in x and y.
Vec3 Jittered(Vec3 point, float reach);

void ShowStandingEffect(Template effect, Vec3 point);
// It sticks to `follow` if that is given, and otherwise drifts down the field.
void ShowMovingEffect(Template effect, Vec3 point, SceneObject* follow, float speed);
// With its sound.
void ShowCritical(Template effect, Vec3 point);
// The red number of a particle's hit on armour.
void ShowArmorDamage(float damage, Vec3 point);
