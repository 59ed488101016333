/*
 * Turns a particle property list into EmitterSettings. EmitterSettings::read looks the values up
 * by key, with small helpers that build related keys from a common stem, and gives a result only
 * if the file parses and a picture is found. The emission rate comes last, since steadyRate needs
 * the total and the life already read.
 */
#include "runtime/particles/EmitterSettings.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Plist.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"

namespace rt {
namespace {

constexpr int additiveDestination = 1;

// "angle" reads the keys "angle" and "angleVariance".
Varied<float> readVaried(const Plist& file, const std::string& key) {
    return {file[key].number(), file[key + "Variance"].number()};
}

// The suffix is lowercase: "gravity" reads "gravityx" and "gravityy".
Vec2 readVector(const Plist& file, const std::string& key) {
    return {file[key + "x"].number(), file[key + "y"].number()};
}

ParticleColor readColor(const Plist& file, const std::string& key) {
    return {file[key + "Red"].number(), file[key + "Green"].number(), file[key + "Blue"].number(),
            file[key + "Alpha"].number()};
}

SpriteFrame* findPicture(const std::string& name, const std::string& plist) {
    // A cached frame of that name wins over a file beside the property list, and the bare name is
    // the last resort.
    if (SpriteFrame* frame = FrameCache::shared().find(name)) return frame;
    const std::string beside = files::folderOf(plist) + name;
    return FrameCache::wholeFile(files::exists(beside) ? beside : name);
}

} // namespace

std::optional<EmitterSettings> EmitterSettings::read(const std::string& plist) {
    const auto parsed = Plist::read(plist);
    if (!parsed) return std::nullopt;
    const Plist& file = *parsed;
    const std::string& pictureName = file["textureFileName"].text();

    // The centre of `position` is fixed at zero, so particles scatter around the emitter itself.
    // The radial and tangential variances are read by hand because their keys shorten
    // "Acceleration" to "Accel", which readVaried would not find.
    EmitterSettings settings{
        .total = file["maxParticles"].integer(),
        .duration = file["duration"].number(),
        .life = readVaried(file, "particleLifespan"),
        .position = {{0, 0}, readVector(file, "sourcePositionVariance")},
        .angle = readVaried(file, "angle"),
        .speed = readVaried(file, "speed"),
        .gravity = readVector(file, "gravity"),
        .radialAcceleration = {file["radialAcceleration"].number(), file["radialAccelVariance"].number()},
        .tangentialAcceleration = {file["tangentialAcceleration"].number(),
                                   file["tangentialAccelVariance"].number()},
        .startSize = readVaried(file, "startParticleSize"),
        .endSize = readVaried(file, "finishParticleSize"),
        .startSpin = readVaried(file, "rotationStart"),
        .endSpin = readVaried(file, "rotationEnd"),
        .startColor = {readColor(file, "startColor"), readColor(file, "startColorVariance")},
        .endColor = {readColor(file, "finishColor"), readColor(file, "finishColorVariance")},
        .picture = pictureName.empty() ? nullptr : findPicture(pictureName, plist),
        .blend =
            file["blendFuncDestination"].integer() == additiveDestination ? Blend::Additive : Blend::Normal,
    };
    if (!settings.picture) {
        logFault("No picture for the particles of %s", plist.c_str());
        return std::nullopt;
    }
    settings.emissionRate = file["emissionRate"].number(settings.steadyRate());
    return settings;
}

float EmitterSettings::steadyRate() const {
    constexpr float shortestLife = 0.01f;
    // 500 particles with a life of 2 seconds need 250 a second. The lower bound avoids a division
    // by zero: a life of 0 gives 50,000 a second.
    return total / std::max(life.base, shortestLife);
}

} // namespace rt
