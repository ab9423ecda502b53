// Pictures from outside: their size read from the header alone, and their decoding off the frame loop.
#include "engine/render/art/PictureDecoder.h"

#include <fmt/core.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/art/Bitmap.h"
#include "support/WorldTest.h"

namespace {

using namespace ::testing;

// Built from iterators rather than from a C string, so zero bytes are kept.
std::string Bytes(std::initializer_list<unsigned> values) { return std::string(values.begin(), values.end()); }

// A JPEG's start up to a frame header of that kind and size, after the given segments.
std::string JpegHead(const std::string& before, unsigned kind, unsigned width, unsigned height) {
    // The frame header holds its length, the sample depth, then height before width, each with its
    // high byte first: 640 becomes 2, 128. It breaks off after the number of components.
    return Bytes({0xFF, 0xD8}) + before +
           Bytes({0xFF, kind, 0, 17, 8, height >> 8, height & 255, width >> 8, width & 255, 3});
}

TEST(PictureSizeTest, IsReadFromTheHeaderAlone) {
    const std::string png = Bitmap(6, 4).EncodePng();
    const std::string app = Bytes({0xFF, 0xE0, 0, 4, 'J', 'F'});
    // The length of 4 counts its own two bytes and the two letters, so a reader that skips by it
    // lands on the next marker.
    const struct {
        std::string file;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {png, {{6, 4}}},
        {png.substr(0, 24), {{6, 4}}},
        {std::string(png).replace(16, 8, Bytes({0, 0, 0x10, 0, 0, 0, 0x20, 0})), {{4096, 8192}}},
        {std::string(png).replace(12, 4, "IDAT"), {}},
        {png.substr(0, 23), {}},
        {JpegHead(app, 0xC0, 640, 480), {{640, 480}}},
        {JpegHead(Bytes({0xFF, 0xFF}) + app, 0xC2, 40000, 3), {{40000, 3}}},
        {JpegHead(app + Bytes({0}), 0xC0, 64, 64), {}},
        {JpegHead(Bytes({0xFF, 0xDA, 0, 2}), 0xC0, 64, 64), {}},
        {JpegHead(app, 0xC3, 64, 64), {}},
        {JpegHead(app, 0xC0, 64, 64).substr(0, 14), {}},
        {"<svg width='9' height='9'/>", {}},
        {"", {}},
    };
    // A PNG's width and height end at byte 24, so 24 bytes suffice and 23 do not. The JPEG cut at
    // 14 ends inside its height. A width of 40000 would turn negative in a signed 16-bit number.
    for (const auto& [file, size] : cases) {
        const std::optional<PixelSize> stated = Bitmap::StatedSize(file);
        EXPECT_EQ(stated ? std::optional(std::pair(stated->width, stated->height)) : std::nullopt, size)
            << testing::PrintToString(file.substr(0, 30));
    }
}

class PictureDecoderTest : public WorldTest {
protected:
    // Notes the picture's width.
    void Ask(std::string file, const std::string& name, const Trackable* owner) {
        // The name is captured by value, since the callback runs in a later frame, after Ask has
        // returned.
        const auto note = [this, name](Sprite picture) { got.push_back(fmt::format("{} {}", name, picture.Size().x)); };
        // The 64 limits the picture's size: one 1024 wide comes back as 64, while one of 8 stays
        // as it is.
        PictureDecoder::Decode(std::move(file), 64, {owner, note});
    }

    const Trackable owner;
    std::vector<std::string> got;
};

TEST_F(PictureDecoderTest, HandsBackInTheOrderAskedOnTheNextFrameAndNotToAGoneOwner) {
    auto leaving = std::make_unique<Trackable>();
    Ask(Bitmap(1024, 1024).EncodePng(), "large", &owner);
    Ask(Bitmap(8, 8).EncodePng(), "gone", leaving.get());
    Ask(Bitmap(8, 8).EncodePng(), "small", &owner);
    Ask("<html>", "broken", &owner);
    // Gone after asking but before any frame has handed a picture back, so its answer must be
    // dropped without holding up those behind it.
    leaving.reset();
    EXPECT_THAT(got, IsEmpty());
    RunFrames(1);
    // The large picture comes first although it takes the most work, and undecodable bytes still
    // get an answer, with a width of 0.
    EXPECT_THAT(got, ElementsAre("large 64", "small 8", "broken 0"));
}

TEST_F(PictureDecoderTest, InRealTimeAFrameHandsBackOnlyWhatIsFinishedAndStillInOrder) {
    // From here a frame no longer waits for the decoding, so the small picture may be finished
    // first and must still be held back behind the large one.
    PictureDecoder::SetFramesWait(false);
    Ask(Bitmap(2048, 2048).EncodePng(), "large", &owner);
    Ask(Bitmap(8, 8).EncodePng(), "small", &owner);
    // The limit of 1000 frames, each at least 10 milliseconds, makes a lost answer fail the test
    // instead of hanging it.
    for (int frame = 0; got.size() < 2 && frame < 1000; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(got, ElementsAre("large 64", "small 8"));
}

}  // namespace
