/*
 * Tests what ends up on the screen: a test builds objects from YAML, draws a frame and compares
 * pixels, or the counts kept about that frame, with what it expects. The fixture sets up a small
 * screen and a camera, and ColorAt turns a world position into a short colour code, capturing a
 * new picture whenever it is called. A field changed between two checks therefore shows in the
 * second. Two of the tests go below the scene: one records what is loaded during a frame, and one
 * fills a DrawList by hand to compare its batches with those of the warm-up.
 */
#include <fmt/core.h>

#include <set>
#include <tuple>

#include "engine/core/Loads.h"
#include "engine/core/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Bitmap.h"
#include "support/WorldTest.h"

namespace {

// A 100 x 100 screen on which a world unit is 10 pixels and the origin is in the middle.
class RenderTest : public WorldTest {
protected:
    // The background of #000080 reads as "004" in ColorAt, which is how the tests recognise a
    // place where nothing was painted.
    RenderTest() {
        Screen::SetSize(100, 100);
        camera =
            Make("{position: [0, 0, -10], Camera: {orthographic: true, backgroundColor: '#000080'}}").Get<Camera>();
    }
    // The body runs before the destructor of WorldTest, so the graphics close while the base
    // fixture still stands.
    ~RenderTest() override { Graphics::Close(); }

    // One viewBox unit is 100 pixels of art and one world unit of the sprite. In SVG y runs down,
    // so shapes near y = 0 are at the top.
    static Sprite Svg(const std::string& shapes) {
        return Sprite::Decode("<svg width='400' height='400' viewBox='0 0 4 4'>" + shapes + "</svg>");
    }

    // Four units wide.
    static SpriteRenderer& Square(const std::string& fill, const std::string& yaml = "SpriteRenderer: {}") {
        auto& square = Make(yaml).Require<SpriteRenderer>();
        square.sprite = Svg("<rect width='4' height='4' fill='" + fill + "'/>");
        return square;
    }

    // To the nearest eighth of each channel, as "840".
    static std::string ColorAt(float x, float y) {
        // World y runs up and picture rows run down, hence the minus: the point (1, 1) is pixel
        // (60, 40). The factors hold only for the fixture's orthographic view of 100 x 100 pixels.
        const Bitmap picture = Graphics::Capture();
        const std::uint8_t* pixel = picture.At(int(50 + 10 * x), int(50 - 10 * y));
        // Adding 16 before the division rounds to the nearest step: 255 gives 8, 128 gives 4, 64
        // gives 2 and 0 gives 0.
        return fmt::format("{}{}{}", (pixel[0] + 16) / 32, (pixel[1] + 16) / 32, (pixel[2] + 16) / 32);
    }

    Handle<Camera> camera;
};

TEST_F(RenderTest, PaintsTintFlashAndBlending) {
    // Red over the background of half blue. With an alpha of one half, red falls to 128 and blue
    // to 64, hence "402"; additive keeps the whole blue, hence "804". In the last flash case the
    // flash replaces the red with green, but the tint's alpha still applies, hence "042".
    const std::pair<const char*, const char*> cases[] = {
        {"", "800"},
        {"color: '#808080'", "400"},
        {"color: '#FFFFFF80'", "402"},
        {"additive: true", "804"},
        {"flashAmount: 0.5", "844"},
        {"flashAmount: 1, flashColor: '#00FF00', color: '#FFFFFF80'", "042"},
        {"enabled: false", "004"},
    };
    for (const auto& [fields, expected] : cases) {
        SpriteRenderer& square = Square("red", fmt::format("SpriteRenderer: {{{}}}", fields));
        EXPECT_EQ(ColorAt(0, 0), expected) << fields;
        // The square reaches from -2 to 2, so x = 3 must show the bare background whatever the
        // fields are.
        EXPECT_EQ(ColorAt(3, 0), "004") << fields;
        // Without this the squares of earlier cases would still be drawn and would mix with the
        // next one.
        square.Object().DestroyNow();
    }
}

TEST_F(RenderTest, ArtStandsUprightAndFlipsAndTiles) {
    SpriteRenderer& sprite = Square("none");
    // Red fills only the upper left quarter of the art, so that a picture upside down or mirrored
    // would fail one of the three checks.
    sprite.sprite = Svg("<rect width='2' height='2' fill='red'/>");
    EXPECT_EQ(ColorAt(-1, 1), "800");
    EXPECT_EQ(ColorAt(1, 1), "004");
    EXPECT_EQ(ColorAt(-1, -1), "004");

    sprite.flipX = true;
    EXPECT_EQ(ColorAt(1, 1), "800");

    sprite.flipX = false;
    sprite.tiled = true;
    sprite.size = {8, 4};
    // The whole repeats in 100.5 change nothing and the half moves the art by half a tile. At x =
    // -3, a quarter into the first tile, the art is read at 0.75, which is empty; at x = -1 it is
    // read at 1.25, which wraps to 0.25 and is red.
    sprite.textureOffset = {100.5f, 0};
    EXPECT_EQ(ColorAt(-3, 1), "004");
    EXPECT_EQ(ColorAt(-1, 1), "800");
    EXPECT_EQ(ColorAt(3, 1), "800");
}

TEST_F(RenderTest, NearestSamplingKeepsEachTexelWholeAndStillRepeats) {
    SpriteRenderer& ground = Square("none", "SpriteRenderer: {tiled: true, size: [8, 4]}");
    ground.sprite = Svg("<rect width='2' height='4' fill='red'/><rect x='2' width='2' height='4' fill='#00FF00'/>");
    // Across both repeats, where the art is magnified: blending texels makes shades that no texel has.
    const auto shades = [] {
        const Bitmap picture = Graphics::Capture();
        std::set<std::pair<int, int>> seen;
        // These pixels lie inside the ground, which covers 10 to 90, so the background adds no
        // shade. Only red and green are compared.
        for (int x = 12; x < 88; ++x) seen.emplace(picture.At(x, 50)[0], picture.At(x, 50)[1]);
        return seen.size();
    };
    EXPECT_GT(shades(), 4u);
    ground.nearest = true;
    EXPECT_LE(shades(), 3u) << "red, green and the texel where the rasteriser met their edge";
    EXPECT_EQ(ColorAt(-3, 0), "800");
    // This is a quarter into the second tile, so it is red again. Art that was clamped at its edge
    // instead of repeated would be green here.
    EXPECT_EQ(ColorAt(1, 0), "800");
    EXPECT_EQ(ColorAt(3, 0), "080");
}

TEST_F(RenderTest, ATransparentCornerIsLeftOutAndTheInkIsNot) {
    // A right-angled half of the square, with its right angle in each corner in turn, drawn 80 pixels a side: each
    // half leaves out enough pixels to pay for the triangle that it adds.
    const std::pair<const char*, Vec2> cases[] = {
        {"0,0 0,4 4,4", {-1, -1}}, {"4,0 4,4 0,4", {1, -1}}, {"0,0 4,0 4,4", {1, 1}}, {"0,0 4,0 0,4", {-1, 1}}};
    for (const auto& [points, corner] : cases) {
        SpriteRenderer& half = Square("none", "SpriteRenderer: {size: 8}");
        half.sprite = Svg(fmt::format("<polygon points='{}' fill='red'/>", points));
        // Its three corners, and within its long side.
        for (const Vec2 inked : {Vec2(3.6f, 3.6f), Vec2(-2.6f, 3.6f), Vec2(3.6f, -2.6f), Vec2(0.6f, 0.6f)})
            EXPECT_EQ(ColorAt(inked.x * corner.x, inked.y * corner.y), "800") << points;
        EXPECT_EQ(ColorAt(-3.6f * corner.x, -3.6f * corner.y), "004") << points;
        // A quad with one corner cut off has five corners, which take three triangles. The count
        // is that of the frame that the ColorAt call above has just captured.
        EXPECT_EQ(Graphics::LastFrame().triangles, 3) << points << ": the quad without its opposite corner";
        half.Object().DestroyNow();
    }
}

TEST_F(RenderTest, ARibbonStillFadesAlongItsLengthBesideFlatTintedSprites) {
    // A sprite in a batch of its own, and one in the ribbon's, painted before it and after it.
    for (const char* fields : {"nearest: true", "sortingOrder: -1", "sortingOrder: 1"}) {
        // The square covers y from 2 to 4 and the line y from -1 to 1, so they never overlap and
        // neither can hide a wrong colour in the other.
        SpriteRenderer& square =
            Square("#00FF00", fmt::format("{{position: [0, 3, 0], SpriteRenderer: {{size: 2, {}}}}}", fields));
        SceneObject& line = Make(
            "Line: {points: [[-4, 0, 0], [4, 0, 0]], startColor: red, endColor: '#0000FF', startWidth: 2, endWidth: "
            "2}");
        // Its red, in eighths, from one end to the other.
        std::string fade;
        // The first digit of ColorAt is red. The line runs from -4 to 4, so at -3.8 nearly all the
        // red is left (8), in the middle half of it (4) and at 3.8 almost none (0).
        for (const float x : {-3.8f, 0.0f, 3.8f}) fade += ColorAt(x, 0)[0];
        EXPECT_EQ(fade, "840") << fields;
        EXPECT_EQ(ColorAt(0, 3), "080") << fields;
        square.Object().DestroyNow();
        line.DestroyNow();
    }
}

TEST_F(RenderTest, SortsByLayerThenOrderThenDistance) {
    // The camera is at z = -10, so this square is 10 units away and the other 11. With equal
    // layers and orders the nearer one is on top; then the greater order wins, and at last the
    // layer outweighs that order.
    SpriteRenderer& near = Square("red");
    SpriteRenderer& far = Square("#00FF00", "{position: [0, 0, 1], SpriteRenderer: {}}");
    EXPECT_EQ(ColorAt(0, 0), "800");
    far.sortingOrder = 1;
    EXPECT_EQ(ColorAt(0, 0), "080");
    near.sortingLayer = "Enemy";
    EXPECT_EQ(ColorAt(0, 0), "800");
}

TEST_F(RenderTest, AGroupKeepsItsPartsTogetherUnlessOneNamesAnotherLayer) {
    Square("red");
    // By itself this part would cover the red square, being nearer and of a higher order. Within
    // the group it is sorted where the group stands, at z = 1, which is behind the red square.
    SpriteRenderer& part = Square("#00FF00", "{position: [0, 0, -5], SpriteRenderer: {sortingOrder: 9}}");
    part.Object().SetParent(&Make("{position: [0, 0, 1], SortingGroup: {}}"));
    EXPECT_EQ(ColorAt(0, 0), "800");
    // Naming a layer other than the group's takes the part out of the group, so it is sorted by
    // its own layer.
    part.sortingLayer = "Effect";
    EXPECT_EQ(ColorAt(0, 0), "080");
}

TEST_F(RenderTest, ACameraKeepsToItsViewportAndLayers) {
    Square("red", "{layer: 3, SpriteRenderer: {size: 50}}");
    // The upper right quarter of the screen. Outside it even the background is not painted, hence
    // "000" rather than "004", though the square of 50 units would cover the whole screen.
    camera->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ColorAt(1, 1), "800");
    EXPECT_EQ(ColorAt(-1, 1), "000");
    EXPECT_EQ(ColorAt(1, -1), "000");
    // The square is on layer 3, so the camera now leaves it out and paints only the background in
    // its viewport.
    camera->layers = {1};
    EXPECT_EQ(ColorAt(1, 1), "004");
}

TEST_F(RenderTest, PerspectivePointsAgreeWithThePicture) {
    camera->orthographic = false;
    camera->SetPosition({0, 38, -37});
    camera->Object().SetEuler({46, 0, 0});
    const Vec3 place(12, 0, 15);
    Square("red").SetPosition(place);

    const Vec3 onScreen = camera->WorldToScreenPoint(place);
    // The point must lie well to the right of and above the middle, or a mirrored axis could pass
    // unnoticed.
    EXPECT_GT(onScreen.x, 60);
    EXPECT_GT(onScreen.y, 60);
    // This undoes the mapping in ColorAt, so that the pixel read is the one that
    // WorldToScreenPoint named, with its y counted from the bottom.
    EXPECT_EQ(ColorAt((onScreen.x - 50) / 10, (onScreen.y - 50) / 10), "800");
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), place), 0.01f);
    // The place has y = 0, so the ground under that screen point must be the place itself.
    EXPECT_LT(glm::distance(camera->ScreenToGroundPoint(onScreen).value(), place), 0.01f);
}

TEST_F(RenderTest, PreloadedArtIsNotRasterisedAgainAndSharesOneDrawCall) {
    Make("Preloader: {world: [Monsters]}");
    // The preloading has to be over before the recording begins, so this frame is drawn while
    // nothing is recorded.
    Graphics::DrawFrame();

    Make("art: Monsters/Buzzle");
    Make("{art: Monsters/Nipper, scale: 3}");
    Make("SpriteRenderer: {sprite: 'Monsters/Imp#body', additive: true, flashAmount: 1}");
    std::vector<std::string> loads;
    Loads::RecordInto(&loads);
    Graphics::DrawFrame();
    // Recording ends before the list is read, and before the local vector that it writes to goes
    // out of scope.
    Loads::RecordInto(nullptr);
    for (const std::string& load : loads) EXPECT_FALSE(load.starts_with("picture")) << load;
    // The three objects differ in scale, blending and flash, and none of these may split the
    // batch.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2) << "the sky and the sprites";
}

// A graphics driver may compile code as it first draws in a state, which in play would hold up a frame.
TEST_F(RenderTest, TheWarmUpMeetsEveryTextureInEveryPipelineThatDrawingAsksFor) {
    Graphics::Capture();  // for the GL context
    Atlas atlas;
    atlas.BeginFrame(Screen::Size());
    DrawList list(atlas);
    using Use = std::tuple<const Texture*, bool, bool, bool>;
    // Collects each texture with the pipeline state it is drawn in, from whatever the list holds
    // at the time of the call. Batches without a texture are passed over.
    const auto uses = [&] {
        std::set<Use> seen;
        for (const DrawList::Batch& batch : list.Batches()) {
            const DrawList::Pipeline& pipeline = batch.pipeline;
            if (batch.texture) seen.emplace(batch.texture, pipeline.opaque, pipeline.nearest, pipeline.smooth);
        }
        return seen;
    };

    list.Begin(Screen::Size());
    const QuadCorners corners{Vec3(10, 10, 0), Vec3(60, 10, 0), Vec3(60, 60, 0), Vec3(10, 60, 0)};
    // One vertex has a colour of its own, so the strip's colour varies along it; the next array
    // has the same colour throughout. The list may choose another pipeline for each.
    const DrawVertex fading[] = {{corners[0], {0, 0}}, {corners[3], {0, 1}}, {corners[1], {1, 0}, {1, 1, 1, 0.5f}}};
    const DrawVertex even[] = {{corners[0], {0, 0}}, {corners[1], {1, 0}}, {corners[2], {1, 1}}};
    // The circle leaves its corners transparent and the rectangle fills its picture, so both
    // opaque and blended art are drawn.
    for (const Sprite& sprite :
         {Svg("<circle cx='2' cy='2' r='2' fill='red'/>"), Svg("<rect width='4' height='4'/>")}) {
        for (const bool nearest : {false, true}) {
            for (const Paint& paint : {Paint{.nearest = nearest}, Paint{.color = {1, 1, 1, 0.5f}, .nearest = nearest},
                                       Paint{.additive = true, .nearest = nearest}}) {
                list.Quad(sprite, corners, paint);
                list.TiledQuad(sprite, corners, paint, {0, 0}, {3, 2});
                list.Strip(sprite, fading, paint);
                list.Strip(sprite, even, paint, true);
                list.Fan(sprite, even, paint);
            }
        }
    }
    list.Fill({0, 0, 50, 50}, {1, 0, 0, 0.5f});
    // Must be taken before the list is begun again. Both sets come from the same atlas because
    // textures are compared by address.
    const std::set<Use> drawn = uses();

    list.Begin(Screen::Size());
    list.WarmUp();
    const std::set<Use> warmed = uses();
    std::set<Use> missed;
    // Needs both ranges sorted in the same order, which std::set gives. What remains are the uses
    // that drawing needs and the warm-up lacks.
    std::ranges::set_difference(drawn, warmed, std::inserter(missed, missed.end()));
    EXPECT_TRUE(missed.empty()) << missed.size() << " of " << drawn.size() << " were not warmed up";
    // Nor does it compile what is never drawn.
    const auto pipelines = [](const std::set<Use>& all) {
        std::set<std::tuple<bool, bool, bool>> found;
        for (const auto& [texture, opaque, nearest, smooth] : all) found.emplace(opaque, nearest, smooth);
        return found;
    };
    // With the textures dropped the sets must be equal, so a pipeline that only the warm-up uses
    // fails the test too.
    EXPECT_EQ(pipelines(warmed), pipelines(drawn));
}

TEST_F(RenderTest, TexturesStayWithinABudgetAndArtComesBack) {
    Square("red", "SpriteRenderer: {sortingOrder: 1}");
    SpriteRenderer& changing = Square("none");
    Screen::SetSize(540, 960);
    // Each picture takes 4 MiB, so 30 of them would take 120 MiB if none were let go, well over
    // the limit of 80 checked below.
    const std::vector<std::uint8_t> pixels(1024 * 1024 * 4, 255);
    camera->artDensity = 2;
    for (int i = 0; i < 30; ++i) {
        changing.sprite = Sprite::FromPixels(1024, 1024, pixels);
        // The middle of the screen. The changing sprite is white and lies behind the red square,
        // so any green here would mean that the red art was missing from the frame.
        EXPECT_EQ(Graphics::Capture().At(270, 480)[1], 0);
        EXPECT_LT(Graphics::LastFrame().textureBytes, 80u << 20);
    }
}

TEST_F(RenderTest, AnActorsPartsAddUpToItsPicture) {
    Screen::SetSize(540, 960);
    SceneObject& actor = Make("art: Ships/Ship00");
    // An actor in a single piece would make the comparison prove nothing.
    ASSERT_GT(actor.ChildCount(), 2);
    const Bitmap parts = Graphics::Capture();
    // Removed before the whole picture is made, or both would be in the second capture.
    actor.DestroyNow();
    Make("SpriteRenderer: {sprite: Ships/Ship00}");
    const Bitmap whole = Graphics::Capture();

    int differing = 0;
    // Counts single channels, not pixels, that differ by more than a quarter of their range. The
    // bytes are widened to int before the subtraction, so it cannot wrap around.
    for (std::size_t i = 0; i < whole.bytes.size(); ++i) differing += std::abs(whole.bytes[i] - parts.bytes[i]) > 64;
    EXPECT_LT(differing, 100);
}

}  // namespace
