#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"

namespace engine {

class ParticleEmitter;

/// A particle effect from a property list. It emits from the moment that it is on stage. Particles stay where they
/// were born when the node is moved afterwards, unless they are attached to it.
class Particles : public Node {
 public:
  /// What the particles in flight move along with. The numbers are those of node scripts.
  enum class Attachment { world = 0, parent = 1, effect = 2 };

  /// Never null: a missing or damaged file is reported, and gives an effect that has already finished.
  static Owned<Particles> create(std::string_view path);
  /// The picture file that an effect of that file draws with, for a loader to read ahead; empty when its picture is
  /// inside the file or it has none.
  static std::string pictureFile(std::string_view path);

  Particles(std::unique_ptr<ParticleEmitter> emitter, TexturePtr texture);
  ~Particles() override;

  /// Emits no more; the particles in flight live out their time.
  void stop();
  /// Drops the particles in flight and emits from the beginning.
  void restart();
  bool emitting() const;
  int particleCount() const;

  /// Removes the node when its last particle has died and no more will come. One that is stopped before it has begun
  /// stays, to be restarted.
  void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }

  void setAttachment(Attachment attachment) { attachment_ = attachment; }

  void draw(Renderer& renderer, const Affine& world) override;

 private:
  void step(float seconds);
  /// Where the effect stands, measured from what its particles are attached to.
  Point sourcePlace() const;

  std::unique_ptr<ParticleEmitter> emitter_;
  TexturePtr texture_;
  Attachment attachment_ = Attachment::world;
  bool removeWhenDone_ = false;
};

}  // namespace engine
