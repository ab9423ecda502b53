// An RGBA texture with linear filtering, which the renderer can override. It needs a current GL context all its life.
#pragma once

#include <cstddef>

struct Bitmap;

class Texture {
public:
    Texture(int width, int height, bool repeats);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Upload(int x, int y, const Bitmap& bitmap);
    void Bind() const;

    unsigned Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool Repeats() const { return repeats; }
    std::size_t ByteSize() const { return std::size_t(width) * height * 4; }

private:
    unsigned name = 0;
    int width, height;
    bool repeats;
};
