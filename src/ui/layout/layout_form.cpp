/*
 * Turns the parsed contents of a layout file into a `LayoutFile`, a tree of forms whose properties
 * are already read into typed fields. `readFile` takes the header and walks the node graph, with
 * `readEntry` and `childrenOf` calling each other level by level and counting touch areas and
 * named nodes on the way. `formOf` keeps one form for each parsed file: it looks in its store,
 * then for a form that the parsing thread left, and only then reads the contents itself. That
 * second source needs `formWhenParsedAhead` to have been called before the parsing.
 */
#include "ui/layout/layout_form.h"

#include <any>
#include <cmath>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/plist_digests.h"

using engine::Plist;

namespace layout {
namespace {

constexpr int defaultFontSize = 20;

std::optional<Kind> kindOf(std::string_view type) {
  // An unknown type drops an entry together with everything below it, but at the root of the graph
  // `readFile` takes it for a container.
  if (type == nodeType::sprite) return Kind::Sprite;
  if (type == nodeType::labelTTF) return Kind::Label;
  if (type == nodeType::colorLayer) return Kind::ColorLayer;
  if (type == nodeType::layer) return Kind::Container;
  if (type == nodeType::mapLayer) return Kind::Nested;
  if (type == nodeType::textInput) return Kind::TextInput;
  return std::nullopt;
}

std::vector<PlaceChoice> choicesOf(const Plist& choices) {
  std::vector<PlaceChoice> read;
  for (const Plist& choice : choices.items()) {
    // The rectangle's four numbers are the layout, the edges, x and y.
    const Rect numbers = Utility::bracedRectFromString(choice.text());
    // "{{2,1},{30,-40}}" gives layout 2, edges 1 and the offset {30, -40}. The y is kept as
    // written, while `readShape` turns the sign of a plain position.
    read.push_back({clampToInt(numbers.origin.x),
                    static_cast<Edges>(clampToInt(numbers.origin.y)),
                    {numbers.size.width, numbers.size.height}});
  }
  return read;
}

void readMaking(Form& form, const Plist& properties) {
  form.createMethod = properties[layoutKey::createMethod].integer();
  form.image = properties[layoutKey::imageFile].text();
  form.textureRect = Utility::bracedRectForKey(layoutKey::textureRect, properties);
  form.sheet = properties[layoutKey::spriteFrameFile].text();
  form.frame = properties[layoutKey::spriteFrameName].text();
  const std::string& fontName = properties[layoutKey::font].text();
  form.font = fontName.empty() ? std::string(font::plain) : fontName;
  form.fontSize = static_cast<float>(properties[layoutKey::fontSize].integer(defaultFontSize));
  form.dimensions = Utility::bracedSizeForKey(layoutKey::dimensions, properties);
  form.align = properties[layoutKey::align].integer();
  form.wordFile = properties[layoutKey::wordFile].text();
  form.wordKey = properties[layoutKey::wordKey].text();
  form.wordString = properties[layoutKey::wordString].text();
  form.fullScreen = properties[layoutKey::fullScreen].boolean();
  form.scrolls = properties[layoutKey::scrollFlag].boolean();
  form.size = Utility::bracedSizeForKey(layoutKey::size, properties);
  // Set only when the key is there, so that a form without it keeps the field's initial value. The
  // anchor, the stretches and the radius are read in the same way.
  if (properties.has(layoutKey::color)) form.color = Utility::bracedRgbaForKey(layoutKey::color, properties);
  form.mapName = properties[layoutKey::mapName].text();
}

void readShape(Form& form, const Plist& properties) {
  // A list of choices takes the place of the plain position and edges, which are then not read at
  // all.
  if (const Plist& choices = properties[layoutKey::posP]) {
    form.placedByLayout = true;
    form.choices = choicesOf(choices);
  } else {
    const Point position = Utility::bracedPointForKey(layoutKey::pos, properties);
    form.position = {position.x, -position.y};
    form.edges = static_cast<Edges>(properties[layoutKey::offsetType].integer());
  }
  if (properties.has(layoutKey::anchor)) form.anchor = Utility::bracedPointForKey(layoutKey::anchor, properties);

  form.scale = {properties[layoutKey::scaleX].real(1), properties[layoutKey::scaleY].real(1)};
  // Equal scales count for nothing, and layouts rely on that.
  if (form.scale.x == form.scale.y) form.scale.x = form.scale.y = properties[layoutKey::scale].real(1);
  // What counts is that the key is there, not its value; the amount comes from another key. The
  // two tile flags below also go by presence alone.
  if (properties.has(layoutKey::isScaleX)) form.stretchX = properties[layoutKey::scaleOffset].integer();
  if (properties.has(layoutKey::isScaleY)) form.stretchY = properties[layoutKey::scaleOffsetY].integer();
  form.rotation = properties[layoutKey::rotation].integer();
  form.tag = properties[layoutKey::tag].integer(-1);
  form.visible = properties[layoutKey::visible].boolean(true);
  form.flipX = properties[layoutKey::flipX].boolean();
  form.flipY = properties[layoutKey::flipY].boolean();
  form.tileX = properties.has(layoutKey::isTileX);
  form.tileY = properties.has(layoutKey::isTileY);
  form.inputRect = Utility::bracedRectForKey(layoutKey::textInputTouchRect, properties);
  if (const Plist& limit = properties[layoutKey::limitLength]) form.limitLength = limit.integer();
}

void readTouch(Form& form, const Plist& properties) {
  form.var = properties[layoutKey::var].text();
  form.touch = properties[layoutKey::touchEnable].boolean();
  form.touchTag = properties[layoutKey::touchTag].integer();
  form.touchRect = Utility::bracedRectForKey(layoutKey::touchRect, properties);
  form.tapEffect = properties[layoutKey::tapEffectType].integer();
  if (const Plist& circle = properties[layoutKey::radius]) form.radius = circle.real();
  form.selectedImage = properties[layoutKey::selectedImage].text();
  form.disabledImage = properties[layoutKey::disabledImage].text();
}

std::vector<Form> childrenOf(const Plist& entry, LayoutFile& file);

/// Into a form made for it, in the place where it stays; false for an entry that yields no node.
bool readEntry(const Plist& entry, LayoutFile& file, Form& form) {
  const std::optional<Kind> kind = kindOf(entry[layoutKey::type].text());
  if (!kind) return false;
  form.kind = *kind;
  const Plist& properties = entry[layoutKey::initProperty];
  form.hasProperties = static_cast<bool>(properties);
  form.z = properties[layoutKey::z].integer();
  readMaking(form, properties);
  readShape(form, properties);
  readTouch(form, properties);
  if (form.hasProperties && form.kind != Kind::Nested) {
    if (form.touch) ++file.touchAreas;
    if (!form.var.empty()) ++file.namedNodes;
  }
  if (entry.has("runAction")) form.action = entry;
  // Children written under a nested entry are not read and add nothing to the file's counts.
  if (form.kind != Kind::Nested) form.children = childrenOf(entry, file);
  return true;
}

// A form is large, and a long layout's would otherwise be moved about as the list grows.
std::vector<Form> childrenOf(const Plist& entry, LayoutFile& file) {
  const std::span<const Plist> entries = entry[layoutKey::children].items();
  std::vector<Form> children;
  // With room for every entry the list never moves its forms, so the reference that `readEntry`
  // fills stays good throughout. Deeper levels fill lists of their own.
  children.reserve(entries.size());
  for (const Plist& child : entries) {
    // A refused entry is turned down before anything is counted, so removing its form leaves no
    // trace in the file's totals.
    if (!readEntry(child, file, children.emplace_back())) children.pop_back();
  }
  return children;
}

/// The rectangle's four numbers are a cell's width and height, and how many cells there are each way.
std::pair<int, int> gridSize(const Plist& header) {
  const Rect grid = Utility::bracedRectForKey("gridInfo", header);
  // Cells of 32 by 32, 30 across and 20 down, make 960 by 640. Fractions are cut off before
  // multiplying, so a cell of 32.9 counts as 32, and the product is a double, which `clampToInt`
  // then brings to an int.
  return {clampToInt(std::trunc(grid.origin.x) * std::trunc(double{grid.size.width})),
          clampToInt(std::trunc(grid.origin.y) * std::trunc(double{grid.size.height}))};
}

LayoutFile readFile(const Plist& file) {
  LayoutFile read;
  const Plist& header = file["mapInfo"];
  read.mapName = header[layoutKey::mapName].text();
  std::tie(read.width, read.height) = gridSize(header);
  const Plist& graph = file[layoutKey::nodeGraph];
  // Only the type and the children of the graph itself are read; properties written on it have no
  // effect.
  read.graph.kind = kindOf(graph[layoutKey::type].text()).value_or(Kind::Container);
  read.graph.children = childrenOf(graph, read);
  return read;
}

/// By the contents, which the file cache hands out until the files are read anew; each is held, so that its address
/// stays its own.
struct Forms {
  struct Read {
    std::shared_ptr<const Plist> file;
    std::shared_ptr<const LayoutFile> form;
  };
  std::unordered_map<const Plist*, Read> byContents;
};

/// The form that the thread which parsed the file made of it, if it did.
std::shared_ptr<const LayoutFile> formedAhead(const Plist& file) {
  const std::any digest = engine::takeDigest(file);
  // Casting through a pointer gives null, not an exception, when the digest is empty or of another
  // type. The result points into `digest`, so the shared pointer is copied out before that goes.
  const auto* form = std::any_cast<std::shared_ptr<const LayoutFile>>(&digest);
  return form ? *form : nullptr;
}

}  // namespace

// The reference lasts as long as the entry in the store. Once nobody else holds the contents, the
// next call with a file not yet stored may erase the entry, so a caller must keep its pointer to
// the file for as long as it uses the form.
const LayoutFile& formOf(const std::shared_ptr<const Plist>& file) {
  auto& byContents = engine::service<Forms>().byContents;
  if (const auto found = byContents.find(file.get()); found != byContents.end()) return *found->second.form;
  // Contents that only this holds were read anew since, and go.
  std::erase_if(byContents, [](const auto& entry) { return entry.second.file.use_count() == 1; });
  std::shared_ptr<const LayoutFile> form = formedAhead(*file);
  if (!form) form = std::make_shared<const LayoutFile>(readFile(*file));
  // The map may move its entries' buckets as it grows, but the form is held by pointer, so
  // references given out earlier stay good.
  return *byContents.emplace(file.get(), Forms::Read{file, std::move(form)}).first->second.form;
}

void formWhenParsedAhead() {
  // This function runs on the thread that parses, so it must keep away from the `Forms` store,
  // which `formOf` changes without a lock.
  engine::digestPlistsWith([](std::string_view, const Plist& contents) -> std::any {
    if (!contents.has(layoutKey::nodeGraph)) return {};
    // `formedAhead` asks for exactly this pointer type. Any other would be taken for no form, and
    // `formOf` would read the contents a second time.
    return std::shared_ptr<const LayoutFile>(std::make_shared<const LayoutFile>(readFile(contents)));
  });
}

bool isFormed(const std::shared_ptr<const Plist>& file) {
  // True only after `formOf` has stored the form; one made ahead but not yet fetched does not
  // count.
  return engine::service<Forms>().byContents.contains(file.get());
}

}  // namespace layout
