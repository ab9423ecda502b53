/*
 * Makes the ship's auras and switches them on or off. It does not decide when a power is active:
 * other code passes the aura it wants to Show, while HideAll puts them all out at once.
 */
#include "combat/ship/AuraOfPcPlayer.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AuraOfPcPlayer, FIELDS(speedUpAuraInfo, magnetAuraInfo, doubleScoreAuraInfo, finalDashAuraInfo,
                                          shieldAuraInfo, deviationAuraInfo));

void AuraOfPcPlayer::Show(SceneObject* aura, bool isShown) {
    // An aura that was left out is null and is passed over, so callers need not test for it.
    if (aura) aura->SetActive(isShown);
}

void AuraOfPcPlayer::HideAll() {
    for (SceneObject* aura : {speedUpAura, magnetAura, doubleScoreAura, finalDashAura, shieldAura, deviationAura}) {
        Show(aura, false);
    }
}

void AuraOfPcPlayer::LoadAura() {
    speedUpAura = speedUpAuraInfo.MakeHidden(Object());
    magnetAura = magnetAuraInfo.MakeHidden(Object());
    doubleScoreAura = doubleScoreAuraInfo.MakeHidden(Object());
    finalDashAura = finalDashAuraInfo.MakeHidden(Object());
    shieldAura = shieldAuraInfo.MakeHidden(Object());
    deviationAura = deviationAuraInfo.MakeHidden(Object());
}
