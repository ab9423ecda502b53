// A speed that rises in blocks of waves, each block longer than the last. An alternative to the mode record's curve,
// which is what battles use.
#pragma once

struct SpeedOfWaveInfomation {
    float speed = 9;
    float deltaSpeed = 1;  // gained over one block
    int wavesInBlockStep = 5;
    int blockStepIncreaseAmount = 1;
    int step = 0;
    int limitStepToUpSpeed_Saved = 0;
    float speed_Saved = 0;

    void Init() {
        limitStepToUpSpeed_Saved = wavesInBlockStep;
        speed_Saved = speed;
    }

    void CheckToUpSpeed() {
        speed += deltaSpeed / static_cast<float>(wavesInBlockStep);
        if (++step < wavesInBlockStep) return;
        step = 0;
        wavesInBlockStep += blockStepIncreaseAmount;
    }

    // Keeps `percent` of the speed gained so far.
    void SetSpeedWhenUseSlowItem(float percent) {
        step = 0;
        wavesInBlockStep = limitStepToUpSpeed_Saved;
        speed = speed_Saved + (speed - speed_Saved) * percent / 100;
    }
};
