// Components that change, once, how one instance of a renderer is drawn.
#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ParticleEmitter;
class SpriteRenderer;

// Gives a sprite another of the renderer's ways of blending when it starts.
class ReplaceShader : public Component {
    COMPONENT(ReplaceShader, Component)

public:
    enum class Shader { blended, additive };
    BOOST_DESCRIBE_NESTED_ENUM(Shader, blended, additive)

    void OnStart() override;

private:
    Shader m_shader = Shader::blended;
    Handle<SpriteRenderer> m_renderer;
};

// Gives all of an emitter's particles one picture, drawn at random when it wakes.
class ParticleMaterialChanger : public Component {
    COMPONENT(ParticleMaterialChanger, Component)

public:
    void OnWake() override;

private:
    std::vector<Sprite> randomTextures;
    Handle<ParticleEmitter> particleRender;
};
