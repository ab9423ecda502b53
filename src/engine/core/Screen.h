// The size of the picture in pixels. The window or the driver sets it. Screen positions start at the bottom left.
#pragma once

#include "engine/core/Math.h"

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }

    static void SetSize(int newWidth, int newHeight) {
        width = newWidth > 0 ? newWidth : 1;
        height = newHeight > 0 ? newHeight : 1;
    }

private:
    static inline int width = 540;
    static inline int height = 960;
};
