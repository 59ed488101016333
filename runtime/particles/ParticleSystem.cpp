/*
 * Simulates and draws the particles of one emitter. update ages them, drops the expired and emits
 * new ones, but moves none; draw first brings each particle's motion up to its age, so a system
 * that is not drawn spends nothing on motion. Positions are relative to a particle's birthplace,
 * and the position type decides in which space birthplaces are recorded and how they map to the
 * world.
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

/// Whatever a file asks for.
constexpr int mostParticles = 10'000;

Vec2 directionOf(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Anticlockwise with y up: (1, 0) becomes (0, 1).
Vec2 quarterTurn(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Expects 0 to 1, which the clamping in pickColor ensures for colours; 0.5 gives 128.
std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(fraction * 255));
}

/// Different for each system, and the same in each run.
std::uint32_t nextSeed() {
    constexpr std::uint32_t goldenRatio = 0x9e3779b9;
    static std::uint32_t seed = 0;
    // The generator in pick would stay at zero for ever if it started there, so the lowest bit is
    // set.
    return (seed += goldenRatio) | 1;
}

} // namespace

ParticleSystem::ParticleSystem(EmitterSettings settings)
    : settings_(std::move(settings)), randomState_(nextSeed()) {
    // After whatever moves the emitter in the same frame.
    startUpdates(1);
}

ParticleSystem* ParticleSystem::fromFile(const std::string& plist) {
    // An unreadable file gives a system that stops emitting at its first update and, having no
    // picture, draws nothing.
    return make<ParticleSystem>(EmitterSettings::read(plist).value_or(EmitterSettings{.duration = 0}));
}

void ParticleSystem::setTotalParticles(int total) {
    const int before = std::exchange(settings_.total, total);
    // Scaling keeps a rate that differs from the steady one in proportion: 50 a second for 100
    // particles becomes 100 for 200. From zero there is no proportion to keep.
    settings_.emissionRate = before > 0 ? settings_.emissionRate * total / before : settings_.steadyRate();
}

void ParticleSystem::setTexture(Texture* texture) {
    settings_.picture = texture ? make<SpriteFrame>(texture) : nullptr;
}

void ParticleSystem::restart() {
    // The random state is left alone, so a restarted effect does not repeat its last run exactly.
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) particle.age += dt;
    // Expired particles go before emit runs, which counts the survivors to find its room. Those
    // born in this update are not aged by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(dt);
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) remove();
}

void ParticleSystem::emit(float dt) {
    // A long frame must not make more of a short burst.
    if (settings_.duration >= 0 && elapsed_ + dt >= settings_.duration) {
        // With 0.1 seconds left, a frame of 0.5 emits for 0.1 only: 10 particles at 100 a second,
        // not 50.
        dt = std::max(0.f, settings_.duration - elapsed_);
        emitting_ = false;
    }
    elapsed_ += dt;

    const float room = static_cast<float>(std::clamp(settings_.total, 0, mostParticles) - particleCount());
    // Fractions carry over: 30 a second at 60 frames a second owes half a particle per frame, so
    // one is born every second frame. The cap forgets births there was no room for, instead of
    // saving them for a burst.
    owed_ = std::min(owed_ + settings_.emissionRate * dt, room);
    // No later frame will collect the fraction, so 9.98 owed makes ten particles, not nine.
    if (!emitting_) owed_ = std::round(owed_);
    if (owed_ < 1) return;
    const Vec2 birthplace = emitterPlace();
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle(birthplace));
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const auto& [centre, spread] = settings_.position;
    const Vec2 heading = directionOf(pick(settings_.angle));
    // Braced initializers run in written order, so reordering the fields changes which random
    // numbers each one gets.
    Particle particle{
        .life = pick(settings_.life),
        .birthplace = birthplace,
        .position = {pick({centre.x, spread.x}), pick({centre.y, spread.y})},
        .velocity = heading * pick(settings_.speed),
        .radialAcceleration = pick(settings_.radialAcceleration),
        .tangentialAcceleration = pick(settings_.tangentialAcceleration),
        .startSize = std::max(0.f, pick(settings_.startSize)),
        .endSize = std::max(0.f, pick(settings_.endSize)),
        .startSpin = pick(settings_.startSpin),
        .endSpin = pick(settings_.endSpin),
        .startColor = pickColor(settings_.startColor),
        .endColor = pickColor(settings_.endColor),
    };
    // Tests the setting, not the picked size, which has already been clamped to zero or more.
    if (settings_.endSize.base == EmitterSettings::sameAsStart) particle.endSize = particle.startSize;
    return particle;
}

float ParticleSystem::pick(Varied<float> range) {
    if (range.variance == 0) return range.base;
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The state scaled by 2^-31 runs from 0 to 2, less 1 from -1 to 1. For base 10 and variance 4,
    // a state of 0x40000000 gives 10 + 4 * -0.5 = 8.
    return range.base + range.variance * (static_cast<float>(randomState_) * 0x1p-31f - 1);
}

ParticleColor ParticleSystem::pickColor(const Varied<ParticleColor>& range) {
    ParticleColor color;
    for (int i = 0; i < color.length(); ++i)
        color[i] = std::clamp(pick({range.base[i], range.variance[i]}), 0.f, 1.f);
    return color;
}

void ParticleSystem::catchUp(Particle& particle) const {
    constexpr float longestStep = 1.f / 30;
    const float behind = particle.age - std::exchange(particle.movedUntil, particle.age);
    // The outward direction changes along the way, so the time is cut into equal steps of at most
    // 1/30 second: 0.05 makes two of 0.025. With nothing to catch up there are no steps and no
    // division.
    const int steps = static_cast<int>(std::ceil(behind / longestStep));
    for (int step = 0; step < steps; ++step) {
        const float dt = behind / steps;
        const float radius = length(particle.position);
        // At the birthplace itself no direction is outward; zero leaves gravity alone to act.
        const Vec2 outward = radius > 0 ? particle.position / radius : Vec2{0, 0};
        const Vec2 acceleration = settings_.gravity + outward * particle.radialAcceleration +
                                  quarterTurn(outward) * particle.tangentialAcceleration;
        // Uses the velocity from the start of the step, so it must come before the velocity is
        // updated.
        particle.position += (particle.velocity + acceleration * (dt / 2)) * dt;
        particle.velocity += acceleration * dt;
    }
}

Vec2 ParticleSystem::emitterPlace() const {
    return positionType_ == PositionType::Free ? worldPosition() : position();
}

Transform ParticleSystem::birthplaceToWorld(const Transform& toWorld) const {
    switch (positionType_) {
    case PositionType::Free: return {.origin = toWorld.origin - worldPosition()};
    // Undoing the node's own transform leaves its parent's, the space in which emitterPlace
    // recorded the birthplace.
    case PositionType::Relative: return toWorld * toParent().inverse();
    case PositionType::Grouped: break;
    }
    // Zero axes send every birthplace to the emitter's present origin, so grouped particles travel
    // with it.
    return {{0, 0}, {0, 0}, toWorld.origin};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!settings_.picture) return;
    const Transform placeBirth = birthplaceToWorld(toWorld);
    const float opacity = shownOpacity() / 255.f;
    for (Particle& particle : particles_) {
        // Variance can make a life zero or negative, and such a particle exists until the next
        // update; `progress` divides by it.
        if (particle.life <= 0) continue;
        catchUp(particle);
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        // Spin is clockwise but directionOf turns anticlockwise, hence the minus.
        const Vec2 axis = directionOf(-std::lerp(particle.startSpin, particle.endSpin, progress));
        const ParticleColor color =
            particle.startColor + (particle.endColor - particle.startColor) * progress;

        // The emitter's present axes apply to old particles too; only the origin depends on where
        // each was born.
        const Transform emitter{toWorld.xAxis, toWorld.yAxis, placeBirth(particle.birthplace)};
        const Paint paint{{toByte(color.r), toByte(color.g), toByte(color.b)},
                          toByte(color.a * opacity),
                          settings_.blend,
                          program()};
        renderer.drawFrame(*settings_.picture, {-size / 2, -size / 2, size, size},
                           emitter * Transform{axis, quarterTurn(axis), particle.position}, paint);
    }
}

} // namespace rt
