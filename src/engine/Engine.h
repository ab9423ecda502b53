// One frame of everything, and the process's state as a whole: foreground, background or quitting. The window's loop
// and the driver run it; the game asks it to quit.
#pragma once

class Engine {
public:
    static constexpr int kFramesPerSecond = 60;

    static void RunFrame(double realSeconds, bool draw);

    // What the window aims for. The driver always steps at kFramesPerSecond.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // No frames run in the background. Components hear of each change through OnBackground.
    static void SetBackground(bool value);
    static bool InBackground() { return inBackground; }
    // For tools that must go on while their window is not in front.
    static void SetRunsInBackground(bool value) { runsInBackground = value; }

    // The loop ends after this frame.
    static void RequestQuit() { wantsToQuit = true; }
    static void CancelQuit() { wantsToQuit = false; }
    static bool WantsToQuit() { return wantsToQuit; }
    // Tells the components, then destroys the world and closes the window and the sound device.
    static void ShutDown();

private:
    static inline int targetFrameRate = kFramesPerSecond;
    static inline bool inBackground = false;
    static inline bool runsInBackground = false;
    static inline bool wantsToQuit = false;
};
