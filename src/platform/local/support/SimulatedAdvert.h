// The full-screen video that stands for an advert. It can be skipped at any time, and once it has run it waits to be
// closed.
#pragma once

#include <string>

#include "platform/local/support/SimulatedScreen.h"

class Slider;
class Text;

class SimulatedAdvert : public SimulatedScreen {
    COMPONENT(SimulatedAdvert, SimulatedScreen)

public:
    // `onCompleted` comes only if it runs to its end; `onClosed` always.
    static void Play(bool isRewarded, Callback<> onCompleted, Callback<> onClosed);

    void Close();

private:
    void OnBackKey() override { Close(); }
    Routine Run(bool isRewarded, Callback<> onCompleted);

    float length = 0;  // Seconds.
    Handle<Slider> progress;
    Handle<Text> txtStatus;
    Handle<SceneObject> btnSkip, btnClose;

    Callback<> closed;
};
