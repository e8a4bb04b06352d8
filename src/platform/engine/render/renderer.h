#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/quad.h"
#include "platform/engine/render/texture.h"

namespace engine {

class Node;
class Pipeline;

/// Draws with OpenGL ES 2.0, in the context that is current on the main thread. Quads are collected, and consecutive
/// ones of the same texture and shading go out in one draw call.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws the director's scene into the bound framebuffer, which is of the director's frame size times `scale`. A
  /// picture whose file is still to be read leaves its place empty, and goes to the decoder threads.
  void drawFrame(float scale = 1);
  /// Draws the frame off screen and reads it back; at a `scale` below 1, with fewer pixels to draw and read. What is
  /// drawn off screen, here and in `capture`, is drawn whole: a picture whose file is still to be read is read then.
  Image captureFrame(float scale = 1);
  /// The same, of only the pixels inside `parts`, rectangles of whole pixels of that frame counted from its top left:
  /// only those are drawn, alike to the whole frame's there. The image is of the rectangle around them, and holds
  /// nothing meaningful between them.
  Image captureFrame(float scale, std::span<const Rect> parts);
  /// Draws a node and its children on a transparent ground that reaches from the origin of the node's parent space to
  /// `size`, and reads that back upright. Not for use while drawing.
  Image capture(Node& node, Size size);

  /// Readies what drawing the node and its children will take, whether it is shown yet or not, so that the frame that
  /// first shows them need not wait: pictures that await decoding go to the decoder threads, and the rest are painted
  /// and copied into the GL context until `seconds` have gone or the game's own work, the visit and the painting
  /// without the driver's calls, would pass `ownSeconds`, counted from the start of the frame that is being stepped if
  /// any; one at least when there are any and `seconds` is above 0.
  /// True once nothing is left, and at once while nothing is drawn, as before the first frame. Not for use while
  /// drawing.
  bool prepare(Node& node, double seconds, double ownSeconds);

  /// For `Node::draw` of a picture that is still on its way to a node: while `prepare` visits, it is not done.
  void awaitPicture();
  /// For `Node::draw`. The corners are in world space.
  void draw(const Texture& texture, const Quad& quad, Shading shading = Shading::tinted);
  void fill(const Affine& world, const Rect& area, Color4 color);

  /// Until the matching `popClip`, draws only inside this rectangle of the world, and inside the clips around it.
  void pushClip(const Rect& worldArea);
  void popClip();

  /// How many draw calls the last frame or capture took.
  int drawCalls() const { return drawCalls_; }

  /// Says that the context is gone with all that was in it. The next frame starts over in whichever one is current.
  void forgetContext();

 private:
  /// The framebuffer that captures draw in, with a stencil where the driver allows, kept while its size serves.
  struct CaptureTarget {
    unsigned framebuffer = 0, texture = 0, stencil = 0;
    int width = 0, height = 0;
    bool hasStencil = false;
  };

  template <class Paint>
  Image paintOffScreen(Size size, std::optional<Rect> part, Paint paint);
  const CaptureTarget& captureTarget(int width, int height);
  void begin(Size pixels, const Affine& worldToPixels, Color4 ground);
  void flush();
  void applyClip();
  unsigned upload(const Texture& texture);
  void prepareTexture(const Texture& texture);

  /// While `prepare` visits.
  struct Preparation {
    /// Where its own work is counted from: earlier by what the frame's own work had taken before it.
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point end;
    /// What the driver's calls had taken before it, and what the rest may take.
    std::chrono::steady_clock::duration driverBefore;
    std::chrono::steady_clock::duration ownWork;
    /// The first copy goes in even when it does not fit, so that each frame with time for copies gets on.
    bool mustFit = false;
    bool done = true;
    /// What goes to the decoder threads, all at once at the end.
    std::vector<const Texture*> undecoded;
  };

  std::unique_ptr<Pipeline> pipeline_;   // made by the first frame, when there is a context
  std::optional<CaptureTarget> target_;  // made by the first capture, and gone with the context
  std::shared_ptr<std::vector<unsigned>> retiredTextures_;
  TexturePtr white_;

  std::vector<Quad> batch_;
  unsigned batchTexture_ = 0;
  Shading batchShading_ = Shading::tinted;

  Affine worldToPixels_;
  std::vector<Rect> clips_;  // in pixels, each inside the one before
  /// While a part of the frame is captured: where drawing reaches, in pixels.
  std::optional<Rect> only_;
  /// Inside that, where drawing passes, when the framebuffer has a stencil.
  std::vector<Rect> masks_;
  int drawCalls_ = 0;
  std::optional<Preparation> preparing_;
  /// Painting a capture, which reads the pictures that are still to be read.
  bool offScreen_ = false;
  /// What copying a texture in takes, on average of late, and what painting one takes of the game's own work.
  double secondsPerByte_ = 1e-9;
  double paintSecondsPerByte_ = 1e-9;
};

Renderer& renderer();

}  // namespace engine
