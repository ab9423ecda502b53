/*
 * Simulates an effect once per late update: live particles age and move, then new ones are born,
 * and last those that meet a tagged shape end and are reported. Playing and stopping only set
 * state for the next late update, while Emit spawns at once. Starts and headings are rolled in the
 * emitter's own axes. Spawn turns them into world values for good or, with localSpace, leaves the
 * conversion to Draw and ReportHits, so changes to position, velocity or size must respect that
 * split.
 */
#include "engine/particles/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(ParticleEmitter,
                   FIELDS(playOnEnable, loop, duration, rate, burst, bursts, prewarm, maxParticles, realTime, form,
                          radius, box, plane, direction, spread, localSpace),
                   FIELDS(lifetime, speed, size, angle, spin, acceleration, drag, sizeOverLife, alphaOverLife,
                          colorOverLife),
                   FIELDS(sprites, colors, color, facing, stretch, additive, hits), ACTIONS(Play, Stop, Emit));

// How the emitter stands in the world.
struct ParticleEmitter::Frame {
    Vec3 ToWorld(Vec3 point) const { return origin + rotation * (point * scale); }

    Vec3 origin;
    Quat rotation;
    float scale;
};

namespace {

// Seconds per prewarm step. The simulated time rounds up to whole steps: a prewarm of 0.12 runs
// three, 0.15 seconds in all.
constexpr float kPrewarmStep = 0.05f;

RandomStream seeds;

float Roll(RandomStream& random, FloatRange range) { return random.Range(range.min, range.max); }

template <class Operation>
void ForEachEmitter(const SceneObject& object, Operation operation) {
    for (const Handle<ParticleEmitter>& emitter : object.GetAllInChildren<ParticleEmitter>()) operation(*emitter);
}

// A callee may destroy or switch off things on the way, so the handles are tested again before
// each call and the component count is read anew. Nobody further up is told once the shape stops
// running.
void TellUpwards(Handle<Shape> shape, ParticleEmitter& emitter, Vec3 point) {
    for (Handle<SceneObject> object = &shape->Object(); object; object = object ? object->Parent() : nullptr) {
        for (int i = 0; object && i < object->ComponentCount(); ++i) {
            if (!shape || !shape->IsRunning()) return;
            World::Call(object->ComponentAt(i), &Component::OnParticleContact, emitter, point);
        }
    }
}

}  // namespace

void Reader<FloatRange>::Read(const DataNode& node, FloatRange& range) {
    const Vec2 ends = node.As<Vec2>();
    range = {ends.x, ends.y};
}

void ParticleEmitter::Validate() const {
    // With a duration of 0 a looping emitter would never use up the frame's time in EmitDue.
    if (duration <= 0) throw std::invalid_argument("the duration must be above 0");
    if (lifetime.min <= 0) throw std::invalid_argument("the lifetime must be above 0");
}

void ParticleEmitter::OnWake() { random = RandomStream(seeds.Next()); }

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    isPlaying = false;
    particles.clear();
}

void ParticleEmitter::Play() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.isPlaying = false; });
}

void ParticleEmitter::Clear() {
    ForEachEmitter(Object(), [](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

// Nothing is emitted until the late update, by when a freshly spawned effect has been put in its place.
void ParticleEmitter::Begin() {
    // A loop already under way keeps its clock, whereas a one-shot restarts from 0. Particles in
    // flight stay in both cases.
    if (std::exchange(isPlaying, true) && loop) return;
    runTime = owed = 0;
    needsPrewarm = prewarm > 0;
}

void ParticleEmitter::Emit(int count) {
    const Frame frame = CurrentFrame();
    for (int i = 0; i < count; ++i) Spawn(frame, 0);
}

ParticleEmitter::Frame ParticleEmitter::CurrentFrame() const {
    return {Position(), Object().Rotation(), std::abs(Object().WorldScale().x)};
}

Vec3 ParticleEmitter::WorldPositionOf(const Particle& particle) const {
    return localSpace ? CurrentFrame().ToWorld(particle.position) : particle.position;
}

void ParticleEmitter::OnLateUpdate() {
    if (!isPlaying && particles.empty()) return;
    // This comes before the check for elapsed time, so an effect started while time stands still
    // is filled too. Prewarming reports no hits.
    if (std::exchange(needsPrewarm, false)) {
        for (float time = 0; time < prewarm; time += kPrewarmStep) Simulate(kPrewarmStep);
    }
    const float seconds = realTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0) return;
    Simulate(seconds);
    if (!hits.empty()) ReportHits(seconds);
}

void ParticleEmitter::Simulate(float seconds) {
    const Frame frame = CurrentFrame();
    // Moving comes first because the newborns of a steady stream already get their share of this
    // step from their age.
    MoveParticles(seconds, frame);
    if (isPlaying) EmitDue(seconds, frame);
}

void ParticleEmitter::MoveParticles(float seconds, const Frame& frame) {
    // Acceleration is given along the world's axes. Local particles need it turned into the
    // emitter's axes and get the scale when drawn; world particles had their velocity scaled at
    // birth, so their gain is scaled here.
    const Vec3 gain = (localSpace ? glm::inverse(frame.rotation) * acceleration : acceleration * frame.scale) * seconds;
    // The decay does not depend on the frame rate: with a drag of 2, one step of 0.1 seconds keeps
    // 0.82 of the velocity, as do two of 0.05.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + gain) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

// The rate is settled before the loop moves the clock, since a one-shot earns particles only up to
// its duration. At a rate of 10, a frame of 0.25 seconds owes 2.5: two are born with ages 0.15 and
// 0.05, and 0.5 carries over.
void ParticleEmitter::EmitDue(float seconds, const Frame& frame) {
    // Each is born already as far along as its moment within the frame makes it, so that a stream is evenly spaced.
    owed += std::max(rate, 0.0f) * (loop ? seconds : std::min(seconds, duration - runTime));
    while (owed >= 1) Spawn(frame, --owed / rate);

    // Each pass runs to the end of the frame or of the run, and the rest goes to the next run.
    // With a duration of 1, a clock at 0.9 and a frame of 0.25, a loop starts again with 0.15
    // left.
    for (float left = seconds; left > 0 && isPlaying;) {
        const float from = runTime;
        runTime += left;
        left = runTime - duration;
        if (from == 0) Emit(burst);
        for (const Burst& due : bursts) {
            // Closed at the start and open at the end, so a burst on the border between two frames
            // fires once.
            if (from <= due.time && due.time < runTime) Emit(due.count);
        }
        if (left >= 0) {
            runTime = 0;
            isPlaying = loop;
        }
    }
}

Vec3 ParticleEmitter::RandomDirection() {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec2 around{std::cos(turn), std::sin(turn)};
    if (plane == Plane::upright) return {around, 0};
    if (plane == Plane::ground) return {around.x, 0, around.y};
    const float z = random.Range(-1.0f, 1.0f);
    return {around * std::sqrt(1 - z * z), z};
}

Vec3 ParticleEmitter::RandomStart() {
    if (form == Form::point) return Vec3(0);
    if (form == Form::box) return box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    // The square root spreads starts evenly over a disc in the flat planes: a roll of 0.25 gives
    // half the radius, which encloses a quarter of the area.
    const float reach = form == Form::ring ? radius : radius * std::sqrt(random.Value());
    return RandomDirection() * reach;
}

Vec3 ParticleEmitter::RandomHeading(Vec3 start) {
    const Vec3 aim = Normalized(direction == Vec3(0) ? start : direction);
    if (aim == Vec3(0)) return RandomDirection();
    if (spread == 0) return aim;
    // The part of a random direction that is square to the aim, so that the blend below keeps unit
    // length.
    const Vec3 sideways = Normalized(glm::cross(aim, glm::cross(RandomDirection(), aim)));
    const float stray = glm::radians(spread) * random.Value();
    return aim * std::cos(stray) + sideways * std::sin(stray);
}

void ParticleEmitter::Spawn(const Frame& frame, float age) {
    if (std::ssize(particles) >= maxParticles) return;
    Particle particle;
    particle.position = RandomStart();
    particle.velocity = RandomHeading(particle.position);
    particle.velocity *= Roll(random, speed);
    particle.position += particle.velocity * age;
    particle.lifetime = Roll(random, lifetime);
    // An age beyond the lifetime gives a particle that is dead at birth: Draw skips it and the
    // next move erases it.
    particle.remainingLifetime = particle.lifetime - age;
    particle.size = Roll(random, size);
    particle.angle = Roll(random, angle);
    particle.spin = Roll(random, spin);
    particle.color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))];
    particle.spriteChoice = static_cast<std::uint32_t>(random.Next());
    particle.seed = ++spawnCount;
    if (!localSpace) {
        particle.position = frame.ToWorld(particle.position);
        particle.velocity = frame.rotation * particle.velocity * frame.scale;
        particle.size *= frame.scale;
    }
    particles.push_back(particle);
}

// By index, because a callee may emit, clear or switch this emitter off.
void ParticleEmitter::ReportHits(float seconds) {
    const Frame space = localSpace ? CurrentFrame() : Frame{Vec3(0), kNoRotation, 1};
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        // A newborn has flown only for its own age: born 0.04 seconds before the end of a frame,
        // it is tested over 0.04 seconds of travel.
        const float flown = std::min(seconds, particle.lifetime - particle.remainingLifetime);
        const Volume volume = Volume::Sphere(space.ToWorld(particle.position), particle.size * space.scale / 2);
        const ShapeHit hit =
            Contacts::FirstHit(volume, space.rotation * particle.velocity * (flown * space.scale), hits);
        if (!hit.shape) continue;
        // Ended before anyone is told, because a callee that emits may reallocate the particles
        // and leave this reference dangling.
        particle.remainingLifetime = 0;
        TellUpwards(hit.shape, *this, hit.point);
    }
}

void ParticleEmitter::CollectSprites(std::vector<Sprite>& collected) const {
    collected.insert(collected.end(), sprites.begin(), sprites.end());
}

void ParticleEmitter::Draw(DrawList& list, const ViewPoint& view) {
    static const Sprite kPlain;
    const Frame space = localSpace ? CurrentFrame() : Frame{Vec3(0), kNoRotation, 1};
    const Vec3 planeRight = facing == Facing::ground ? kRight : view.right;
    const Vec3 planeUp = facing == Facing::ground ? kForward : view.up;
    for (const Particle& particle : particles) {
        if (particle.remainingLifetime <= 0) continue;
        const float life = 1 - particle.remainingLifetime / particle.lifetime;
        const Sprite& sprite = sprites.empty() ? kPlain : sprites[particle.spriteChoice % sprites.size()];
        const float width = particle.size * sizeOverLife.At(life) * space.scale;
        float height = sprite ? width * sprite.Size().y / sprite.Size().x : width;

        // The sprite's up direction within the plane.
        Vec2 heading{-std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};
        if (facing == Facing::velocity) {
            const Vec3 velocity = space.rotation * particle.velocity * space.scale;
            // Only motion across the view counts, so a particle flying straight at the camera
            // keeps the heading from its angle and is not stretched.
            const Vec2 seen{glm::dot(velocity, planeRight), glm::dot(velocity, planeUp)};
            if (const float pace = glm::length(seen); pace > 0) {
                heading = seen / pace;
                height += pace * stretch;
            }
        }
        const Vec3 center = space.ToWorld(particle.position);
        const Vec3 up = (planeRight * heading.x + planeUp * heading.y) * (height / 2);
        const Vec3 right = (planeRight * heading.y - planeUp * heading.x) * (width / 2);
        Color tint = color * particle.color * colorOverLife.At(life);
        tint.a *= alphaOverLife.At(life);
        list.Quad(sprite, {center - right - up, center + right - up, center + right + up, center - right + up},
                  {.color = tint, .additive = additive});
    }
}
