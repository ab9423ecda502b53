/*
 * Checks how text becomes glyphs: tags are removed or turned into colours, lines break between
 * words, a text shrinks to fit its box, and UTF-8 is decoded. Widths are measured from laid-out
 * text and not written down, so the wrapping cases do not depend on the font's metrics.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"
#include "support/WorldTest.h"

namespace {

using TextLayoutTest = WorldTest;

TEST_F(TextLayoutTest, OnlyKnownTagsOfARichTextDisappear) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=gold>b</color><size=150%>c</size>", "abc"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
        {"<size=99999>a<", "<size=99999>a<"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(StripTags(rich), plain);
    // Without the rich option the tags are ordinary characters: 3 + 1 + 4 = 8 glyphs.
    EXPECT_EQ(LayOutText("<b>a</b>", {}, 1000).glyphs.size(), 8u);

    // Colours nest: closing the inner blue returns "c" to red, and closing the red leaves "d" with
    // no colour of its own.
    const auto glyphs = LayOutText("<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {.rich = true}, 1000).glyphs;
    EXPECT_EQ(glyphs[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(glyphs[3].color);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndShrinksRatherThanSplitOne) {
    const float word = LayOutText("Tessarine", {}, INFINITY).size.x;
    // At exactly one word's width the lines are the two words, the empty line and "x".
    EXPECT_EQ(LayOutText("Tessarine Tessarine\n\nx", {}, word).lineCount, 4);
    EXPECT_EQ(FitText("Tessarine", {}, {word * 0.8f, 500}).lineCount, 1);

    for (const std::string& text :
         {std::string("many short words in a box too small for them"), std::string(60, 'W')}) {
        const TextLayout layout = FitText(text, {}, {200, 80});
        EXPECT_LE(layout.size.x, 200.01f);
        EXPECT_LE(layout.size.y, 80.01f);
    }
}

TEST(Utf8Test, MalformedBytesAreReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéễ🚀")), "aéễ🚀");
    // The overlong pair C0 80 gives one replacement and the cut-off three-byte sequence E1 BB
    // gives another.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE1\xBB"), U"\uFFFDz\uFFFD");
}

}  // namespace
