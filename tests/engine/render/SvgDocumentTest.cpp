/*
 * Checks how SVG text becomes a layout and a picture, and how bad input is refused. SvgDocument
 * reports a mistake as a data error with file and line, while Sprite::Decode returns an empty
 * sprite for bytes that it cannot or will not decode.
 */
#include "engine/render/art/SvgDocument.h"

#include <fmt/core.h>

#include "support/WorldTest.h"

namespace {

using testing::HasSubstr;

std::string Wrap(const std::string& content) { return "<svg width='20' height='20'>\n" + content + "</svg>"; }

TEST(SvgDocumentTest, ReadsMeasuresInViewBoxUnits) {
    const SvgDocument document(
        R"(<svg width="200" height="100" viewBox="-50 0 100 50" data-pivot="0 50" data-border="1 2 3 4">
        <g id="wing" data-pivot="25 10"/> <rect width="1" height="1"/> <use id="twin" href="#wing"/></svg>)",
        "Test.svg");
    const ArtLayout& layout = document.Layout();
    // The size is twice the viewBox, so the border's 4 becomes 8. Pivots are fractions counted
    // from the lower left: x = (25 + 50) / 100 = 0.75 and y = 1 - 10 / 50 = 0.8 for the wing.
    EXPECT_EQ(layout.size, Vec2(200, 100));
    EXPECT_EQ(layout.pivot, Vec2(0.5f, 0));
    EXPECT_EQ(layout.border.bottom, 8);
    ASSERT_EQ(layout.parts.size(), 3u);
    EXPECT_EQ(layout.parts[0].pivot, Vec2(0.75f, 0.8f));
    EXPECT_EQ(layout.parts[2].id, "twin");
    // The twin copies the wing's shape but not its pivot; having none of its own, it takes the
    // document's.
    EXPECT_EQ(layout.parts[2].pivot, layout.pivot);
}

TEST(SvgDocumentTest, DrawsWhatTheRasteriserLacks) {
    // Opacities multiply, 0.5 x 0.5 = 0.25, which is 64. The gradient runs downwards, so y = 5 of
    // 20 is a quarter of the way to red. The stroke reaches 6 units inwards and would cover the
    // point in black if it were painted after the fill.
    const struct {
        const char* content;
        int red, alpha;  // at (15, 5)
    } cases[] = {
        {"<defs><rect id='a' width='10' height='10'/></defs><use href='#a' x='10' fill='red'/>", 255, 255},
        {"<g opacity='0.5'><rect width='20' height='20' fill='red' opacity='0.5'/></g>", 64, 64},
        {"<rect width='20' height='20' fill='url(#b)'/><linearGradient id='b' href='#a' x2='0' y2='1'/>"
         "<linearGradient id='a'><stop offset='0' stop-color='black'/><stop offset='1' "
         "stop-color='red'/></linearGradient>",
         64, 255},
        {"<rect width='18' height='18' fill='red' stroke='black' stroke-width='12' paint-order='stroke'/>", 255, 255},
    };
    for (const auto& [content, red, alpha] : cases) {
        const Bitmap picture = SvgDocument(Wrap(content), "Test.svg").Rasterise(20, 20);
        EXPECT_NEAR(picture.At(15, 5)[0], red, 8) << content;
        EXPECT_NEAR(picture.At(15, 5)[3], alpha, 8) << content;
    }
}

TEST(SvgDocumentTest, MistakesNameFileAndLine) {
    for (const char* content : {"<text>Hi</text>", "<use href='#none'/>", "<g id='a'><use href='#a'/></g>",
                                "<g id='a' data-pivot='1'/>", "<g fill='teal'/>", "<g>"}) {
        EXPECT_THAT(DataErrorOf([&] { SvgDocument(Wrap(content), "Test.svg"); }), HasSubstr("Test.svg:2: ")) << content;
    }
}

TEST(SpriteTest, DecodesPicturesAndRefusesBrokenOrHugeOnes) {
    const std::string png = Bitmap(6, 4).EncodePng();
    EXPECT_EQ(Sprite::Decode(png).Size(), Vec2(6, 4));

    std::string huge = png;
    // Byte 17 belongs to the width in the PNG header, most significant byte first, so the width
    // becomes 65536 + 6.
    huge[17] = 1;
    std::string multiplying = "<defs><rect id='n0' width='1' height='1'/>";
    for (int i = 1; i <= 20; ++i)
        multiplying += fmt::format("<g id='n{0}'><use href='#n{1}'/><use href='#n{1}'/></g>", i, i - 1);
    for (const std::string& bytes : {std::string(), std::string("<html/>"), std::string("\xFF\xD8\xFF"),
                                     png.substr(0, 40), huge, Wrap(multiplying + "</defs><use href='#n20'/>")})
        EXPECT_FALSE(Sprite::Decode(bytes));
}

}  // namespace
