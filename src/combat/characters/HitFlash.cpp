/*
 * Gives the sprites their flash colour once, on waking; after that Flash starts Fade, which only
 * lowers the amount from strength to 0.
 */
#include "combat/characters/HitFlash.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(HitFlash, FIELDS(color, strength, duration, rest));

void HitFlash::OnWake() {
    sprites = Object().GetAllInChildren<SpriteRenderer>();
    for (SpriteRenderer* sprite : sprites) sprite->flashColor = color;
}

void HitFlash::Flash() {
    if (!fading.IsRunning()) fading = StartRoutine(Fade());
}

Routine HitFlash::Fade() {
    for (float left = duration; left > 0; left -= Time::Delta()) {
        Show(strength * left / duration);
        co_await NextFrame();
    }
    Show(0);
    // The routine counts as running through this wait, which is how Flash turns away hits during
    // the rest.
    co_await Seconds(rest);
}

void HitFlash::Show(float amount) {
    for (SpriteRenderer* sprite : sprites) {
        if (sprite) sprite->flashAmount = amount;
    }
}
