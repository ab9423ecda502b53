#version 300 es
// Positions arrive in clip space, so that every camera and canvas can share a batch. The tint is the same all over a
// triangle unless the renderer defines SMOOTH_TINT, as the software rasteriser pays for interpolating it at every pixel.
#ifdef SMOOTH_TINT
#define TINT
#else
#define TINT flat
#endif
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 multiply;
layout(location = 3) in vec3 add;

out vec2 texel;
TINT out vec4 tint;
flat out vec3 flash;

void main() {
    gl_Position = position;
    texel = uv;
    tint = multiply;
    flash = add;
}
