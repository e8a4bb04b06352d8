/*
 * Carries one effect's particles through time. Each step first adds the births that are due, then
 * ages and moves the particles, newborn ones included, and last drops those whose age has reached
 * their life. Chance enters only at birth: from then on a particle follows from its own fields,
 * the recipe and the time passed. Stopping ends the births alone, so living particles play out.
 */
#include "platform/engine/drawable/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

Point towards(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// For sizes and radii, which are never negative, and whose end may be "as at the start".
Particle::Ramp pickExtent(const Varying& start, const Varying& end) {
  const float first = std::max(start.pick(), 0.f);
  // The mean alone decides: an end of mean 2 that happens to pick -3 becomes 0 and does not copy
  // the start.
  return {first, end.mean < 0 ? first : std::max(end.pick(), 0.f)};
}

}  // namespace

void ParticleEmitter::restart() {
  particles_.clear();
  emitting_ = recipe_.maxParticles > 0;
  elapsed_ = 0;
  birthsDue_ = 0;
}

void ParticleEmitter::step(float seconds, Point source) {
  if (emitting_) emit(seconds, source);
  for (Particle& particle : particles_) move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

/// Births are paced so that the effect is full when its first particles die.
void ParticleEmitter::emit(float seconds, Point source) {
  const float capacity = static_cast<float>(recipe_.maxParticles);
  const float room = capacity - static_cast<float>(particles_.size());
  const float births = recipe_.life.mean > 0 ? capacity * seconds / recipe_.life.mean : room;
  // The fraction left over waits for the next step. With 100 particles and a mean life of 2
  // seconds, a step of 1/60 second adds 0.83, so the second step makes one birth and keeps 0.67.
  // The cap at the free room stops a full effect from saving up births.
  birthsDue_ = std::min(birthsDue_ + births, room);
  for (; birthsDue_ >= 1; --birthsDue_) particles_.push_back(makeParticle(source));

  elapsed_ += seconds;
  // A negative duration never runs out.
  if (recipe_.duration >= 0 && elapsed_ > recipe_.duration) stop();
}

Particle ParticleEmitter::makeParticle(Point source) const {
  Particle particle{.life = recipe_.life.pick(),
                    .birthplace = source,
                    .position = {recipe_.spreadX.pick(), recipe_.spreadY.pick()},
                    .size = pickExtent(recipe_.startSize, recipe_.endSize),
                    .spin = {recipe_.startSpin.pick() * radiansPerDegree, recipe_.endSpin.pick() * radiansPerDegree},
                    .angle = recipe_.angle.pick() * radiansPerDegree};
  for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
    particle.color[channel] = {std::clamp(recipe_.startColor[channel].pick(), 0.f, 1.f),
                               std::clamp(recipe_.endColor[channel].pick(), 0.f, 1.f)};
  }
  if (recipe_.orbits) {
    particle.turnRate = recipe_.turnRate.pick() * radiansPerDegree;
    particle.radius = pickExtent(recipe_.startRadius, recipe_.endRadius);
  } else {
    particle.velocity = towards(particle.angle) * recipe_.speed.pick();
    particle.radialAcceleration = recipe_.radialAcceleration.pick();
    particle.tangentialAcceleration = recipe_.tangentialAcceleration.pick();
  }
  return particle;
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  // Leaving here also keeps `at` from dividing by a life of 0.
  if (particle.age >= particle.life) return;
  if (recipe_.orbits) {
    particle.angle += particle.turnRate * seconds;
    particle.position = -towards(particle.angle) * particle.at(particle.radius);
    return;
  }
  const float distance = particle.position.length();
  // At the source itself there is no outward direction, so only gravity acts there.
  const Point outward = distance > 0 ? particle.position * (1 / distance) : Point();
  const Point sideways{-outward.y, outward.x};
  const Point acceleration =
      recipe_.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration;
  particle.velocity += acceleration * seconds;
  particle.position += particle.velocity * seconds;
}

}  // namespace engine
