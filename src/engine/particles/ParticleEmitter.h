// Emits, moves and draws small sprites: sparks, smoke, confetti, and the bullets of particle guns. Lengths follow the
// object's scale, so below a canvas they are canvas units. Its chance is its own and leaves the game's generator alone.
// See docs/authoring.md for the fields.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/core/Random.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Tags.h"

// One number, or [min, max] to draw from.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Middle() const { return (min + max) / 2; }

    float min, max;
};

template <>
struct Reader<FloatRange> {
    static void Read(const DataNode& node, FloatRange& range);
};

struct Particle {
    Vec3 position;  // In the world, or in the emitter's space if that has `localSpace`.
    Vec3 velocity;
    float remainingLifetime;  // Set it to 0 to end the particle.
    float lifetime;
    float size;  // Its width; the height follows the sprite.
    float angle, spin;
    Color color;
    std::uint32_t spriteChoice;
    std::uint32_t seed;  // Tells it from the emitter's other particles.
};

class ParticleEmitter : public Renderable {
    COMPONENT(ParticleEmitter, Renderable)

public:
    enum class Form { point, ball, ring, box };
    BOOST_DESCRIBE_NESTED_ENUM(Form, point, ball, ring, box)
    // Keeps starts and directions to the local X-Y (upright) or X-Z (ground) plane.
    enum class Plane { any, upright, ground };
    BOOST_DESCRIBE_NESTED_ENUM(Plane, any, upright, ground)
    enum class Facing { camera, velocity, ground };
    BOOST_DESCRIBE_NESTED_ENUM(Facing, camera, velocity, ground)

    struct Burst {
        float time = 0;
        int count = 0;
        BOOST_DESCRIBE_CLASS(Burst, (), (time, count), (), ())
    };

    // These three reach the emitters on descendants too. Play starts over, except a running loop; Stop lets the
    // particles fly on.
    void Play();
    void Stop();
    void Clear();
    // At once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return isPlaying; }
    // Valid until the next frame or the next Emit.
    std::span<Particle> Particles() { return particles; }
    Vec3 WorldPositionOf(const Particle& particle) const;
    void SetSprite(Sprite sprite) { sprites = {std::move(sprite)}; }

    void Draw(DrawList& list, const ViewPoint& view) override;
    void CollectSprites(std::vector<Sprite>& collected) const override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    // When
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    float rate = 0;  // Particles a second.
    int burst = 0;   // Particles at the start of each run.
    std::vector<Burst> bursts;
    float prewarm = 0;  // Seconds that have already passed when it starts.
    int maxParticles = 500;
    bool realTime = false;

    // Where
    Form form = Form::point;
    float radius = 0.5f;
    Vec3 box{1};
    Plane plane = Plane::any;
    Vec3 direction{0};  // Zero is outwards.
    float spread = 0;   // Degrees to either side of the direction.
    bool localSpace = false;

    // Each particle
    FloatRange lifetime = 1, speed = 0, size = 1, angle = 0, spin = 0;
    Vec3 acceleration{0};  // Along the world's axes.
    float drag = 0;
    FloatCurve sizeOverLife, alphaOverLife;
    ColorCurve colorOverLife;

    // Look
    std::vector<Sprite> sprites;  // One of them at random.
    std::vector<Color> colors;    // Likewise.
    Color color;                  // Tints them all.
    Facing facing = Facing::camera;
    float stretch = 0;  // With `facing: velocity`, the seconds of travel added to a particle's length.
    bool additive = false;

    // A particle that meets a shape with one of these tags ends there, and the components on that shape's object and
    // its ancestors get OnParticleContact.
    TagList hits;

private:
    struct Frame;

    void OnLateUpdate() override;
    Frame CurrentFrame() const;
    void Begin();
    void Simulate(float seconds);
    void MoveParticles(float seconds, const Frame& frame);
    void EmitDue(float seconds, const Frame& frame);
    void Spawn(const Frame& frame, float age);
    Vec3 RandomDirection();
    Vec3 RandomStart();
    Vec3 RandomHeading(Vec3 start);
    void ReportHits(float seconds);

    std::vector<Particle> particles;
    RandomStream random;
    std::uint32_t spawnCount = 0;
    float runTime = 0;
    float owed = 0;  // The fraction of a particle that the rate has built up.
    bool isPlaying = false;
    bool needsPrewarm = false;
};
