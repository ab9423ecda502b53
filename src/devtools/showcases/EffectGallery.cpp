#include "devtools/showcases/EffectGallery.h"

#include "engine/scene/Registration.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/effects/ScorePopupManager.h"

REGISTER_COMPONENT(EffectGallery, ACTIONS(ShowEffect, ShowExplosion, ShowPopup));

void EffectGallery::ShowEffect(Template effect) { EffectManager::Instance()->CreateEffect(effect, Position()); }

void EffectGallery::ShowExplosion(Template explosion) {
    ExplosionManager::Instance()->CreateExplosion(explosion, Position());
}

void EffectGallery::ShowPopup(const std::string& text) { ScorePopupManager::CreatePopup(Position(), text, 1); }
