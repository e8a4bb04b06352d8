#include "sandbox/host/driver/sight.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/nine_slice.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/image.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/text/edit_box.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/list/clip_layer.h"
#include "ui/screen/ui_layer.h"

namespace sandbox {
namespace {

using engine::Color;
using engine::Color4;
using engine::Image;
using engine::Label;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Sprite;

/// What the common accessibility rule asks of large text and of the parts of a picture that must be made out.
constexpr double leastContrast = 3;
/// An empty field's hint is faint on purpose, in a grey that tells it from what the player types there, which is black:
/// the field's ground is made for the typed text, and on a white one that grey stands at 2.4:1. No ground reads both
/// at 3:1, so the hint is held to this, which a hint on a dark or coloured ground still fails.
constexpr double leastHintContrast = 2;
/// The share of a text's letters that may stand on a ground that they cannot be read on: the tips of a few letters
/// over the edge of a picture do not make the word unreadable.
constexpr double unreadableShare = 0.2;
/// The frame is drawn and read at this share of its pixels each way: enough to find letters of the smallest size
/// that is read, and a quarter of the pixels to draw, read and look at.
constexpr float frameScale = 0.5f;
/// A marked pixel differs from the ground by at least this much in one channel: much of it is covered by a letter.
constexpr int markedDifference = 48;
/// A pixel of a picture this transparent is no part of what is seen of it.
constexpr int seenAlpha = 64;
/// A picture or fill as faint as this is a tint over what lies below, nothing to write on or to be hidden by.
constexpr int faintOpacity = 100;
/// How far, in points, texts and pictures may share an edge before a player sees them touch.
constexpr float slack = 1.5f;
/// How far a text or picture may stand past the edge of what holds it before a player sees it spill: a caption
/// hangs a little past the sides of a round button, and an icon's rim past a slot, as drawn.
constexpr float spill = 4.5f;
/// How wide the rim of a window is, in points.
constexpr float windowRim = 12;
/// How many letter pixels of the frame as read two texts must share before they are seen over each other.
constexpr int sharedPixels = 3;
/// How far beside a caption, in its own heights, what it names may stand; and how far under it.
constexpr float captionReach = 6, captionDrop = 2.5f;
/// A window is looked at in this many cells each way for the bare part of it, and one this small is not.
constexpr int bareCells = 24;
constexpr float leastLookedAtWindow = 160;
/// The share of a window's inside that one bare rectangle may take: past it, the window's largest part says nothing.
constexpr double bareShare = 1.0 / 3;

/// What the check finds that its screen shows so by design: by the start of where it is, and of why it is found.
struct Meant {
  std::string_view where, why;
};
constexpr Meant meant[] = {
    // The answers are hidden until a question arrives, a second after the quiz opens, and again once one is judged.
    {"activity_question.map: ", "is bare"},
    // The right of the armoury is the place of a ware's card, with its price, which a touch on the ware shows.
    {"shop.map: ", "is bare"},
    // A batch is of the exchanges left today, at most ten: once they are spent it comes to nothing, and says so.
    {"exgold_batch.map: icon_dia", "is one of a row"},
    // A lost match won nothing, and its row says so.
    {"world_myrace_item2.map: lab_voucher", "is one of a row"},
    // The crystals to spend on an engraving, which the player counts up from 0.
    {"forge_new2.map: lock_use_gem", "reads 0"},
    // What the player holds, which may be nothing, as once all of it went into the converter's budget.
    {"gold_ui.map: golds", "reads 0"},
    // The result's panel is its layout's, made for a fight's longest list of gains: a fight that gives one thing, as a
    // door's, leaves most of it bare.
    {"fight_result.map: bg0", "is bare"},
};

bool isAllowed(const SightFault& fault) {
  if (fault.why.find("the window") != std::string::npos && leavesTheWindowByDesign(fault.where)) return true;
  return std::ranges::any_of(
      meant, [&](const Meant& each) { return fault.where.starts_with(each.where) && fault.why.starts_with(each.why); });
}

enum class Kind { Text, Picture, Fill };

/// A node as it is drawn, in drawing order.
struct Drawn {
  Node* node;
  Kind kind;
  /// In the world, inside the clips around it.
  Rect box;
  /// The innermost screen around it, or itself.
  const UILayer* screen;
  /// It, or a node above it within its screen, runs an action: a ticker, a loop, an effect.
  bool moves;
  /// The pack's style of a picture that letters or pictures are placed on; empty for others.
  std::string_view style;
};

/// The pack's list of the pictures that are surfaces or frames, by name: "slot", "panel", "track".
const std::map<std::string, std::string, std::less<>>& surfaceStyles() {
  static const auto styles = [] {
    std::map<std::string, std::string, std::less<>> read;
    const std::optional<std::string> text = engine::files::read("sandbox/surfaces.txt");
    std::string_view rest = text ? std::string_view(*text) : std::string_view();
    while (!rest.empty()) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(rest.size(), line.size() + 1));
      if (const auto space = line.find(' '); space != line.npos) {
        read.emplace(std::string(line.substr(space + 1)), std::string(line.substr(0, space)));
      }
    }
    return read;
  }();
  return styles;
}

std::string_view styleOf(const Sprite& sprite) {
  std::string_view name = sprite.pictureName();
  if (const auto folder = name.rfind("images/"); folder != name.npos) name.remove_prefix(folder + 7);
  const auto& styles = surfaceStyles();
  const auto found = styles.find(name);
  return found == styles.end() ? std::string_view() : std::string_view(found->second);
}

/// Whether a text is the hint that an empty field shows.
bool isHint(const Label& label) {
  for (const Node* above = label.parent(); above && !dynamic_cast<const UILayer*>(above); above = above->parent()) {
    if (const auto* field = dynamic_cast<const engine::EditBox*>(above)) return field->text().empty();
  }
  return false;
}

bool isBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n'; });
}

/// Copies of one surface laid edge to edge, as a band tiled across a row, are one surface to the eye: a text that
/// runs over the seams stands on the band, not across the edges of its tiles. The tile just drawn widens the last.
bool continuesTile(std::vector<Drawn>& drawn, const Sprite& tile, const Rect& box, std::string_view style) {
  if (style.empty() || drawn.empty() || box.empty()) return false;
  Drawn& last = drawn.back();
  const auto* before = dynamic_cast<const Sprite*>(last.node);
  if (!before || last.style != style || before->parent() != tile.parent() || before->texture() != tile.texture()) {
    return false;
  }
  const auto near = [](float one, float other) { return std::abs(one - other) <= slack; };
  const bool beside =
      near(last.box.maxX(), box.minX()) && near(last.box.minY(), box.minY()) && near(last.box.maxY(), box.maxY());
  const bool below =
      near(last.box.minY(), box.maxY()) && near(last.box.minX(), box.minX()) && near(last.box.maxX(), box.maxX());
  if (!beside && !below) return false;
  const Point low{std::min(last.box.minX(), box.minX()), std::min(last.box.minY(), box.minY())};
  const Point high{std::max(last.box.maxX(), box.maxX()), std::max(last.box.maxY(), box.maxY())};
  last.box = {low, {high.x - low.x, high.y - low.y}};
  return true;
}

void collect(Node& node, Rect clip, const UILayer* screen, bool moves, std::vector<Drawn>& drawn) {
  if (!node.visible()) return;
  if (const auto* layer = dynamic_cast<const UILayer*>(&node)) {
    screen = layer;
    moves = false;
  }
  moves = moves || node.actionCount() > 0;
  const auto* clipLayer = dynamic_cast<const ClipLayer*>(&node);
  if (dynamic_cast<const engine::ClipNode*>(&node) || (clipLayer && clipLayer->isClipBound())) {
    clip = clip.intersection(node.worldBox());
  }
  const std::vector<Node*> children = node.children();
  const auto front = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
  for (auto child = children.begin(); child != front; ++child) collect(**child, clip, screen, moves, drawn);

  const auto add = [&](Kind kind, Rect box, std::string_view style = {}) {
    if (box = box.intersection(clip); !box.empty()) drawn.push_back({&node, kind, box, screen, moves, style});
  };
  if (auto* label = dynamic_cast<Label*>(&node)) {
    if (label->opacity() > 0 && !isBlank(label->shownText()))
      add(Kind::Text, label->nodeToWorld().apply(label->textArea()));
  } else if (dynamic_cast<const engine::NineSlice*>(&node)) {
    // A picture stretched by its middle is a box to write in: a row's, or one that slides out over a screen.
    if (node.opacity() >= faintOpacity) add(Kind::Picture, node.worldBox(), "stretched");
  } else if (dynamic_cast<const engine::ColorLayer*>(&node)) {
    if (node.opacity() >= faintOpacity) add(Kind::Fill, node.worldBox(), "fill");
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (sprite->texture() && node.opacity() >= faintOpacity) {
      const std::string_view style = styleOf(*sprite);
      if (!continuesTile(drawn, *sprite, node.worldBox().intersection(clip), style)) {
        add(Kind::Picture, node.worldBox(), style);
      }
    }
  }
  for (auto child = front; child != children.end(); ++child) collect(**child, clip, screen, moves, drawn);
}

/// Whether the node, or one above it within its screen, is on its way somewhere by a move that ends, as a drawer's
/// rows sliding out from under one another: it is judged where it comes to rest, and an opening or a tap is waited on
/// for half a second at most, which a long slide outlasts.
bool isArriving(const Node& node) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (step->hasEndingAction()) return true;
    if (dynamic_cast<const UILayer*>(step)) break;
  }
  return false;
}

/// Whether a screen lies within the node, as a pop-up within the dimming that it stands on.
bool holdsAScreen(const Node& node) {
  return std::ranges::any_of(
      node.children(), [](const Node* child) { return dynamic_cast<const UILayer*>(child) || holdsAScreen(*child); });
}

bool isAbove(const Node& above, const Node& node) {
  for (const Node* step = node.parent(); step; step = step->parent()) {
    if (step == &above) return true;
  }
  return false;
}

// Pixels

/// A rectangle of the frame's pixels, the top row first: [left, right) x [top, bottom).
struct Pixels {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  Pixels meet(const Pixels& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

/// The part of the frame, drawn at `frameScale`, that is looked at: the frame is read only where texts may draw, so it
/// is drawn only there, and held in the rectangle around them.
struct Frame {
  /// Of the whole frame.
  int width = 0, height = 0;
  /// Where the part lies in the whole.
  Pixels part;
  Image image;

  /// The red, green and blue of a pixel of the part, which is opaque.
  const std::uint8_t* at(int x, int y) const {
    return image.bytes.data() + image.offsetOf(x - part.left, y - part.top);
  }
};

Pixels pixelsOf(const Rect& world, const Frame& frame) {
  const Point topLeft = engine::director().worldToFrame({world.minX(), world.maxY()}) * frameScale;
  const Point bottomRight = engine::director().worldToFrame({world.maxX(), world.minY()}) * frameScale;
  return {std::max(0, static_cast<int>(std::floor(topLeft.x))), std::max(0, static_cast<int>(std::floor(topLeft.y))),
          std::min(frame.width, static_cast<int>(std::ceil(bottomRight.x))),
          std::min(frame.height, static_cast<int>(std::ceil(bottomRight.y)))};
}

Rect worldOf(const Pixels& pixels) {
  const auto world = [](int x, int y) {
    return engine::director().frameToWorld({static_cast<float>(x) / frameScale, static_cast<float>(y) / frameScale});
  };
  const Point low = world(pixels.left, pixels.bottom);
  const Point high = world(pixels.right, pixels.top);
  return {low, {high.x - low.x, high.y - low.y}};
}

/// Of a channel of sRGB, its share of linear light.
const std::array<double, 256>& linearLight() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> values{};
    for (int index = 0; index < 256; ++index) {
      const double share = index / 255.0;
      values[index] = share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return table;
}

double luminance(Color color) {
  const auto& light = linearLight();
  return 0.2126 * light[color.r] + 0.7152 * light[color.g] + 0.0722 * light[color.b];
}

double contrast(Color one, Color other) {
  const double first = luminance(one), second = luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// `strength` of 255 is all `over`.
Color blend(Color over, Color under, int strength) {
  const auto mix = [strength](int top, int bottom) {
    return static_cast<std::uint8_t>((top * strength + bottom * (255 - strength) + 127) / 255);
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// What is asked at every pixel under a text is inlined even in the unoptimised build that the tests run on.

[[gnu::always_inline]] inline Color colorAt(const std::uint8_t* pixel) { return {pixel[0], pixel[1], pixel[2]}; }

[[gnu::always_inline]] inline bool differs(const std::uint8_t* one, const std::uint8_t* other) {
  return std::abs(one[0] - other[0]) >= markedDifference || std::abs(one[1] - other[1]) >= markedDifference ||
         std::abs(one[2] - other[2]) >= markedDifference;
}

/// A text's letters as they were found on the frame.
struct Letters {
  int count = 0;
  /// Around the letter pixels; meaningful when there are any.
  Pixels bounds{1 << 30, 1 << 30, -1, -1};
  Rect world;
  /// The contrast that all but the least readable share of its letter pixels reach.
  double contrast = 0;
};

/// The part of a picture that is not transparent, as fractions of its frame, the top first; cached by texture.
struct Seen {
  float left = 0, top = 0, right = 1, bottom = 1;
};

Seen seenPartOf(const Sprite& sprite) {
  struct Cached {
    std::weak_ptr<engine::Texture> texture;
    Seen seen;
  };
  // A picture file's never changes, so it is known by its name for good; another texture only while it lives.
  static std::map<std::tuple<std::string, const engine::Texture*, int, int, int, int>, Cached> cache;
  const engine::TexturePtr& texture = sprite.texture();
  const bool isFile = texture->fileContents() != nullptr;
  const Rect& part = sprite.textureRect();
  const auto key = std::tuple(isFile ? texture->name() : std::string(), isFile ? nullptr : texture.get(),
                              static_cast<int>(part.minX()), static_cast<int>(part.minY()),
                              static_cast<int>(part.size.width), static_cast<int>(part.size.height));
  if (const auto found = cache.find(key); found != cache.end() && (isFile || found->second.texture.lock() == texture)) {
    return found->second.seen;
  }
  std::optional<Image> decoded;
  if (texture->fileContents()) decoded = engine::decodeImage(*texture->fileContents(), texture->name());
  const Image& image = decoded ? *decoded : texture->image();
  Seen seen;
  const int left = std::clamp(static_cast<int>(part.minX()), 0, image.width);
  const int top = std::clamp(static_cast<int>(part.minY()), 0, image.height);
  const int right = std::clamp(static_cast<int>(part.maxX()), left, image.width);
  const int bottom = std::clamp(static_cast<int>(part.maxY()), top, image.height);
  if (!sprite.frame().rotated && right > left && bottom > top) {
    int low = right, high = left - 1, upper = bottom, lower = top - 1;
    for (int y = top; y < bottom; ++y) {
      const std::uint8_t* alpha = image.bytes.data() + image.offsetOf(left, y) + 3;
      for (int x = left; x < right; ++x, alpha += Image::bytesPerPixel) {
        if (*alpha < seenAlpha) continue;
        low = std::min(low, x), high = std::max(high, x), upper = std::min(upper, y), lower = std::max(lower, y);
      }
    }
    const float width = right - left, height = bottom - top;
    // A picture with nothing to see, as a spot that code fills, hides nothing.
    seen = high < low ? Seen{0, 0, 0, 0}
                      : Seen{(low - left) / width, (upper - top) / height, (high + 1 - left) / width,
                             (lower + 1 - top) / height};
    if (sprite.flipX()) seen = {1 - seen.right, seen.top, 1 - seen.left, seen.bottom};
    if (sprite.flipY()) seen = {seen.left, 1 - seen.bottom, seen.right, 1 - seen.top};
  }
  cache[key] = {texture, seen};
  return seen;
}

/// What can be seen of a picture, in the world.
Rect seenBox(const Drawn& picture) {
  const auto* sprite = dynamic_cast<const Sprite*>(picture.node);
  // A surface fills its box.
  if (!sprite || !picture.style.empty()) return picture.box;
  const Seen seen = seenPartOf(*sprite);
  const engine::Size size = sprite->size();
  const Rect local{{seen.left * size.width, (1 - seen.bottom) * size.height},
                   {(seen.right - seen.left) * size.width, (seen.bottom - seen.top) * size.height}};
  return sprite->nodeToWorld().apply(local).intersection(picture.box);
}

/// Where letters may stand on a ground: a window's rim is its frame, and no place to write.
Rect inside(const Drawn& ground) {
  if (ground.style != "panel") return ground.box;
  const Rect& box = ground.box;
  return {{box.minX() + windowRim, box.minY() + windowRim},
          {std::max(box.size.width - 2 * windowRim, 0.f), std::max(box.size.height - 2 * windowRim, 0.f)}};
}

/// How far an inner rectangle reaches past the side of an outer one that it leaves most, and which side that is.
std::pair<float, const char*> mostPast(const Rect& inner, const Rect& outer) {
  const std::pair<float, const char*> sides[] = {{outer.minX() - inner.minX(), "left"},
                                                 {inner.maxX() - outer.maxX(), "right"},
                                                 {outer.minY() - inner.minY(), "lower"},
                                                 {inner.maxY() - outer.maxY(), "upper"}};
  return *std::ranges::max_element(sides, std::less(), [](const auto& each) { return each.first; });
}

/// "3 points past its left edge", for the side that an inner rectangle leaves most; empty where it stays inside.
std::string overhang(const Rect& inner, const Rect& outer, float allowed = spill) {
  const auto [past, side] = mostPast(inner, outer);
  return past > allowed ? fmt::format("{} points past the {} edge of", std::lround(past), side) : std::string();
}

bool overlaps(const Rect& one, const Rect& other) {
  const Rect common = one.intersection(other);
  return common.size.width > slack && common.size.height > slack;
}

bool contains(const Rect& outer, const Rect& inner) { return mostPast(inner, outer).first <= slack; }

std::string shownOf(const Drawn& drawn) {
  if (const auto* label = dynamic_cast<const Label*>(drawn.node)) return label->shownText();
  if (const auto* sprite = dynamic_cast<const Sprite*>(drawn.node)) return sprite->pictureName();
  return sandbox::classNameOf(*drawn.node);
}

std::string named(const Drawn& drawn) {
  const std::string shown = shownOf(drawn);
  return fmt::format("{} \"{}\"", nameOfNode(*drawn.node), shown);
}

/// A picture that letters and pictures are placed on, which names nothing by itself.
bool isSurface(std::string_view style) {
  constexpr std::string_view surfaces[] = {"panel", "card", "well",   "plate", "heading",   "ribbon", "backdrop",
                                           "solid", "fill", "bubble", "field", "signboard", "tab",    "stretched"};
  return std::ranges::find(surfaces, style) != std::end(surfaces);
}

/// A window of the pack's, or a box stretched by its middle: as large a one, a screen's own window.
bool isWindow(std::string_view style) { return style == "panel" || style == "stretched"; }

/// "0", "0/0", "0 %", "Fragments: 0", "Season 0": a text whose last figure is a zero that stands alone.
bool endsInZero(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '%')) text.remove_suffix(1);
  if (text.ends_with("/0")) text.remove_suffix(2);
  if (!text.ends_with('0')) return false;
  text.remove_suffix(1);
  return text.empty() || text.back() == ' ' || text.back() == ':';
}

/// "Season 3", "Attempts: 2", "0": a text that ends in a figure.
bool endsInFigure(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '%')) text.remove_suffix(1);
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
}

/// A text that is a figure alone: "12", "8/36", "75 %".
bool isFigure(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '%')) text.remove_suffix(1);
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(
             text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == ','; });
}

bool isInsideAScreen(const Node& screen) {
  for (const Node* above = screen.parent(); above; above = above->parent()) {
    if (dynamic_cast<const UILayer*>(above)) return true;
  }
  return false;
}

/// The pictures and fills of one screen, in drawing order, and what they cover together.
struct ScreenGrounds {
  const UILayer* screen;
  std::vector<std::size_t> indices;
  Rect cover;
};

std::vector<ScreenGrounds> groundsByScreen(const std::vector<Drawn>& drawn) {
  std::vector<ScreenGrounds> screens;
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    const Drawn& each = drawn[index];
    if (each.kind == Kind::Text || !each.screen) continue;
    auto found = std::ranges::find(screens, each.screen, &ScreenGrounds::screen);
    if (found == screens.end()) found = screens.insert(screens.end(), {each.screen, {}, each.box});
    found->indices.push_back(index);
    const Rect& cover = found->cover;
    const Point low{std::min(cover.minX(), each.box.minX()), std::min(cover.minY(), each.box.minY())};
    const Point high{std::max(cover.maxX(), each.box.maxX()), std::max(cover.maxY(), each.box.maxY())};
    found->cover = {low, {high.x - low.x, high.y - low.y}};
  }
  return screens;
}

class Look {
 public:
  Look(std::vector<Drawn> drawn, const Frame& ground, const Frame& marked, const SightOptions& options)
      : drawn_(std::move(drawn)),
        ground_(ground),
        marked_(marked),
        options_(options),
        screens_(groundsByScreen(drawn_)),
        seen_(drawn_.size()) {
    for (std::size_t index = 0; index < drawn_.size(); ++index) {
      indexOf_.emplace(drawn_[index].node, index);
      if (drawn_[index].kind == Kind::Fill && holdsAScreen(*drawn_[index].node)) dimmings_.push_back(index);
    }
    for (const ScreenGrounds& screen : screens_) {
      for (const NodeVar& var : screen.screen->nodeVars()) named_.insert(var.node.get());
    }
  }

  std::vector<SightFault> faults() {
    findLetters();
    for (std::size_t index = 0; index < drawn_.size(); ++index) {
      const Drawn& each = drawn_[index];
      if (each.kind == Kind::Text && letters_[index].count > 0 && !liesBehind(index, letters_[index].world)) {
        lookAtText(index);
        if (options_.answered && !each.moves && !isArriving(*each.node)) lookAtCaption(index);
      } else if (each.kind == Kind::Picture && !each.moves && !liesBehind(index, each.box)) {
        lookAtPlacedPicture(index);
        if (options_.answered && isWindow(each.style) && !isArriving(*each.node)) lookAtWindow(index);
      }
    }
    if (options_.answered) lookForZeros();
    return std::move(faults_);
  }

 private:
  /// Whether a node of a later screen, or a later window of its own, is drawn over the node, or the dimming of a later
  /// pop-up: then it lies behind that, as the home's labels behind a pop-up's panel, or a screen's buttons behind the
  /// list that slides out over them, and what is seen of it there is no fault of its own.
  bool liesBehind(std::size_t index, const Rect& box) const {
    // The dimming that a pop-up stands on darkens what lies under it, letters and ground alike, which the letters' own
    // colour would not tell: that is not there to be read until the pop-up goes.
    for (auto later = std::ranges::upper_bound(dimmings_, index); later != dimmings_.end(); ++later) {
      const Rect& dim = drawn_[*later].box;
      if (overlaps(dim, box) || contains(dim, box)) return true;
    }
    const Node& node = *drawn_[index].node;
    for (const ScreenGrounds& screen : screens_) {
      if (screen.indices.back() <= index || !overlaps(screen.cover, box)) continue;
      const bool isOwn = screen.screen == &node || isAbove(*screen.screen, node);
      for (auto later = std::ranges::upper_bound(screen.indices, index); later != screen.indices.end(); ++later) {
        const Drawn& over = drawn_[*later];
        if ((!isOwn || isWindow(over.style)) && overlaps(over.box, box)) return true;
      }
    }
    return false;
  }

  /// What can be seen of a picture, in the world.
  const Rect& seenOf(std::size_t index) {
    if (!seen_[index]) seen_[index] = seenBox(drawn_[index]);
    return *seen_[index];
  }

  /// Whether two pictures are pieces of one, which a player sees whole: the tiles that code lays side by side for a
  /// box, or a badge's round end, the middles and the mirrored end that it carries. None of them is a layout's node.
  bool arePieces(const Drawn& one, const Drawn& other) const {
    if (one.kind != Kind::Picture || other.kind != Kind::Picture) return false;
    const Node* first = one.node;
    const Node* second = other.node;
    const bool together = first->parent() == second->parent() || first->parent() == second || second->parent() == first;
    return together && !named_.contains(first) && !named_.contains(second);
  }

  /// Whether a picture and its pieces drawn before a text, of those that the text lies across, hold all of its
  /// letters between them: then the edges that it lies across are seams within one ground. A picture that holds the
  /// whole text, as a backdrop, is no piece of a tiled ground.
  bool piecesHold(std::size_t picture, std::size_t text) {
    const Rect& letters = letters_[text].world;
    std::vector<Rect> pieces;
    for (std::size_t index = 0; index < text; ++index) {
      if (index != picture && !arePieces(drawn_[index], drawn_[picture])) continue;
      if (const Rect& seen = seenOf(index); overlaps(seen, letters) && !contains(seen, letters)) pieces.push_back(seen);
    }
    for (float y = letters.minY() + slack; y <= letters.maxY() - slack; y += 1) {
      for (float x = letters.minX() + slack; x <= letters.maxX() - slack; x += 1) {
        if (std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.contains({x, y}); })) return false;
      }
    }
    return true;
  }

  /// Where letters may stand on a ground, with the pieces of its kind that it is laid with edge to edge.
  Rect wholeOf(const Drawn& ground) const {
    Rect whole = inside(ground);
    for (bool grown = true; grown;) {
      grown = false;
      for (const Drawn& each : drawn_) {
        if (&each == &ground || each.style != ground.style || contains(whole, each.box)) continue;
        const Rect reach{{whole.minX() - slack, whole.minY() - slack},
                         {whole.size.width + 2 * slack, whole.size.height + 2 * slack}};
        if (reach.intersection(each.box).empty() || !arePieces(each, ground)) continue;
        const Point low{std::min(whole.minX(), each.box.minX()), std::min(whole.minY(), each.box.minY())};
        const Point high{std::max(whole.maxX(), each.box.maxX()), std::max(whole.maxY(), each.box.maxY())};
        whole = {low, {high.x - low.x, high.y - low.y}};
        grown = true;
      }
    }
    return whole;
  }

  void report(const Drawn& drawn, std::string why) {
    SightFault fault{nameOfNode(*drawn.node), shownOf(drawn), std::move(why)};
    if (isAllowed(fault) || std::ranges::find(faults_, fault) != faults_.end()) return;
    faults_.push_back(std::move(fault));
  }

  void findLetters() {
    letters_.assign(drawn_.size(), {});
    for (std::size_t index = 0; index < drawn_.size(); ++index) {
      if (drawn_[index].kind != Kind::Text) continue;
      const auto& label = static_cast<const Label&>(*drawn_[index].node);
      // A text that moves, such as one that fades in and out, is judged at its full strength.
      const int strength = drawn_[index].moves ? 255 : label.opacity();
      Letters& letters = letters_[index];
      // The contrasts of its letter pixels, in runs of pixels alike.
      std::vector<std::pair<double, int>>& contrasts = contrasts_;
      contrasts.clear();
      Pixels& bounds = letters.bounds;
      // Letters mostly stand on a ground of few colours, each of which has one contrast with them.
      std::optional<Color> lastGround;
      const Pixels box = pixelsOf(drawn_[index].box, ground_);
      for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* under = ground_.at(box.left, y);
        const std::uint8_t* marked = marked_.at(box.left, y);
        for (int x = box.left; x < box.right; ++x, under += Image::bytesPerPixel, marked += Image::bytesPerPixel) {
          if (!differs(marked, under)) continue;
          ++letters.count;
          if (x < bounds.left) bounds.left = x;
          if (y < bounds.top) bounds.top = y;
          if (x >= bounds.right) bounds.right = x + 1;
          if (y >= bounds.bottom) bounds.bottom = y + 1;
          if (const Color ground = colorAt(under); ground != lastGround) {
            lastGround = ground;
            contrasts.emplace_back(contrast(blend(label.color(), ground, strength), ground), 0);
          }
          ++contrasts.back().second;
        }
      }
      if (letters.count == 0) continue;
      letters.world = worldOf(letters.bounds);
      std::ranges::sort(contrasts, std::less(), &std::pair<double, int>::first);
      int below = static_cast<int>(letters.count * unreadableShare);
      for (const auto& [value, pixels] : contrasts) {
        letters.contrast = value;
        if ((below -= pixels) < 0) break;
      }
    }
  }

  int markedPixelsIn(const Pixels& pixels) const {
    int count = 0;
    for (int y = pixels.top; y < pixels.bottom; ++y) {
      const std::uint8_t* marked = marked_.at(pixels.left, y);
      const std::uint8_t* under = ground_.at(pixels.left, y);
      for (int x = pixels.left; x < pixels.right; ++x, marked += Image::bytesPerPixel, under += Image::bytesPerPixel) {
        count += differs(marked, under);
      }
    }
    return count;
  }

  /// The surface that a text stands on: the last picture or fill drawn before it of those that letters are placed
  /// on, under the middle of its letters. A bar's fill is as long as its share, and the figure stands on its track.
  const Drawn* groundOf(std::size_t index) const {
    const Point middle = letters_[index].world.centre();
    for (std::size_t earlier = index; earlier-- > 0;) {
      const Drawn& under = drawn_[earlier];
      if (under.kind != Kind::Text && !under.style.empty() && under.style != "bar" && under.box.contains(middle)) {
        return &under;
      }
    }
    return nullptr;
  }

  void lookAtText(std::size_t index) {
    const Drawn& text = drawn_[index];
    const Letters& letters = letters_[index];
    if (letters.contrast < (isHint(static_cast<const Label&>(*text.node)) ? leastHintContrast : leastContrast)) {
      report(text, fmt::format("reads at {:.1f}:1 on what is drawn behind it", letters.contrast));
    }
    if (isArriving(*text.node)) return;
    const Drawn* ground = groundOf(index);
    // What was drawn before the ground, or before another picture that holds all of the text, as a banner's box of
    // code's own, is hidden beneath it there.
    std::size_t first = ground ? static_cast<std::size_t>(ground - drawn_.data()) + 1 : 0;
    for (std::size_t earlier = index; earlier-- > first;) {
      // What is seen of a picture lies in its box: the box is the cheaper to ask first.
      if (drawn_[earlier].kind != Kind::Text && contains(drawn_[earlier].box, letters.world) &&
          contains(seenOf(earlier), letters.world)) {
        first = earlier + 1;
        break;
      }
    }
    // A ticker slides through the window that shows it, and past the edges of what it stands on.
    if (ground && !text.moves) {
      if (std::string past = overhang(letters.world, wholeOf(*ground)); !past.empty()) {
        report(text, fmt::format("reaches {} {}", past, named(*ground)));
      }
    }
    if (options_.window && !text.moves) {
      const Rect whole = text.node->nodeToWorld().apply(static_cast<const Label&>(*text.node).textArea());
      if (std::string past = overhang(whole, engine::director().visibleRect(), 1); !past.empty()) {
        report(text, fmt::format("reaches {} the window", past));
      }
    }
    for (std::size_t other = first; other < drawn_.size(); ++other) {
      const Drawn& each = drawn_[other];
      // Each pair of texts once, told by the text on top; nothing that lies apart from the text. Asked first, as
      // the cheapest.
      if (each.kind == Kind::Text ? other >= index || letters_[other].count == 0 : !overlaps(each.box, letters.world)) {
        continue;
      }
      if (isAbove(*each.node, *text.node) || isAbove(*text.node, *each.node)) continue;
      if (each.kind == Kind::Text) {
        if (isArriving(*each.node)) continue;
        // Runs of one line of rich text abut, and may share a column of pixels.
        const Pixels common = letters.bounds.meet(letters_[other].bounds);
        if (common.right - common.left > 1 && common.bottom - common.top > 1 &&
            markedPixelsIn(common) >= sharedPixels) {
          report(text, "lies over " + named(each));
        }
      } else if (each.kind == Kind::Picture && !each.moves && each.style != "bar") {
        // A picture that holds the whole text is what it is placed on, as a row's card; an effect that moves over a
        // text, such as a glow, is drawn there on purpose, and so is the fill of a bar under the figure it shows.
        if (contains(each.box, letters.world) || !overlaps(seenOf(other), letters.world)) continue;
        if (other < index && piecesHold(other, index)) continue;
        report(text, fmt::format("{} {}", other < index ? "lies across the edge of" : "is covered by", named(each)));
      }
    }
  }

  /// A picture placed in a slot or frame lies within it, and a fill within its track. Only the nearest picture that
  /// holds it counts: a picture on a plate beside a frame is the plate's.
  void lookAtPlacedPicture(std::size_t index) {
    const Drawn& picture = drawn_[index];
    // A glow is drawn around what it marks, and a badge, such as a level's tag, is hung on the rim of what it marks.
    if (shownOf(picture).find("/effect/") != std::string::npos || picture.style == "badge") return;
    for (const Node* above = picture.node->parent(); above; above = above->parent()) {
      const auto found = indexOf_.find(above);
      if (found == indexOf_.end() || drawn_[found->second].kind != Kind::Picture) continue;
      const Drawn& holder = drawn_[found->second];
      const bool holds = holder.style == "slot" || holder.style == "frame" || holder.style == "track";
      // What hangs beside a frame, as the plate of an item's name, is placed there, not in it.
      const Rect seen = seenOf(index);
      if (holds && holder.box.contains(seen.centre())) {
        if (std::string past = overhang(seen, holder.box); !past.empty()) {
          report(picture, fmt::format("reaches {} {}", past, named(holder)));
        }
      }
      return;
    }
  }

  /// Whether something that a caption could name is drawn there: a text, or a picture that is no surface to write on.
  bool somethingIn(const Rect& place, std::size_t caption) const {
    for (std::size_t other = 0; other < drawn_.size(); ++other) {
      const Drawn& each = drawn_[other];
      if (other == caption || (each.kind == Kind::Text && letters_[other].count == 0)) continue;
      if (each.kind != Kind::Text && (each.kind == Kind::Fill || isSurface(each.style))) continue;
      if (overlaps(each.kind == Kind::Text ? letters_[other].world : each.box, place)) return true;
    }
    return false;
  }

  /// A caption, "Fragments:", names what stands after it on its line or under it: with nothing there, what it names
  /// is missing.
  void lookAtCaption(std::size_t index) {
    const auto& label = static_cast<const Label&>(*drawn_[index].node);
    std::string_view text = label.shownText();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.remove_suffix(1);
    if (!text.ends_with(':') || text.find('\n') != std::string_view::npos) return;
    const Rect& letters = letters_[index].world;
    // Of its line, which the gaps of a layout are measured in, not of its letters.
    const float height = label.nodeToWorld().apply(label.textArea()).size.height;
    const Rect beside{{letters.maxX() - slack, letters.minY()}, {captionReach * height, height}};
    const Rect under{{letters.minX(), letters.minY() - captionDrop * height},
                     {letters.size.width, captionDrop * height}};
    if (!somethingIn(beside, index) && !somethingIn(under, index)) {
      report(drawn_[index], "is a caption with nothing after it");
    }
  }

  /// A window that the world's answers fill shows something over most of it: one whose largest bare rectangle takes
  /// more than its share of the inside is a list, a ware or a value that is missing. What is drawn after the window,
  /// within it, is its content; a later screen over it is that screen's business.
  void lookAtWindow(std::size_t index) {
    // A field's ground is bare until the player types in it.
    for (const Node* above = drawn_[index].node; above && !dynamic_cast<const UILayer*>(above);
         above = above->parent()) {
      if (dynamic_cast<const engine::EditBox*>(above)) return;
    }
    const Rect area = inside(drawn_[index]);
    if (area.size.width < leastLookedAtWindow || area.size.height < leastLookedAtWindow) return;
    std::array<std::array<bool, bareCells>, bareCells> taken{};
    const float cellWidth = area.size.width / bareCells, cellHeight = area.size.height / bareCells;
    for (std::size_t later = index + 1; later < drawn_.size(); ++later) {
      const Drawn& each = drawn_[later];
      if (each.kind == Kind::Text && letters_[later].count == 0) continue;
      const Rect box = each.kind == Kind::Text      ? letters_[later].world
                       : each.kind == Kind::Picture ? seenOf(later)
                                                    : each.box;
      const Rect common = box.intersection(area);
      if (common.empty() || contains(box, area)) continue;
      const auto cell = [](float from, float size) {
        return std::clamp(static_cast<int>(from / size), 0, bareCells - 1);
      };
      const int left = cell(common.minX() - area.minX(), cellWidth),
                right = cell(common.maxX() - area.minX() - 0.01f, cellWidth);
      const int low = cell(common.minY() - area.minY(), cellHeight),
                high = cell(common.maxY() - area.minY() - 0.01f, cellHeight);
      for (int row = low; row <= high; ++row) {
        for (int column = left; column <= right; ++column) taken[row][column] = true;
      }
    }
    // The largest rectangle of bare cells, row by row over the heights of the bare columns above each.
    std::array<int, bareCells> heights{};
    int largest = 0;
    for (const auto& row : taken) {
      for (int column = 0; column < bareCells; ++column) heights[column] = row[column] ? 0 : heights[column] + 1;
      for (int column = 0; column < bareCells; ++column) {
        int lowest = heights[column];
        for (int end = column; end < bareCells && lowest > 0; ++end) {
          lowest = std::min(lowest, heights[end]);
          largest = std::max(largest, lowest * (end - column + 1));
        }
      }
    }
    const double share = static_cast<double>(largest) / (bareCells * bareCells);
    if (share > bareShare) report(drawn_[index], fmt::format("is bare over {:.0f} % of it", share * 100));
  }

  /// A plate that the world fills with a value, or a row of values, shows what the world holds: a plate whose
  /// figures all read 0, or a row of two figures or more that all do, was filled from nothing.
  void lookForZeros() {
    struct Figures {
      int count = 0, zeros = 0;
      std::size_t firstZero = 0;
      bool onPlate = false;
    };
    // By the plate that they stand on, or else by their row: a screen inside another, as a list's row. In the order
    // in which they are first drawn.
    std::vector<std::pair<const void*, Figures>> groups;
    for (std::size_t index = 0; index < drawn_.size(); ++index) {
      const Drawn& each = drawn_[index];
      if (each.kind != Kind::Text || letters_[index].count == 0 || each.moves ||
          liesBehind(index, letters_[index].world)) {
        continue;
      }
      const std::string_view text = static_cast<const Label&>(*each.node).shownText();
      const Drawn* ground = groundOf(index);
      const bool onPlate = ground && ground->style == "plate";
      const void* group = onPlate ? static_cast<const void*>(ground) : each.screen;
      if (onPlate ? !endsInFigure(text) : !each.screen || !isFigure(text) || !isInsideAScreen(*each.screen)) continue;
      auto found = std::ranges::find(groups, group, &std::pair<const void*, Figures>::first);
      if (found == groups.end()) found = groups.insert(groups.end(), {group, {}});
      Figures& figures = found->second;
      figures.onPlate = onPlate;
      ++figures.count;
      if (endsInZero(text) && figures.zeros++ == 0) figures.firstZero = index;
    }
    for (const auto& [group, figures] : groups) {
      if (figures.zeros < figures.count || figures.count < (figures.onPlate ? 1 : 2)) continue;
      const Drawn& first = drawn_[figures.firstZero];
      report(first, figures.onPlate ? "reads 0 on its plate"
                                    : fmt::format("is one of a row of {} figures that are all 0", figures.count));
    }
  }

  std::vector<Drawn> drawn_;
  const Frame& ground_;
  const Frame& marked_;
  const SightOptions& options_;
  std::vector<ScreenGrounds> screens_;
  std::vector<std::optional<Rect>> seen_;
  std::unordered_map<const Node*, std::size_t> indexOf_;
  /// The fills that a pop-up stands on, as the router hangs one in the dimming that it puts around it, in the tree of
  /// the screen that it dims or in none; a fill that holds no screen is drawn over what lies under it, and excuses
  /// nothing.
  std::vector<std::size_t> dimmings_;
  /// The nodes that the screens' layouts name.
  std::unordered_set<const Node*> named_;
  std::vector<Letters> letters_;
  std::vector<std::pair<double, int>> contrasts_;
  std::vector<SightFault> faults_;
};

/// The labels' look, to be put back after the frames.
struct Look4 {
  Label* label;
  Color color;
  std::uint8_t opacity;
  /// Of the frame, where the text may draw.
  Pixels area;
};

/// Of every other pixel each way, which is as good for telling light from dark.
double meanLuminance(const Frame& frame, const Pixels& pixels) {
  double sum = 0;
  int count = 0;
  for (int y = pixels.top; y < pixels.bottom; y += 2) {
    const std::uint8_t* pixel = frame.at(pixels.left, y);
    for (int x = pixels.left; x < pixels.right; x += 2, ++count, pixel += 2 * Image::bytesPerPixel) {
      sum += luminance(colorAt(pixel));
    }
  }
  return count ? sum / count : 0;
}

/// What is drawn where, and how: two scenes alike in it look alike.
std::size_t likeness(const std::vector<Drawn>& drawn) {
  std::size_t hash = drawn.size();
  const auto mix = [&hash](auto value) {
    hash ^= std::hash<decltype(value)>()(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  };
  for (const Drawn& each : drawn) {
    mix(reinterpret_cast<std::uintptr_t>(each.node));
    for (const float edge : {each.box.minX(), each.box.minY(), each.box.maxX(), each.box.maxY()})
      mix(std::lround(edge));
    mix(each.node->opacity());
    const Color color = each.node->color();
    mix((color.r << 16) | (color.g << 8) | color.b);
    if (const auto* label = dynamic_cast<const Label*>(each.node)) mix(std::string_view(label->shownText()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(each.node)) {
      mix(reinterpret_cast<std::uintptr_t>(sprite->texture().get()));
      mix(std::lround(sprite->textureRect().size.width));
    }
  }
  return hash;
}

}  // namespace

std::vector<SightFault> sightFaults(Driver& driver, const SightOptions& options) {
  Node* scene = engine::director().runningScene();
  if (!scene) return {};
  std::vector<Drawn> drawn;
  collect(*scene, engine::director().visibleRect(), nullptr, false, drawn);
  if (options.lookedAt && !options.lookedAt->insert(likeness(drawn)).second) return {};

  const Size frameSize = engine::director().frameSize() * frameScale;
  Frame ground{.width = static_cast<int>(frameSize.width), .height = static_cast<int>(frameSize.height)};
  std::vector<Look4> texts;
  std::vector<Rect> areas;
  Pixels part{1 << 30, 1 << 30, -1, -1};
  for (const Drawn& each : drawn) {
    if (each.kind != Kind::Text) continue;
    auto* label = static_cast<Label*>(each.node);
    texts.push_back(
        {label, label->color(), label->opacity(), pixelsOf(label->nodeToWorld().apply(label->textArea()), ground)});
    // Made clear rather than hidden: what hangs on a text, as a speech bubble on a name, is still drawn.
    label->Node::setOpacity(0);
    const Pixels& area = texts.back().area;
    if (area.empty()) continue;
    part = {std::min(part.left, area.left), std::min(part.top, area.top), std::max(part.right, area.right),
            std::max(part.bottom, area.bottom)};
    areas.push_back({{static_cast<float>(area.left), static_cast<float>(area.top)},
                     {static_cast<float>(area.right - area.left), static_cast<float>(area.bottom - area.top)}});
  }
  if (part.empty()) part = {};
  Frame marked = ground;
  ground.part = marked.part = part;
  std::optional<Image> drawnGround = driver.capture(frameScale, areas);
  if (drawnGround) ground.image = std::move(*drawnGround);
  // Each text is marked in black or white, whichever stands out from the ground under it, so that its letters can
  // be told from the ground whatever colour they are drawn in.
  for (const Look4& text : texts) {
    if (!drawnGround) continue;
    const double under = meanLuminance(ground, text.area);
    text.label->Node::setColor(under > 0.3 ? engine::color::black : engine::color::white);
    text.label->Node::setOpacity(255);
  }
  std::optional<Image> drawnMarked = drawnGround ? driver.capture(frameScale, areas) : std::nullopt;
  for (const Look4& text : texts) {
    text.label->Node::setColor(text.color);
    text.label->Node::setOpacity(text.opacity);
  }
  if (!drawnGround || !drawnMarked) return {};
  marked.image = std::move(*drawnMarked);
  return Look(std::move(drawn), ground, marked, options).faults();
}

std::string nameOfNode(const Node& node) {
  const auto screenAbove = [](const Node& below) -> const UILayer* {
    for (const Node* above = below.parent(); above; above = above->parent()) {
      if (const auto* screen = dynamic_cast<const UILayer*>(above)) return screen;
    }
    return nullptr;
  };
  const auto layoutOf = [](const UILayer& screen) {
    return screen.layoutName().empty() ? classNameOf(screen) : screen.layoutName();
  };
  for (const Node* step = &node; step; step = step->parent()) {
    const UILayer* screen = screenAbove(*step);
    if (!screen) break;
    const auto& vars = screen->nodeVars();
    const auto var = std::ranges::find(vars, step, [](const NodeVar& each) { return each.node.get(); });
    if (var != vars.end()) {
      return fmt::format("{}: {}{}", layoutOf(*screen), var->name, step == &node ? "" : " > a " + classNameOf(node));
    }
  }
  std::string screens;
  for (const UILayer* screen = screenAbove(node); screen; screen = screenAbove(*screen)) {
    screens = screens.empty() ? layoutOf(*screen) : layoutOf(*screen) + " > " + screens;
  }
  const Point corner = node.toWorld({});
  return fmt::format("{}: a {} at {},{}", screens.empty() ? "the scene" : screens, classNameOf(node),
                     std::lround(corner.x), std::lround(corner.y));
}

bool leavesTheWindowByDesign(std::string_view where) {
  constexpr std::string_view byDesign[] = {"atlas-", "home.map: btn_worldwar > "};
  return std::ranges::any_of(byDesign, [&](std::string_view start) { return where.starts_with(start); });
}

}  // namespace sandbox
