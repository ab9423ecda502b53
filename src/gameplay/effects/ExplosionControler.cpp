/*
 * Takes one pooled explosion from spawn to despawn. Install fixes its sound, end point and pace,
 * and SetUpMove starts it once. Either the drift's arrival or a timer then leads to
 * SelfDestruction, and despawning clears the state so that the object can be installed again.
 */
#include "gameplay/effects/ExplosionControler.h"

#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(ExplosionControler);

void ExplosionControler::Install(float speed, AudioClip sound) {
    if (isInstalled) return;
    isInstalled = true;
    soundSfx = sound ? sound : BattleSounds().explosion;
    destination = WaveManagerInfo::Current().posYEndOfWave;
    isDrifting = speed > 0;
    if (isDrifting) drift.Install(speed);
}

void ExplosionControler::SetUpMove() {
    // An explosion started without Install is despawned at once instead of playing.
    if (!isInstalled) return SelfDestruction();
    if (state == State::explode) return;
    state = State::explode;
    AudioManager::PlaySound(soundSfx);
    if (isDrifting) {
        drift.Run(Object(), destination, {this, &ExplosionControler::SelfDestruction});
    } else {
        // A drift without speed never arrives, so a standing explosion needs this timer to end.
        CallAfter(kStandTime, {this, &ExplosionControler::SelfDestruction});
    }
}

void ExplosionControler::SelfDestruction() { Despawn(Object()); }

void ExplosionControler::ResetData() {
    state = State::none;
    isInstalled = false;
    soundSfx = {};
    drift.Stop();
}
