// From an entry of a clip file to an `EmhActionScript`.

#include "battle/timeline/action_script.h"
#include "battle/timeline/script_actions.h"
#include "core/checked.h"
#include "core/dictionary.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/texture_cache.h"

using engine::Plist;

namespace {

struct KindName {
  std::string_view name;
  ScriptKind kind;
};

// The names are matched letter for letter against the "nodeType" of an entry, so their spelling
// belongs to the file format, "particeSystem" included.
constexpr KindName kindNames[] = {
    {"sprite", ScriptKind::Sprite},
    {"actionRole", ScriptKind::Role},
    {"labelTTF", ScriptKind::TextLabel},
    {"labelAtlas", ScriptKind::NumberLabel},
    {"progressTimer", ScriptKind::ProgressBar},
    {"particeSystem", ScriptKind::Particles},
    {"ActionSpriteSet", ScriptKind::SpriteSet},
    {"ActionRoleSet", ScriptKind::RoleSet},
    {"headstatus", ScriptKind::HeadStatus},
};

constexpr std::string_view texturePathKey = "texturePath";
constexpr std::string_view setPathKey = "actSetPath";
constexpr std::string_view labelTextKey = "labelStr";

ScriptKind readKind(const Plist& name) {
  // An entry without a type is a sprite, while a type that is not in the table becomes `Unknown`,
  // which does nothing when it is run.
  if (!name) return ScriptKind::Sprite;
  const KindName* known = findBy(kindNames, &KindName::name, name.text());
  return known ? known->kind : ScriptKind::Unknown;
}

// Values that a resetting script applies unless its entry overrides them. Some do more than
// restore a neutral state: the empty `setPath` makes a sprite drop its children, and `makesRadial`
// turns a progress bar radial even when its entry says nothing of a type.
EmhActionScript resettingScript() {
  return {.resets = true,
          .anchor = anchor::centre,
          .position = Point(),
          .scale = 1,
          .scaleX = 1,
          .scaleY = 1,
          .skewX = 0,
          .skewY = 0,
          .rotation = 0,
          .visible = true,
          .zOrder = 0,
          .texturePath = "",
          .textureRect = Rect(),
          .opacity = 255,
          .color = engine::color::white,
          .flipX = false,
          .flipY = false,
          .labelText = "",
          .makesRadial = true,
          .percentage = 0,
          .setPath = ""};
}

/// Stores a key's value only when the entry has the key.
class EntryReader {
 public:
  explicit EntryReader(const Plist& entry) : entry_(entry) {}

  template <class Value, class Convert>
  void read(std::string_view key, std::optional<Value>& property, Convert convert) const {
    // A missing key leaves the property alone, so it keeps either its reset value or no value at
    // all.
    if (entry_.has(key)) property = convert(key, entry_);
  }
  void read(std::string_view key, std::optional<float>& property) const { read(key, property, Utility::floatForKey); }
  void read(std::string_view key, std::optional<bool>& property) const { read(key, property, Utility::boolForKey); }
  void read(std::string_view key, std::optional<Point>& property) const { read(key, property, Utility::pointForKey); }
  void read(std::string_view key, std::optional<std::string>& property) const {
    read(key, property, Utility::valueForKey);
  }

 private:
  const Plist& entry_;
};

void readPlacement(const Plist& entry, EmhActionScript& script) {
  const EntryReader reader(entry);
  reader.read("anchorPosition", script.anchor);
  reader.read("position", script.position);
  reader.read("scale", script.scale);
  reader.read("scaleX", script.scaleX);
  reader.read("scaleY", script.scaleY);
  reader.read("skewX", script.skewX);
  reader.read("skewY", script.skewY);
  reader.read("rotation", script.rotation);
  reader.read("visable", script.visible);
  if (const Plist& z = entry["zOrder"]) script.zOrder = clampToInt(z.real());
}

void readTint(const Plist& entry, EmhActionScript& script) {
  if (const Plist& opacity = entry["opacity"]) script.opacity = Utility::toComponent(opacity.real());
  EntryReader(entry).read("color", script.color, Utility::rgbForKey);
}

void readSprite(const Plist& entry, EmhActionScript& script) {
  const EntryReader reader(entry);
  readTint(entry, script);
  reader.read("bolFlipX", script.flipX);
  reader.read("bolFlipY", script.flipY);
  reader.read(texturePathKey, script.texturePath);
  // Naming a picture also gives the script a blank rectangle, even without resets. This must come
  // before "textureRect" is read, or it would wipe out the entry's own rectangle.
  if (entry.has(texturePathKey)) script.textureRect = Rect();
  reader.read("textureRect", script.textureRect, Utility::rectForKey);
  reader.read(setPathKey, script.setPath);

  // A non-empty text proves that the key is there and thus that `texturePath` has a value, which
  // the next line relies on.
  if (!entry.has("textureAliasTexParameters") || entry[texturePathKey].text().empty()) return;
  // Smoothing is switched off once, while the clip is read, and on the texture itself rather than
  // on the sprite that will show it.
  if (const auto texture = engine::textureCache().load(*script.texturePath)) texture->setSmooth(false);
}

void readNumberLabel(const Plist& entry, EmhActionScript& script) {
  // Only the first character counts: "0123" gives '0'. An empty text keeps the '.' that the script
  // starts with.
  if (const std::string& start = entry["startCharMap"].text(); !start.empty()) script.startCharacter = start.front();
  script.labelCell = {static_cast<float>(entry["labelWidth"].integer()),
                      static_cast<float>(entry["labelHeight"].integer())};
}

// Keys that the kind does not use are ignored: a text label takes a tint but no picture, and a
// particle script takes a picture but no tint. A new kind needs its case here and another in
// `runKind`.
void readKeysOfKind(const Plist& entry, EmhActionScript& script) {
  const EntryReader reader(entry);
  switch (script.kind) {
    case ScriptKind::Sprite:
    case ScriptKind::Role: return readSprite(entry, script);
    case ScriptKind::SpriteSet:
    case ScriptKind::RoleSet: return reader.read(setPathKey, script.setPath);
    case ScriptKind::Particles:
    case ScriptKind::HeadStatus: return reader.read(texturePathKey, script.texturePath);
    case ScriptKind::TextLabel: readTint(entry, script); return reader.read(labelTextKey, script.labelText);
    case ScriptKind::NumberLabel:
      reader.read(texturePathKey, script.texturePath);
      reader.read(labelTextKey, script.labelText);
      return readNumberLabel(entry, script);
    case ScriptKind::ProgressBar:
      reader.read(texturePathKey, script.texturePath);
      // Read as a whole number, although the property is a float.
      reader.read("percentage", script.percentage, Utility::intForKey);
      // Or-ed in, so that a missing key does not undo the true of a resetting script. The key's
      // presence is enough; its value is not looked at.
      script.makesRadial |= entry.has("progressTimerType");
      return;
    case ScriptKind::Unknown: return;
  }
}

}  // namespace

// The order matters: the defaults come first so that keys can overwrite them, and the kind must be
// known before the keys of that kind are read.
EmhActionScript EmhActionScript::fromDictionary(const Plist& entry, bool resets) {
  EmhActionScript script = resets ? resettingScript() : EmhActionScript();
  script.kind = readKind(entry["nodeType"]);
  script.tag = entry["tag"].integer(Node::noTag);
  script.fatherTagPath = entry["fatherTagArray"].text();
  readPlacement(entry, script);
  readKeysOfKind(entry, script);
  // Building an action can read other clip files at once, when its text holds the word "script".
  // The clip cache has therefore already marked the file in hand when it gets here.
  script.action = creatAction(entry["action"].text());
  script.foreverAction = creatAction(entry["actionForever"].text());
  return script;
}

EmhActionScriptCache& EmhActionScriptCache::sharedActionScriptCache() {
  return engine::service<EmhActionScriptCache>();
}

// The answer is the tag as the script holds it: `Node::noTag` for a script without one, and 0 also
// for a script whose tag really is 0.
int EmhActionScriptCache::getActionScriptTagByName(std::string_view name) const {
  const ActionScriptPtr* script = findAt(scripts_, name);
  return script ? (*script)->tag : 0;
}
