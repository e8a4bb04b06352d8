// Each line of the input is an item of one "actions" array. Every item is built, in the grammar of layouts and in
// that of figures, and played for a few frames.

#include <cstdint>

#include "core/split.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/director.h"
#include "ui/action/action_text.h"
#include "ui/figure/part_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogListener([](std::string_view) {});
  auto& director = engine::director();
  director.replaceScene(make<Scene>());
  director.step();

  ActionList items;
  for (std::string& line : Utility::splitLines({reinterpret_cast<const char*>(data), size})) {
    items.push_back({.name = fmt::format("Item {}", items.size()), .text = std::move(line)});
  }
  for (const ActionData& item : items) {
    Node* figure = director.runningScene()->addChild(make<Node>());
    figure->addChild(Sprite::create())->runAction(Utility::decodeStringToAction(item.text, items));
    figure->addChild(Sprite::create())->runAction(decodeActionFromString(item.text, {80, 40}));
  }
  for (int frame = 0; frame < 5; ++frame) director.step();

  engine::shutDownServices();
  return 0;
}
