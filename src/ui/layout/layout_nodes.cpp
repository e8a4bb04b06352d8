/*
 * Makes the bare node of one layout entry: `createNode` picks the maker by kind, and the maker
 * reads only the form. Placing, shaping and adding children are left to the caller. Null means
 * that the entry yields nothing and its children go with it. `applyColor` is shared: text inputs
 * are coloured here, sprites and labels by the caller afterwards.
 */
#include "ui/layout/layout_nodes.h"

#include <string>
#include <utility>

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

namespace layout {
namespace {

// Both enums are cast from the same `createMethod`, so their values must stay those of the layout
// files. A number outside them matches no case: a sprite entry then yields no node, a label an
// empty text.
enum class PictureSource { File = 0, Sheet = 1 };
enum class TextSource { WordFile = 0, Literal = 1 };

// A picture that is missing leaves an empty sprite, so that the nodes under it and their names survive.

Owned<Node> spriteFromFile(const Form& form) {
  if (form.image.empty()) return nullptr;
  std::string path = Utility::getImagePath(form.image);
  // A frame known under this path wins over the file, and `textureRect` is then not applied.
  if (const auto* frame = Utility::getSpriteFrame(path)) return Sprite::createWithFrame(*frame);

  auto sprite = Sprite::createOrEmpty(Utility::findLocalizationFile(std::move(path), folder::localization));
  if (form.textureRect != Rect()) sprite->setTextureRect(form.textureRect);
  return sprite;
}

Owned<Node> spriteFromSheet(const Form& form) {
  if (form.sheet.empty() || form.frame.empty()) return nullptr;
  // The sheet has to be in the cache before the frame is looked up by name.
  engine::frameCache().addSheet(form.sheet);
  auto sprite = Sprite::createWithFrameName(form.frame);
  return sprite ? std::move(sprite) : Sprite::create();
}

Owned<Node> createSprite(const Form& form) {
  switch (static_cast<PictureSource>(form.createMethod)) {
    case PictureSource::File: return spriteFromFile(form);
    case PictureSource::Sheet: return spriteFromSheet(form);
  }
  return nullptr;
}

std::string wordOf(const Form& form) {
  return form.wordFile.empty() || form.wordKey.empty() ? std::string()
                                                       : Utility::getWordWithFile(form.wordFile, form.wordKey);
}

std::string textOf(const Form& form) {
  switch (static_cast<TextSource>(form.createMethod)) {
    case TextSource::WordFile: return wordOf(form);
    case TextSource::Literal: return form.wordString;
  }
  return {};
}

Owned<Node> createLabel(const Form& form) {
  const Size box = form.dimensions;
  // Alignment counts only inside a box: with zero `dimensions`, an `align` of 2 is passed on as 0.
  const auto align = static_cast<engine::TextAlign>(box == Size() ? 0 : form.align);
  return Label::create(textOf(form), form.font, form.fontSize, box, align);
}

Owned<Node> createColorLayer(const Form& form) {
  const Size size = form.fullScreen ? Utility::getScreenSize() : form.size;
  // A scrolling entry becomes a list, whatever its `color`; the caller recognises it by its type
  // and adds the children as pages.
  if (form.scrolls) return PagedScrollLayer::layerWithSize(size);
  const Color4 fill = form.color.value_or(Color4{});
  return size == Size() ? ColorLayer::create(fill) : ColorLayer::create(fill, size);
}

Owned<Node> createContainer() {
  auto container = make<Layer>();
  // With no size, the top left corner from which children are placed falls on the container's own
  // origin.
  container->setSize({});
  return container;
}

Owned<Node> createNestedLayout(const Form& form) {
  if (form.mapName.empty()) return nullptr;
  auto nested = make<UILayer>();
  if (!nested->initLayerWithMapFile(form.mapName)) return nullptr;
  return nested;
}

Owned<Node> createTextInput(const Form& form) {
  // A literal text wins over the word file here, and `createMethod` is not consulted.
  auto field = CursorTextField::textFieldWithPlaceHolder(form.wordString.empty() ? wordOf(form) : form.wordString,
                                                         form.font, form.fontSize);
  applyColor(*field, form);
  return field;
}

}  // namespace

Owned<Node> createNode(const Form& form) {
  switch (form.kind) {
    case Kind::Sprite: return createSprite(form);
    case Kind::Label: return createLabel(form);
    case Kind::ColorLayer: return createColorLayer(form);
    case Kind::Container: return createContainer();
    case Kind::Nested: return createNestedLayout(form);
    case Kind::TextInput: return createTextInput(form);
  }
  return nullptr;
}

void applyColor(Node& node, const Form& form) {
  if (!form.color) return;
  node.setOpacity(form.color->a);
  node.setColor(form.color->rgb());
}

}  // namespace layout
