#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/geometry.h"

namespace engine {

/// One value of a property list: a dictionary, an array, a leaf, or nothing. It never changes once made,
/// so copies share their members and are cheap.
///
/// Every leaf is text, and booleans are "1" and "0". Look-ups never fail: what is absent or of another kind is
/// nothing, which reads as "", 0 and no items, so `file["mapInfo"]["mapName"].text()` is always safe.
class Plist {
 public:
  struct Entry;

  Plist() = default;
  static Plist leaf(std::string text);
  static Plist array(std::vector<Plist> items);
  /// A key given twice keeps its first place and its last value.
  static Plist dictionary(std::vector<Entry> entries);

  /// False for nothing.
  explicit operator bool() const { return kind_ != Kind::Nothing; }
  bool isLeaf() const { return kind_ == Kind::Leaf; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isDictionary() const { return kind_ == Kind::Dictionary; }

  const Plist& operator[](std::string_view key) const;
  bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
  /// A dictionary's entries, in file order.
  std::span<const Entry> entries() const;

  std::span<const Plist> items() const;
  const Plist& item(std::size_t index) const;

  const std::string& text() const { return text_; }
  /// These read the number that the text starts with, or 0. The fallback stands for what is not a leaf.
  int integer(int fallback = 0) const;
  float real(float fallback = 0) const;
  bool boolean(bool fallback = false) const { return integer(fallback) != 0; }

  /// These read "{x,y}", "{w,h}" and "{{x,y},{w,h}}" or "{x,y,w,h}". Numbers that are lacking are 0.
  Point point() const;
  Size size() const;
  Rect rect() const;

 private:
  enum class Kind : std::uint8_t { Nothing, Leaf, Array, Dictionary };

  struct Members;

  Kind kind_ = Kind::Nothing;
  std::string text_;
  std::shared_ptr<const Members> members_;
};

struct Plist::Entry {
  std::string key;
  Plist value;
};

/// Reads XML property-list text. Damaged or hostile text gives a log line with `name` in it, and nothing.
/// Safe on any thread.
Plist parsePlist(std::string_view xml, std::string_view name = "(text)");

/// Reads a property-list file of any extension through the search paths. A missing one gives nothing and is not
/// reported. Safe on any thread.
Plist readPlist(std::string_view name);

/// `readPlist`, remembered by the file's full path; never null. Failures are not remembered. A name that found its file
/// is not looked for on the disk again until the folders change or a file is written. Main thread only.
std::shared_ptr<const Plist> cachedPlist(std::string_view name);

/// `readPlist`, which takes the file parsed when `readPlistsAhead` asked for it, and remembers nothing: for a cache of
/// its own that the caller keeps. Main thread only.
Plist takePlist(std::string_view name);

/// Has a thread of its own parse these files, by the names that `cachedPlist` takes, which then takes them parsed.
/// Main thread only.
void readPlistsAhead(const std::vector<std::string>& names);
/// How many files `cachedPlist` and `takePlist` parsed where they were asked for, since nothing had read them ahead:
/// work that a loader could have left to that thread. Their full paths are kept from `keepNamesParsedInPlace` on.
std::size_t plistsParsedInPlace();
void keepNamesParsedInPlace();
const std::vector<std::string>& namesParsedInPlace();
/// Whether that thread still has files to parse.
bool readingPlistsAhead();
/// Whether it still has any of these, by the names that `readPlistsAhead` took, to parse.
bool readingPlistsAhead(const std::vector<std::string>& names);

/// Makes `cachedPlist` read its files anew, as it must after an update. What it has handed out stays valid.
void forgetCachedPlists();

}  // namespace engine
