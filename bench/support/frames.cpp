#include "bench/support/frames.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"

namespace bench {

void runFrame() {
  engine::director().step();
  // What the host draws: during a fade, the outgoing scene for its first half.
  engine::Scene* shown = engine::director().shownScene();
  if (!shown) return;
  engine::renderer().pushClip({});
  shown->visit(engine::renderer(), {});
  engine::renderer().popClip();
}

}  // namespace bench
