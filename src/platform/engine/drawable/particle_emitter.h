#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/engine/drawable/particle_recipe.h"

namespace engine {

struct Particle {
  /// A value that moves evenly from birth to death.
  struct Ramp {
    float start = 0;
    float end = 0;
  };

  float at(Ramp ramp) const { return ramp.start + (ramp.end - ramp.start) * age / life; }

  float age = 0;
  float life = 0;
  /// Where the source stood in the world at the particle's birth.
  Point birthplace;
  /// From the source, in the effect's own space.
  Point position;
  Ramp size, spin;
  std::array<Ramp, 4> color;

  // In flight
  Point velocity;
  float radialAcceleration = 0;
  float tangentialAcceleration = 0;

  // In orbit; radians
  float angle = 0;
  float turnRate = 0;
  Ramp radius;
};

/// The births, motion and deaths of one effect's particles.
class ParticleEmitter {
 public:
  explicit ParticleEmitter(const ParticleRecipe& recipe) : recipe_(recipe) { restart(); }

  const ParticleRecipe& recipe() const { return recipe_; }
  std::span<const Particle> particles() const { return particles_; }
  bool emitting() const { return emitting_; }

  void stop() { emitting_ = false; }
  void restart();
  /// `source` is where the effect stands in the world.
  void step(float seconds, Point source);

 private:
  void emit(float seconds, Point source);
  Particle makeParticle(Point source) const;
  void move(Particle& particle, float seconds) const;

  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float birthsDue_ = 0;
};

}  // namespace engine
