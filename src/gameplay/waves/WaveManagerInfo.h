// The pace of one battle's field, which everything that scrolls reads. The battle manager makes it as the battle
// starts, and the ship changes it.
#pragma once

class WaveManagerInfo {
public:
    static constexpr float speedWhenUseSpeedUp = 45;

    // Takes its bounds from the gameplay rectangle as it is now.
    WaveManagerInfo();

    // The running battle's record. Outside a battle, one whose field stands still.
    static WaveManagerInfo& Current();

    // Units a second down the field, without and with a running speed-up.
    float scrollingSpeedNormal() const;
    float scrollingSpeed() const;

    void SetSpeedWhenUseSlowItem(float percent);
    void RegenSpeedScaleOfWave();

    float posYStartOfWave;  // along Z, like the next
    float posYEndOfWave;
    bool isUsingSpeedUp = false;
    float speedScaleOfWave = 1;
    float deltaSpeedScaleOfWaveRegen = 0;
};
