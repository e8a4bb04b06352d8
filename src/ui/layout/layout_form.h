#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"

// A layout file read once into what building its nodes takes: every key looked up and every number parsed, so that
// the rows of a long list, each built from the same file, only copy. What depends on the device, the window, the
// words or the pictures at hand is still decided as each node is built.
namespace layout {

/// The edges of the window to which a node keeps its distance. The numbers are those of "offsetType".
enum class Edges { None, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// The entries that yield a node; any other yields none, and takes its children along.
enum class Kind { Sprite, Label, ColorLayer, Container, Nested, TextInput };

/// A place that a layout gives for a wide or a narrow device.
struct PlaceChoice {
  int layout = 0;
  Edges edges = Edges::None;
  /// y is down here, as in the file.
  Point position;
};

/// One entry of a layout, and those under it.
struct Form {
  Kind kind = Kind::Container;
  /// Whether the entry has properties at all; one without them keeps what making its node gave it.
  bool hasProperties = false;
  int z = 0;

  // Making the node
  int createMethod = 0;
  std::string image;
  Rect textureRect;
  std::string sheet;
  std::string frame;
  std::string font;
  float fontSize = 0;
  Size dimensions;
  int align = 0;
  std::string wordFile;
  std::string wordKey;
  std::string wordString;
  bool fullScreen = false;
  bool scrolls = false;
  Size size;
  std::optional<Color4> color;
  std::string mapName;

  // Placing and shaping it
  std::vector<PlaceChoice> choices;
  bool placedByLayout = false;
  /// y is up here, though it is down in the file.
  Point position;
  Edges edges = Edges::None;
  std::optional<Point> anchor;
  Point scale{1, 1};
  std::optional<int> stretchX;
  std::optional<int> stretchY;
  int rotation = 0;
  int tag = -1;
  bool visible = true;
  bool flipX = false;
  bool flipY = false;
  bool tileX = false;
  bool tileY = false;
  Rect inputRect;
  std::optional<int> limitLength;

  // Its name and touch area
  std::string var;
  bool touch = false;
  int touchTag = 0;
  Rect touchRect;
  int tapEffect = 0;
  std::optional<float> radius;
  std::string selectedImage;
  std::string disabledImage;

  /// The entry itself, for the action that it runs.
  std::optional<engine::Plist> action;
  std::vector<Form> children;
};

/// A whole file.
struct LayoutFile {
  std::string mapName;
  int width = 0;
  int height = 0;
  /// The entry that holds the others.
  Form graph;
  /// How many entries have a touch area, and how many a name.
  std::size_t touchAreas = 0;
  std::size_t namedNodes = 0;
};

/// Reads the file, once for as long as its contents are the same.
const LayoutFile& formOf(const std::shared_ptr<const engine::Plist>& file);
/// Whether `formOf` has read these contents already.
bool isFormed(const std::shared_ptr<const engine::Plist>& file);
/// Has the thread that parses layout files ahead read them into their forms too, for `formOf` to take.
void formWhenParsedAhead();

}  // namespace layout
