/*
 * Times a boss fight from BeginFight to EndFight, which also copies the score gathered so far; a
 * reset spares the rating table.
 */
#include "gameplay/battle/KillBossInfo.h"

#include "engine/core/Time.h"

void KillBossInfo::ResetKillBossInfo() { *this = KillBossInfo{.ratingKillBossInfo = std::move(ratingKillBossInfo)}; }

void KillBossInfo::BeginFight() {
    ResetKillBossInfo();
    timeStartKillBoss = static_cast<float>(Time::Now());
}

void KillBossInfo::EndFight() {
    timeKillBoss = static_cast<float>(Time::Now()) - timeStartKillBoss;
    scoreKillBoss = totalScoreKillBoss;
}
