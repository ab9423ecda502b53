// The battle's sounds:  AudioManager::PlaySound(BattleSounds().bossDie);
#pragma once

#include <vector>

#include "core/catalogues/DataObject.h"
#include "engine/audio/AudioClip.h"

// The member names are repeated in the BOOST_DESCRIBE_STRUCT list of the .cpp, so rename, add or
// remove them in both places.
struct ListAudioInGamePlay {
    std::vector<AudioClip> playback;  // Music.
    AudioClip playerAttack;
    AudioClip busImpact;
    AudioClip collectCoint;
    AudioClip collectPowerUp;
    AudioClip collectGem;
    AudioClip collectDoubleScore;
    AudioClip collectTreasureItem;
    AudioClip usingPowerShot;
    AudioClip usingSlow;
    AudioClip meteorExplode;
    AudioClip monsterDie;
    AudioClip bossComing;
    AudioClip bossDie;
    AudioClip playerDie;
    AudioClip treasureBoxDie;
    AudioClip meteorAlert;
    AudioClip meteorAppear;
    AudioClip meteorFall;
    AudioClip explosion;
    AudioClip hyperDash;
    AudioClip finalDash;
    AudioClip hit;
    AudioClip summonMiniMonster;
    AudioClip bossAttack;
    AudioClip laserAim;
    AudioClip gunLaserShot;
    AudioClip critical;
    AudioClip createShield;
    AudioClip breakShield;
    AudioClip throwItem;
    AudioClip changeBg;
    AudioClip clickOnButton;
};

// The menus name their sounds in their own templates.
struct ListAudioInUi {};

struct DataAudioList : DataObject<DataAudioList> {
    // LoadAsset looks for a document of this name in Data, and the error for a missing catalogue
    // quotes it.
    static constexpr const char* kAssetName = "ListAudio";
    static DataAudioList Read(const DataNode& node);

    ListAudioInGamePlay listAudioInGamePlay;
    // Read leaves this as constructed, and its key is not among those the document may hold.
    ListAudioInUi listAudioInUi;
};

// The reference points into the cached catalogue. SetInstance may release that catalogue, so ask
// again rather than keep the reference.
inline const ListAudioInGamePlay& BattleSounds() { return DataAudioList::Instance().listAudioInGamePlay; }
