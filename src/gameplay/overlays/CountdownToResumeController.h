// The 3-2-1 between the pause overlay and play. Its animation, on real time, calls Countdown twice and then Finish.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Text;

class CountdownToResumeController : public Component {
    COMPONENT(CountdownToResumeController, Component)

public:
    void Show(Callback<> callback);
    void Hide();
    void Countdown();
    void Finish();

    void OnEnable() override;
    void Validate() const override;

private:
    void ShowNumber(int number);

    Handle<Text> txtCountdown;
    AudioClip soundTick;
    AudioClip soundGo;

    int num = 0;
    Callback<> callbackWhenFinish;
};
