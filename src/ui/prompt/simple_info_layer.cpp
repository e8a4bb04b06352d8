/*
 * Builds a framed text that removes itself after two seconds.
 */
#include "ui/prompt/simple_info_layer.h"

#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "ui/prompt/frames.h"

Owned<SimpleInfoLayer> SimpleInfoLayer::layerWithContent(std::string_view text) {
  constexpr float shownSeconds = 2;
  auto label = Utility::createWord(text, {200, 0}, engine::TextAlign::left, font::plain, 20, {255, 190, 0});
  label->setAnchor(anchor::centre);

  auto layer = make<SimpleInfoLayer>();
  // The frame takes its height from the wrapped label, which is therefore measured before it is
  // moved: 50 high gives a frame of 210 by 60.
  Layer* frame = layer->addChild(Utility::createBg({210, label->height() + 10}, true));
  Utility::addChildInCenterPos(frame, std::move(label));
  layer->setSize(frame->size());
  layer->setAnchor(anchor::top);
  // A layer ignores its anchor by default; without this line its top centre would not land on its
  // position.
  layer->ignoreAnchorForPosition(false);
  layer->runAction(act::sequence(act::delay(shownSeconds), act::removeSelf()));
  return layer;
}
