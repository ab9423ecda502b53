// Decodes pictures that come from outside, such as other players' avatars, on a thread of its own, so that a large one
// costs no frame. The picture cache calls it with a downloaded file:
//
//     PictureDecoder::Decode(std::move(file), kKeptSide, {this, [this, uri](Sprite picture) { Keep(uri, picture); }});
//
// As with the services, each answer comes once, on the frame loop, on a later frame, in the order asked, and not at all
// once the callback's owner has gone. The thread only turns bytes into pixels; game code never runs on it.
//
// When a picture comes back depends on the clock. On the driver's simulated clock one seed and one input must give one
// run, so a picture asked for in one frame comes back in the next, which waits for the thread if it is still busy.
// In the real window no frame waits: each hands back those that are finished, and one that is still being decoded holds
// back those asked for after it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

class PictureDecoder {
public:
    // A PNG or JPEG file, halved until neither side is above `largestSide`. A file that is no picture gives a null
    // sprite. Check its stated size first (Bitmap::StatedSize): anything up to Bitmap::Decode's own bound is decoded
    // whole.
    static void Decode(std::string file, int largestSide, Callback<Sprite> done);

    // Whether a frame waits for the pictures asked for in earlier frames. It does until the window's loop says not.
    static void SetFramesWait(bool wait);
};
