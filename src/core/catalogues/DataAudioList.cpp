/*
 * Tells Boost.Describe the names of the battle's sounds and builds the catalogue from a document
 * whose sole permitted key is listAudioInGamePlay.
 */
#include "core/catalogues/DataAudioList.h"

#include "engine/data/Reader.h"

// Code that walks the description sees just the members named here, so a sound added to the struct
// must be added to this list too.
BOOST_DESCRIBE_STRUCT(ListAudioInGamePlay, (),
                      (playback, playerAttack, busImpact, collectCoint, collectPowerUp, collectGem, collectDoubleScore,
                       collectTreasureItem, usingPowerShot, usingSlow, meteorExplode, monsterDie, bossComing, bossDie,
                       playerDie, treasureBoxDie, meteorAlert, meteorAppear, meteorFall, explosion, hyperDash,
                       finalDash, hit, summonMiniMonster, bossAttack, laserAim, gunLaserShot, critical, createShield,
                       breakShield, throwItem, changeBg, clickOnButton))

DataAudioList DataAudioList::Read(const DataNode& node) {
    node.AllowOnly({"listAudioInGamePlay"});
    DataAudioList list;
    ReadInto(node.Require("listAudioInGamePlay"), list.listAudioInGamePlay);
    return list;
}
