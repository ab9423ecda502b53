/*
 * Each component sets its renderer once, in a start or wake hook.
 */
#include "gameplay/world/motion/LookChangers.h"

#include "core/helpers/List_Extension.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ReplaceShader, FIELDS(m_shader, m_renderer));
REGISTER_COMPONENT(ParticleMaterialChanger, FIELDS(randomTextures, particleRender));

// Writes the flag either way, so blended also turns an additive renderer back.
void ReplaceShader::OnStart() { m_renderer->additive = m_shader == Shader::additive; }

void ParticleMaterialChanger::OnWake() {
    // An empty list leaves the emitter's sprite alone.
    if (!randomTextures.empty()) particleRender->SetSprite(List_Extension::GetRandom(randomTextures));
}
