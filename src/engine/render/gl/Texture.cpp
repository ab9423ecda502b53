/*
 * Keeps one fixed-size RGBA8 texture, filled by rectangles at mip level 0. Making it and uploading
 * to it both leave it bound on the active texture unit.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/art/Bitmap.h"

Texture::Texture(int width, int height, bool repeats) : width(width), height(height), repeats(repeats) {
    glGenTextures(1, &name);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // GL's default minifying filter reads mipmaps, and with the single level allocated above the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &name); }

void Texture::Upload(int x, int y, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.bytes.data());
}

void Texture::Bind() const { glBindTexture(GL_TEXTURE_2D, name); }
