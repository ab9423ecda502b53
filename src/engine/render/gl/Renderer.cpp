/*
 * Plays a DrawList through OpenGL ES, to the bound framebuffer or to a texture that can be read
 * back as a Bitmap. The constructor builds two variants of the sprite program and leaves the
 * vertex array and both buffers bound, and Draw relies on those bindings. Draw uploads the whole
 * list once, then takes its batches in order, each one either a clear or an indexed draw.
 * DrawToBitmap goes through DrawUnseen, which goes through Draw.
 */
#include "engine/render/gl/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/data/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Texture.h"

namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& name, const std::string& definitions) {
    const std::filesystem::path file = Resources::Root() / "Shaders" / name;
    std::string source = Files::Read(file).value_or("");
    // GLSL wants #version on the first line, so the definitions go in after it. Without a line
    // break, npos + 1 wraps to 0 and they go in front.
    source.insert(source.find('\n') + 1, definitions);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("{}: {}", file.string(), log));
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1. The call records the buffer now bound
    // to GL_ARRAY_BUFFER, so the vertex buffer must be bound before it.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLuint LinkSpriteProgram(const std::string& definitions) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, "Sprite.vert", definitions);
    AttachShader(program, GL_FRAGMENT_SHADER, "Sprite.frag", definitions);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the sprite shaders do not link");
    return program;
}

}  // namespace

Renderer::Renderer() {
    // The index is the flag itself, 0 for plain and 1 for smooth, and Draw picks by
    // pipeline.smooth in the same way.
    for (const bool smooth : {false, true}) programs[smooth] = LinkSpriteProgram(smooth ? "#define SMOOTH_TINT\n" : "");
    // For premultiplied colours: the source is added as it is, and what lies beneath is scaled by
    // one minus its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenFramebuffers(1, &captureBuffer);
    // A sampler replaces all of a texture's own settings, its wrapping too.
    glGenSamplers(2, nearestSamplers);
    for (const bool repeats : {false, true}) {
        const GLuint sampler = nearestSamplers[repeats];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Must come before the index buffer is bound, because the vertex array records that binding.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, multiply));
    DescribeAttribute(3, 3, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, add));
}

// Needs the GL context that made these objects to be current still.
Renderer::~Renderer() {
    glDeleteSamplers(2, nearestSamplers);
    glDeleteFramebuffers(1, &captureBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    for (const GLuint program : programs) glDeleteProgram(program);
}

void Renderer::Draw(const DrawList& list, const Rect& area) {
    glViewport(int(area.x), int(area.y), int(area.width), int(area.height));
    // glClear obeys the scissor, and the last batch of an earlier call may have left one on.
    glDisable(GL_SCISSOR_TEST);
    // Usually the first camera's sky fills the whole area, and then it is the one clearing.
    std::span batches = list.Batches();
    // Clips are relative to the area, hence the origin of 0. When this holds, the batch's colour
    // serves for the first clear and the loop skips the batch.
    const bool skyFillsAll =
        !batches.empty() && !batches.front().texture && batches.front().clip == Rect{0, 0, area.width, area.height};
    Clear(skyFillsAll ? batches.front().fill : Color{0, 0, 0, clearsToTransparent ? 0.0f : 1.0f});
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : batches.subspan(skyFillsAll ? 1 : 0)) {
        const Rect& clip = batch.clip;
        // glClear ignores the viewport, so an area away from the corner needs the scissor even for
        // a full clip: with the area at x 100, a clip at 0 starts at 100.
        Enable(GL_SCISSOR_TEST, clip.width < area.width || clip.height < area.height || area.x + area.y > 0);
        glScissor(int(area.x + clip.x), int(area.y + clip.y), int(clip.width), int(clip.height));
        if (!batch.texture) {
            Clear(batch.fill);
            continue;
        }
        const DrawList::Pipeline& pipeline = batch.pipeline;
        Enable(GL_BLEND, !pipeline.opaque);
        glUseProgram(programs[pipeline.smooth]);
        batch.texture->Bind();
        // Sampler 0 means none, which brings the texture's own filtering and wrapping back into
        // force.
        glBindSampler(0, pipeline.nearest ? nearestSamplers[batch.texture->Repeats()] : 0);
        // The last argument is an offset in bytes: index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void Renderer::DrawUnseen(const DrawList& list, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, captureBuffer);
    // The target is kept between calls and replaced only when the size changes. Attaching acts on
    // the bound framebuffer, so the binding above comes first.
    if (!captureTarget || captureTarget->Width() != width || captureTarget->Height() != height) {
        captureTarget = std::make_unique<Texture>(width, height, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, captureTarget->Name(), 0);
    }
    Draw(list, {0, 0, float(width), float(height)});
    // Blocks until the GPU has carried out the drawing.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::DrawToBitmap(const DrawList& list, int width, int height) {
    DrawUnseen(list, width, height);
    Bitmap picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, captureBuffer);
    // Four bytes to a pixel make each row a multiple of four, so GL's default pack alignment adds
    // no padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's rows run upwards.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* row = picture.At(0, y);
        // Each row in the first half trades places with its mirror. With five rows, 0 and 4 swap,
        // then 1 and 3, and row 2 stays.
        std::swap_ranges(row, row + std::size_t(width) * Bitmap::kChannels, picture.At(0, height - 1 - y));
    }
    return picture;
}
