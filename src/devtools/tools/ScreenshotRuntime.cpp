/*
 * Turns a request, from the key or the action, into one capture late in the frame. OnWake fixes
 * the base resolution, Shoot multiplies it by the scale, renders the camera and writes the file.
 * The path of the latest picture stays in lastScreenshot.
 */
#include "devtools/tools/ScreenshotRuntime.h"

#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/art/Bitmap.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScreenshotRuntime, FIELDS(myCamera, scale, isTransparent, folder), ACTIONS(TakeHiResShot));

namespace {

constexpr int kTimesTheScreen = 4;

// "2026-03-04_12-00-00"
std::string TimeStamp() {
    std::string stamp = Calendar::Format(Calendar::Now());
    std::ranges::replace(stamp, 'T', '_');
    // Windows allows no colons in file names.
    std::ranges::replace(stamp, ':', '-');
    return stamp;
}

}  // namespace

void ScreenshotRuntime::Validate() const {
    if (scale < 1) throw std::invalid_argument("the scale must be at least 1");
}

void ScreenshotRuntime::OnWake() {
    // Measured once, so a later change of the window's size does not alter the pictures.
    resWidth = kTimesTheScreen * Screen::Width();
    resHeight = kTimesTheScreen * Screen::Height();
}

void ScreenshotRuntime::TakeHiResShot() {
    Log::Info("Taking Screenshot");
    takeHiResShot = true;
}

void ScreenshotRuntime::OnLateUpdate() {
    // The exchange stands first so that it runs in each frame: a request and the key together give
    // one picture, not a second one a frame later.
    if (std::exchange(takeHiResShot, false) || Input::KeyUp(Key::Space)) Shoot();
}

void ScreenshotRuntime::Shoot() {
    const Color sky = myCamera->backgroundColor;
    if (isTransparent) myCamera->backgroundColor.a = 0;
    const Bitmap picture = Graphics::Capture(*myCamera, {resWidth * scale, resHeight * scale});
    // The camera goes on rendering after the capture, so its own background has to come back.
    myCamera->backgroundColor = sky;

    lastScreenshot =
        Files::DataFolder() / folder / fmt::format("screen_{}x{}_{}.png", picture.width, picture.height, TimeStamp());
    Files::WriteAtomically(lastScreenshot, picture.EncodePng(isTransparent));
    Log::Info("Took screenshot to: {}", lastScreenshot.string());
    Log::Info("Screenshot");
}
