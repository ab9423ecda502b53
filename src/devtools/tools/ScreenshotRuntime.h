// On the space key, writes what one camera sees to a PNG file, at several times the screen's size and without the
// canvases.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

class Camera;

class ScreenshotRuntime : public Component {
    COMPONENT(ScreenshotRuntime, Component)

public:
    // As the space key does.
    void TakeHiResShot();

    void Validate() const override;
    void OnWake() override;

    Handle<Camera> myCamera;
    int scale = 1;
    bool isTransparent = false;  // Leaves the camera's sky out.
    std::string folder;          // Under the data folder, unless it is absolute.

    std::filesystem::path lastScreenshot;

private:
    void OnLateUpdate() override;
    void Shoot();

    int resWidth = 0, resHeight = 0;
    bool takeHiResShot = false;
};
