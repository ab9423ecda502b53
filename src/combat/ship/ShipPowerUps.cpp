/*
 * Runs two timed powers and one single-use power. The magnet and double score each keep a
 * TimedPower whose expiry calls the same Stop method that other code uses, so the aura and the
 * clock are switched off together. The slow wave has no clock here: it changes the wave speed,
 * tells the field and is then spent.
 */
#include "combat/ship/ShipPowerUps.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/ShipDeeds.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/config/Zorv_IShipInfo.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(ShipPowerUps, FIELDS(slowExplosionTemplate));

// --- Magnet

float ShipPowerUps::timeUseMagnet() const {
    const CharactorParameterBonus& bonus = Ship().parameterBonus;
    // The percentage applies to the base alone: a base of 10 with a flat bonus of 2 and 50 percent
    // gives 10 + 2 + 5 = 17 seconds.
    return PowerDuration(Ship().info().basicTimeUseMagnet, bonus.timeBonusUseMagnet, bonus.percentTimeBonusUseMagnet);
}

void ShipPowerUps::UsingMagnetItem() {
    if (Ship().IsDead()) return;
    magnet.StartOrProlong(*this, timeUseMagnet(), {this, &ShipPowerUps::StopUsingMagnetItem});
    AuraOfPcPlayer::Show(Ship().aura().magnetAura, true);
    CountDeed(ShipDeed::Magnet);
}

void ShipPowerUps::StopUsingMagnetItem() {
    magnet.Stop();
    AuraOfPcPlayer::Show(Ship().aura().magnetAura, false);
}

// --- Double score

float ShipPowerUps::timeUseDoubleScore() const {
    const CharactorParameterBonus& bonus = Ship().parameterBonus;
    return PowerDuration(Ship().info().basicTimeUseDoubleScore, bonus.timeBonusUseDoubleScore,
                         bonus.percentTimeBonusUseDoubleScore);
}

void ShipPowerUps::UsingDoubleScore() {
    if (Ship().IsDead()) return;
    // Only the switch from off to on returns true, so a second pick-up restarts the clock without
    // announcing another beginning.
    if (doubleScore.StartOrProlong(*this, timeUseDoubleScore(), {this, &ShipPowerUps::StopUsingDoubleScore})) {
        if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->onDoubleScoreBegin();
    }
    AuraOfPcPlayer::Show(Ship().aura().doubleScoreAura, true);
    CountDeed(ShipDeed::DoubleScore);
}

void ShipPowerUps::StopUsingDoubleScore() {
    // Keeps beginnings and ends paired: stopping a power that is off must not announce an end.
    if (!doubleScore.IsOn()) return;
    doubleScore.Stop();
    AuraOfPcPlayer::Show(Ship().aura().doubleScoreAura, false);
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->onDoubleScoreEnd();
}

// --- Slow wave

float ShipPowerUps::percentSpeedSlowWave() const {
    return Ship().info().basicSpeedSlowWave + Ship().parameterBonus.percentBonusSpeedSlowWave;
}

bool ShipPowerUps::CanUseSlowWave() const {
    // The wave is refused during a speed-up, and the refusal does not use it up.
    return canUseSlowWaveAgain && !Ship().IsDead() && !Ship().dashes().IsSpeedingUp();
}

void ShipPowerUps::UsingSlowWave() {
    if (!CanUseSlowWave()) return;
    canUseSlowWaveAgain = false;
    AudioManager::PlaySound(BattleSounds().usingSlow);
    // The speed has to be set before the field is told, since receivers react to a change that has
    // already been made.
    WaveManagerInfo::Current().SetSpeedWhenUseSlowItem(percentSpeedSlowWave());
    TellField(&IGamePlayCallbackReceiver::OnChangeWhenSlowSpeedWave);
    Ship().SetOffExplosion(slowExplosionTemplate);
    CountDeed(ShipDeed::SlowWave);
}

// --- Drop rates

float ShipPowerUps::jewelDropRateBonus() const {
    return Ship().info().basicJewelDropRateBonus + Ship().parameterBonus.jewelDropRateBonus;
}

float ShipPowerUps::powerUpDropRateBonus() const { return Ship().info().basicPowerUpDropRateBonus; }
