#include "bench/support/frames.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"

namespace bench {

void runFrame() {
  engine::director().step();
  engine::renderer().pushClip({});
  engine::director().runningScene()->visit(engine::renderer(), {});
  engine::renderer().popClip();
}

}  // namespace bench
