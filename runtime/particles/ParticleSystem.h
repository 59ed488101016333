#pragma once

#include "runtime/particles/EmitterSettings.h"
#include "runtime/scene/Node.h"

#include <cstdint>

namespace rt {

/// Emits particles from its origin, beginning as soon as it runs. It has random numbers of its own, so
/// effects never change the course of a game.
class ParticleSystem final : public Node {
public:
    /// What the particles that are under way move with.
    enum class PositionType {
        Free = 0,     ///< Nothing: they stay where they are in the world. The default.
        Relative = 1, ///< The emitter's parent.
        Grouped = 2   ///< The emitter.
    };

    explicit ParticleSystem(EmitterSettings settings = {});
    /// Never null: a file that cannot be read is logged and makes a system that is finished at once.
    static ParticleSystem* fromFile(const std::string& plist);

    /// May be changed at any time; particles that are under way keep their course.
    EmitterSettings& settings() { return settings_; }
    const EmitterSettings& settings() const { return settings_; }
    /// Changes the emission rate with it, so that the new number is reached.
    void setTotalParticles(int total);
    void setTexture(Texture* texture);

    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// Whether it leaves the tree once it has stopped and its last particle is gone.
    bool removesWhenFinished() const { return removesWhenFinished_; }
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    /// Emits no more; the particles live out their lives.
    void stop() { emitting_ = false; }
    /// Drops all particles and emits for the whole duration again.
    void restart();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void update(float dt) override;

private:
    struct Particle {
        float age = 0;
        float life = 0;
        float movedUntil = 0; ///< The age that `position` is true for; it catches up only when drawn.
        Vec2 birthplace;      ///< The emitter's place back then, in the space that the particle stays in.
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        ParticleColor startColor;
        ParticleColor endColor;
    };

    void draw(Renderer& renderer, const Transform& toWorld) override;
    void emit(float dt);
    Particle newParticle(Vec2 birthplace);
    void catchUp(Particle& particle) const;
    Vec2 emitterPlace() const;
    Transform birthplaceToWorld(const Transform& toWorld) const;
    float pick(Varied<float> range);
    ParticleColor pickColor(const Varied<ParticleColor>& range);

    EmitterSettings settings_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    std::uint32_t randomState_;
    float elapsed_ = 0;
    float owed_ = 0; ///< The fraction of a particle that is due but not born yet.
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace rt
