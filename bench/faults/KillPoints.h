// Points at which a process of this program can be killed: each flush of a file's content, and the moment before and
// after each rename, which is every step of the game's writing. They are counted from the moment they are armed, across
// the forked processes, so the parent can kill a child at its Nth step.
#pragma once

#include <string>
#include <vector>

struct KillPoints {
    // Kills this process at the point `at`, counted from 1, or `delayUs` microseconds after it. 0 never kills.
    static void Arm(int at, int delayUs = 0);
    static void Disarm();

    // Points passed since the last Arm, and the files that were renamed into place meanwhile, in order.
    static int Passed();
    static std::vector<std::string> Renamed();
    // What the last point passed was, for a message.
    static std::string LastPoint();
};
