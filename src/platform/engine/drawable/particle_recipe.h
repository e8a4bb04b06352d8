#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/base/geometry.h"
#include "platform/engine/render/texture.h"

namespace engine {

class Plist;

/// A value that differs from particle to particle, by up to `variance` either way.
struct Varying {
  float mean = 0;
  float variance = 0;

  float pick() const;
};

/// What a particle file says. Angles are in degrees and times in seconds.
struct ParticleRecipe {
  static ParticleRecipe read(const Plist& file);

  int maxParticles = 0;
  /// Negative for an effect that goes on until it is stopped.
  float duration = 0;
  bool additive = false;
  Point position;

  Varying life, angle, spreadX, spreadY;
  /// A negative end size means the start size.
  Varying startSize, endSize, startSpin, endSpin;
  /// Red, green, blue and alpha, from 0 to 1.
  std::array<Varying, 4> startColor, endColor;

  /// Whether particles circle the source instead of flying from it.
  bool orbits = false;
  Point gravity;
  Varying speed, radialAcceleration, tangentialAcceleration;
  /// A negative end radius means the start radius.
  Varying startRadius, endRadius, turnRate;
};

/// The picture that the particle file at `path` names beside itself, or else the one embedded in it. Null, and
/// reported, without either.
TexturePtr loadParticleTexture(const Plist& file, std::string_view path);
/// The picture file beside the effect's own that it names.
std::string particleTextureBeside(const Plist& file, std::string_view path);

}  // namespace engine
