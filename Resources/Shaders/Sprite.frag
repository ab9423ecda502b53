#version 300 es
// Everything is premultiplied: a tint whose alpha is zero adds light instead of covering.
#ifdef SMOOTH_TINT
#define TINT
#else
#define TINT flat
#endif
precision highp float;

uniform highp sampler2D picture;

in vec2 texel;
TINT in vec4 tint;
flat in vec3 flash;

out vec4 color;

void main() {
    vec4 art = texture(picture, texel);
    color = art * tint + vec4(flash * art.a, 0.0);
}
