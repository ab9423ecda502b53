/*
 * Steps the world and passes changes of the process's state on to input, audio and components.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

void Engine::RunFrame(double realSeconds, bool draw) { World::Step(realSeconds, draw ? Graphics::DrawFrame : nullptr); }

void Engine::SetBackground(bool value) {
    if (value && runsInBackground) return;
    // A repeated value ends here, so components hear only of real changes.
    if (std::exchange(inBackground, value) == value) return;
    if (value) Input::Cancel();
    Audio::SetSuspended(value);
    World::NotifyBackground(value);
}

void Engine::ShutDown() {
    // Components must hear of it before Reset destroys them.
    World::NotifyQuit();
    World::Reset();
    Audio::Close();
    Graphics::Close();
    inBackground = wantsToQuit = false;
}
