// Colours a whole picture made of images, such as one from CopyAsImage.
#pragma once

#include "engine/canvas/graphics/Image.h"

inline namespace ImageExtension {

struct Image_Extension {
    static void SetColorAllImage(SceneObject& transform, Color color) {
        for (Image* image : transform.GetAllInChildren<Image>()) image->color = color;
    }
};

}  // namespace ImageExtension
