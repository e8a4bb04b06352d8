/*
 * Steps an emitter once a frame and draws its particles as textured quads. One property list gives
 * both the recipe that the emitter follows and the texture. The frame callback tells the emitter
 * where the source stands, and `draw` works that place out again, so each particle can be shifted
 * by how far the source has moved since its birth.
 */
#include "platform/engine/drawable/particles.h"

#include <cmath>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/drawable/particle_emitter.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/resource/plist.h"

namespace engine {
namespace {

Tint tintOf(const Particle& particle, bool additive) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
  const auto channel = [&](std::size_t index) {
    return static_cast<std::uint8_t>(particle.at(particle.color[index]) * 255 + 0.5f);
  };
  Tint tint = Tint::of({channel(0), channel(1), channel(2)}, channel(3));
  if (additive) tint.a = 0;
  return tint;
}

}  // namespace

Owned<Particles> Particles::create(std::string_view path) {
  const std::shared_ptr<const Plist> file = cachedPlist(path);
  if (!*file) reportMissing("particle effect", path);
  // A missing file is still read as a recipe, so that the node has an emitter to ask; its null
  // texture makes `draw` return at once.
  return make<Particles>(std::make_unique<ParticleEmitter>(ParticleRecipe::read(*file)),
                         *file ? loadParticleTexture(*file, path) : nullptr);
}

std::string Particles::pictureFile(std::string_view path) {
  const std::shared_ptr<const Plist> file = cachedPlist(path);
  if (!*file || !(*file)["textureImageData"].text().empty()) return {};
  return particleTextureBeside(*file, path);
}

Particles::Particles(std::unique_ptr<ParticleEmitter> emitter, TexturePtr texture)
    : emitter_(std::move(emitter)), texture_(std::move(texture)) {
  setPosition(emitter_->recipe().position);
  everyFrame("particles", [this](float seconds) { step(seconds); });
}

Particles::~Particles() = default;

void Particles::stop() { emitter_->stop(); }
void Particles::restart() { emitter_->restart(); }
bool Particles::emitting() const { return emitter_->emitting(); }
int Particles::particleCount() const { return static_cast<int>(emitter_->particles().size()); }

// With the node at (120, 50) in the world and its parent at (100, 50), this gives (120, 50) for
// `world` and (20, 0) for `parent`. For `effect` it stays at zero, so the source's own movement
// never shows as an offset. Without a parent, `parent` counts as `world`.
Point Particles::sourcePlace() const {
  if (attachment_ == Attachment::effect) return {};
  return attachment_ == Attachment::parent && parent() ? toWorld({}) - parent()->toWorld({}) : toWorld({});
}

void Particles::step(float seconds) {
  // Taken before the emitter steps, so that the step in which the last particle dies still counts
  // as busy and lets the node be removed.
  const bool wasBusy = emitting() || particleCount() > 0;
  emitter_->step(seconds, sourcePlace());
  // An effect that was stopped before it began is waiting for `restart`, unless it has nothing to emit at all.
  const bool waiting = !wasBusy && emitter_->recipe().maxParticles > 0;
  if (removeWhenDone_ && !waiting && !emitting() && particleCount() == 0) removeFromParent();
}

void Particles::draw(Renderer& renderer, const Affine& world) {
  if (!texture_) return;
  const Point source = sourcePlace();
  for (const Particle& particle : emitter_->particles()) {
    const float side = particle.at(particle.size);
    // Turns the unit square by the spin and scales it in one matrix: at size 20 and spin 0 it
    // reaches 10 to either side of the particle's position.
    const float cosine = std::cos(particle.at(particle.spin)) * side;
    const float sine = std::sin(particle.at(particle.spin)) * side;
    Affine placed = world * Affine{cosine, -sine, sine, cosine, particle.position.x, particle.position.y};
    // Added after the multiplication, so the node's own rotation and scale don't touch it. A
    // particle born with the source at x 100 is moved by -30 once the source is at 130, which
    // holds it in place.
    placed.tx += particle.birthplace.x - source.x;
    placed.ty += particle.birthplace.y - source.y;
    renderer.draw(*texture_,
                  makeQuad(placed, {{-0.5f, -0.5f}, {1, 1}}, {}, tintOf(particle, emitter_->recipe().additive)));
  }
}

}  // namespace engine
