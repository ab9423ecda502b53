/*
 * Checks how cameras, backgrounds and side bars adapt to the shape of the screen, and which border
 * object survives a change of scene. Each case starts the game at its own size, gives the
 * components a moment to adjust, and compares the results with the expected growth and viewport.
 */
#include "core/screen/IphoneXBorder.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

using ScreenAdaptationTest = GameTest;

TEST_F(ScreenAdaptationTest, CamerasAndBackgroundsFollowTheShapeOfTheScreen) {
    // The reference shape is 1080 by 1920. At 1125 by 2436 the screen is (2436 / 1125) / (1920 /
    // 1080) = 1.218 times as tall for its width, so the view grows by that and the viewport
    // shrinks to 1 / 1.218 = 0.821 of the height. At 1536 by 2048 the factor is 0.75, which
    // narrows the viewport and leaves the growth at 1.
    const struct {
        glm::ivec2 size;
        float growth;
        Vec2 viewport;
        bool hasBars;
    } cases[] = {
        {{1080, 1920}, 1, {1, 1}, true},
        {{1125, 2436}, 1.218f, {1, 0.821f}, false},
        {{1536, 2048}, 1, {0.75f, 1}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.size.x);
        options.size = expected.size;
        StartIn(R"(
children:
  Camera:
    Camera: {orthographic: true, orthographicSize: 10.24}
    CameraIphoneXSupport: {mainCamera: .}
    CameraResizer: {}
  Ground: {GameplayBackgroundFitter: {}}
  Canvas:
    extends: Kit/Canvas
    CanvasIphoneXSupport: {canvasScaler: .}
    children: {Picture: {rect: {size: [1080, 1920]}, BackgroundFitter: {}}})");
        Play("wait 0.1");
        EXPECT_NEAR(Camera::Main()->orthographicSize, 10.24f * expected.growth, 0.01f);
        EXPECT_NEAR(SceneObject::FindInScene("Ground")->LocalScale().x, expected.growth, 0.001f);
        EXPECT_NEAR(UiRect::Of(*SceneObject::FindInScene("Picture")).GetWidth(), 1080 * expected.growth, 1);
        EXPECT_NEAR(glm::distance(Camera::Main()->viewport.Size(), expected.viewport), 0, 0.001f);

        SceneObject* rightBar = SceneObject::FindInScene("CanvasCameraResizer/Right");
        ASSERT_EQ(rightBar != nullptr, expected.hasBars);
        const Rect view = Camera::Main()->PixelRect();
        if (rightBar) {
            // The bar has to begin where the camera's picture ends, with neither a gap nor an
            // overlap.
            EXPECT_NEAR(UiRect::Of(*rightBar).ScreenRect().x, view.x + view.width, 1);
        }
    }
}

TEST_F(ScreenAdaptationTest, OnlyTheFirstBorderOutlivesItsScene) {
    StartIn("children: {First: {IphoneXBorder: {}}, Second: {IphoneXBorder: {}}}");
    EXPECT_EQ(SceneObject::FindInScene("Second"), nullptr);
    Scenes::Load("Loading");
    Play("wait 0.1");
    ASSERT_TRUE(IphoneXBorder::Instance());
    EXPECT_EQ(IphoneXBorder::Instance()->Object().name, "First");
}
