#include "ui/layout/layout_nodes.h"

#include <string>

#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/render/frame_cache.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"
#include "ui/text/cursor_text_field.h"

using engine::Plist;

namespace layout {
namespace {

constexpr int defaultFontSize = 20;

enum class PictureSource { File = 0, Sheet = 1 };
enum class TextSource { WordFile = 0, Literal = 1 };

// A picture that is missing leaves an empty sprite, so that the nodes under it and their names survive.

Owned<Node> spriteFromFile(const Plist& properties) {
  const std::string& image = properties[layoutKey::imageFile].text();
  if (image.empty()) return nullptr;
  const std::string path = Utility::getImagePath(image);
  if (const auto* frame = Utility::getSpriteFrame(path)) return Sprite::createWithFrame(*frame);

  auto sprite = Sprite::createOrEmpty(Utility::findLocalizationFile(path, folder::localization));
  const Rect part = Utility::bracedRectForKey(layoutKey::textureRect, properties);
  if (part != Rect()) sprite->setTextureRect(part);
  return sprite;
}

Owned<Node> spriteFromSheet(const Plist& properties) {
  const std::string& sheet = properties[layoutKey::spriteFrameFile].text();
  const std::string& frame = properties[layoutKey::spriteFrameName].text();
  if (sheet.empty() || frame.empty()) return nullptr;
  engine::frameCache().addSheet(sheet);
  auto sprite = Sprite::createWithFrameName(frame);
  return sprite ? std::move(sprite) : Sprite::create();
}

Owned<Node> createSprite(const Plist& properties) {
  switch (static_cast<PictureSource>(properties[layoutKey::createMethod].integer())) {
    case PictureSource::File: return spriteFromFile(properties);
    case PictureSource::Sheet: return spriteFromSheet(properties);
  }
  return nullptr;
}

std::string_view fontOf(const Plist& properties) {
  const std::string& name = properties[layoutKey::font].text();
  return name.empty() ? font::plain : name;
}

float fontSizeOf(const Plist& properties) { return properties[layoutKey::fontSize].integer(defaultFontSize); }

std::string wordOf(const Plist& properties) {
  const std::string& file = properties[layoutKey::wordFile].text();
  const std::string& key = properties[layoutKey::wordKey].text();
  return file.empty() || key.empty() ? std::string() : Utility::getWordWithFile(file, key);
}

std::string textOf(const Plist& properties) {
  switch (static_cast<TextSource>(properties[layoutKey::createMethod].integer())) {
    case TextSource::WordFile: return wordOf(properties);
    case TextSource::Literal: return properties[layoutKey::wordString].text();
  }
  return {};
}

Owned<Node> createLabel(const Plist& properties) {
  const Size box = Utility::bracedSizeForKey(layoutKey::dimensions, properties);
  const auto align = static_cast<engine::TextAlign>(box == Size() ? 0 : properties[layoutKey::align].integer());
  return Label::create(textOf(properties), fontOf(properties), fontSizeOf(properties), box, align);
}

Owned<Node> createColorLayer(const Plist& properties) {
  const bool fullScreen = properties[layoutKey::fullScreen].boolean();
  const Size size = fullScreen ? Utility::getScreenSize() : Utility::bracedSizeForKey(layoutKey::size, properties);
  if (properties[layoutKey::scrollFlag].boolean()) return PagedScrollLayer::layerWithSize(size);
  const Color4 fill = Utility::bracedRgbaForKey(layoutKey::color, properties);
  return size == Size() ? ColorLayer::create(fill) : ColorLayer::create(fill, size);
}

Owned<Node> createContainer() {
  auto container = make<Layer>();
  container->setSize({});
  return container;
}

Owned<Node> createNestedLayout(const Plist& properties) {
  const std::string& file = properties[layoutKey::mapName].text();
  if (file.empty()) return nullptr;
  auto nested = make<UILayer>();
  if (!nested->initLayerWithMapFile(file)) return nullptr;
  return nested;
}

Owned<Node> createTextInput(const Plist& properties) {
  const std::string& literal = properties[layoutKey::wordString].text();
  auto field = CursorTextField::textFieldWithPlaceHolder(literal.empty() ? wordOf(properties) : literal,
                                                         fontOf(properties), fontSizeOf(properties));
  applyColor(*field, properties);
  return field;
}

}  // namespace

Owned<Node> createNode(std::string_view type, const Plist& properties) {
  if (type == nodeType::sprite) return createSprite(properties);
  if (type == nodeType::labelTTF) return createLabel(properties);
  if (type == nodeType::colorLayer) return createColorLayer(properties);
  if (type == nodeType::layer) return createContainer();
  if (type == nodeType::mapLayer) return createNestedLayout(properties);
  if (type == nodeType::textInput) return createTextInput(properties);
  return nullptr;
}

void applyColor(Node& node, const Plist& properties) {
  if (!properties.has(layoutKey::color)) return;
  const Color4 color = Utility::bracedRgbaForKey(layoutKey::color, properties);
  node.setOpacity(color.a);
  node.setColor(color.rgb());
}

}  // namespace layout
