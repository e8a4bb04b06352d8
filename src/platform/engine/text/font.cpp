/*
 * Turns a font name and size into a shared `Font` and answers what each character's glyph is.
 * `Font::named` rounds the size and asks `FontCache`, which builds a font on its first request
 * from one typeface for the name followed by the fallbacks. `openAhead` opens the same files on
 * another thread, and their typefaces join the cache at the next `takeOpened`, which comes before
 * a new font looks for its own. A `Font` then finds each character's glyph once, on first use, and
 * leaves rendering and painting to the typeface that has it.
 */
#include "platform/engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/text/typeface.h"

namespace engine {
namespace {

constexpr int maxPixelSize = 256;

/// For characters that the named font lacks: Chinese first, then symbols. A phone has some of these, a desktop others.
constexpr std::string_view fallbackFiles[] = {
    "/system/fonts/NotoSansCJK-Regular.ttc",
    "/system/fonts/DroidSansFallback.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

/// The files that a font name may mean, best first.
std::vector<std::string> candidateFiles(std::string_view name) {
  // "Helvetica-Bold" gives fonts/Helvetica-Bold.ttf, fonts/Helvetica-Bold, then Roboto-Bold and
  // LiberationSans-Bold; "Times-BoldItalic" ends with NotoSerif-BoldItalic and
  // LiberationSerif-BoldItalic. The second form serves names that carry their own extension.
  const auto mentions = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
  const bool serif = mentions("Georgia") || mentions("Times");
  std::string style = mentions("Bold") ? "Bold" : "";
  if (mentions("Italic") || mentions("Oblique")) style += "Italic";
  if (style.empty()) style = "Regular";
  return {fmt::format("fonts/{}.ttf", name), fmt::format("fonts/{}", name),
          fmt::format("/system/fonts/{}-{}.ttf", serif ? "NotoSerif" : "Roboto", style),
          fmt::format("/usr/share/fonts/truetype/liberation2/Liberation{}-{}.ttf", serif ? "Serif" : "Sans", style)};
}

/// A font by its name and size, which a layout's every label asks for: looked up without making a key.
struct FontKey {
  // Only a view: a key that is kept must look at a string that outlives it.
  std::string_view name;
  int pixelSize = 0;
  bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
  std::size_t operator()(const FontKey& key) const {
    // The product is taken before the xor. The factor is odd, so two sizes of one name never get
    // the same hash.
    return std::hash<std::string_view>{}(key.name) ^ static_cast<std::size_t>(key.pixelSize) * 0x9E3779B97F4A7C15ull;
  }
};

class FontCache {
 public:
  std::shared_ptr<Font> font(std::string_view name, int pixelSize) {
    if (const auto found = fonts_.find(FontKey{name, pixelSize}); found != fonts_.end()) return found->second;
    // The kept key looks at a name of `names_`, whose entries never move.
    auto font = std::make_shared<Font>(typefacesFor(name), pixelSize);
    // A name already kept for another size is returned as it is, so the keys of all its sizes look
    // at one string.
    const std::string& kept = *names_.emplace(name).first;
    fonts_.emplace(FontKey{kept, pixelSize}, font);
    return font;
  }

  void openAhead(const std::vector<std::string>& names) {
    // Takes in an earlier batch first, so that the filter below knows its files and replacing
    // `opening_` loses none of them.
    takeOpened();
    std::vector<std::vector<std::string>> choices;
    for (const std::string& name : names) choices.push_back(candidateFiles(name));
    for (const std::string_view file : fallbackFiles) choices.push_back({std::string(file)});
    // One known file is enough to leave a font out, even one known to be absent. Whatever is
    // skipped here is still opened by `addTypeface` when a font needs it.
    std::erase_if(choices, [this](const std::vector<std::string>& files) {
      return std::ranges::any_of(files, [this](const std::string& file) { return typefaces_.contains(file); });
    });
    // As `typefacesFor` does: the first of a font's files that opens, and every fallback.
    opening_ = std::async(std::launch::async, [choices = std::move(choices)] {
      // The thread works on its own list of names and fills a list of its own; the cache's maps
      // are changed only by its callers, in `takeOpened` and `addTypeface`.
      std::vector<std::pair<std::string, std::shared_ptr<Typeface>>> opened;
      for (const std::vector<std::string>& files : choices) {
        for (const std::string& file : files) {
          const auto path = files::find(file);
          // A failure is noted as null too, so that `addTypeface` does not try the file again.
          opened.emplace_back(file, path ? Typeface::open(*path) : nullptr);
          if (opened.back().second) break;
        }
      }
      return opened;
    });
  }

 private:
  /// What `openAhead` opened, once it has; waits for it when it has not.
  void takeOpened() {
    // `get` below leaves the future invalid, so a batch is taken in once and later calls return
    // here.
    if (!opening_.valid()) return;
    // An entry that exists already wins, as when two names of a batch led to the same system file.
    for (auto& [file, typeface] : opening_.get()) typefaces_.try_emplace(std::move(file), std::move(typeface));
  }

  std::vector<std::shared_ptr<Typeface>> typefacesFor(std::string_view name) {
    takeOpened();
    std::vector<std::shared_ptr<Typeface>> found;
    for (const std::string& file : candidateFiles(name)) {
      // Once one file has opened, the name's other candidates are not even looked for.
      if (found.empty()) addTypeface(file, found);
    }
    for (const std::string_view file : fallbackFiles) addTypeface(file, found);
    // The empty list still makes a font, which is cached like the others.
    if (found.empty()) reportMissing("font", name);
    return found;
  }

  void addTypeface(std::string_view file, std::vector<std::shared_ptr<Typeface>>& list) {
    // The new entry starts as null and stays so if the file is not found or does not open, which
    // makes it the record of the failure.
    const auto [entry, isNew] = typefaces_.try_emplace(std::string(file));
    if (isNew) {
      if (const auto path = files::find(file)) entry->second = Typeface::open(*path);
    }
    if (entry->second) list.push_back(entry->second);
  }

  /// The names that `fonts_` keys look at.
  std::set<std::string, std::less<>> names_;
  std::unordered_map<FontKey, std::shared_ptr<Font>, FontKeyHash> fonts_;
  std::map<std::string, std::shared_ptr<Typeface>> typefaces_;  // null for a file that is absent or damaged
  std::future<std::vector<std::pair<std::string, std::shared_ptr<Typeface>>>> opening_;
};

}  // namespace

void Font::openAhead(const std::vector<std::string>& names) { service<FontCache>().openAhead(names); }

std::shared_ptr<Font> Font::named(std::string_view name, float size) {
  // 20.4 becomes 20, 20.5 becomes 21 and 300 becomes 256. Below 1, and for a NaN, which fails the
  // comparison, it is 1. Limiting before rounding keeps `lround` within range.
  const int pixelSize = size >= 1 ? static_cast<int>(std::lround(std::min<float>(size, maxPixelSize))) : 1;
  return service<FontCache>().font(name, pixelSize);
}

Font::Font(std::vector<std::shared_ptr<Typeface>> typefaces, int pixelSize)
    : typefaces_(std::move(typefaces)), pixelSize_(pixelSize) {
  // The first typeface alone sets the line's measures, so a character from a fallback does not
  // change the line height. Without typefaces both stay 0.
  if (typefaces_.empty()) return;
  ascent_ = typefaces_.front()->ascent(pixelSize);
  lineHeight_ = ascent_ + typefaces_.front()->descent(pixelSize);
}

const Font::Glyph& Font::glyph(char32_t character) {
  if (character < firstBeyondAscii) {
    if (!asciiFound_.test(character)) {
      ascii_[character] = find(character);
      asciiFound_.set(character);
    }
    return ascii_[character];
  }
  // References to entries of an `unordered_map` survive its growth, so the glyph returned stays
  // valid while others are added.
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) entry->second = find(character);
  return entry->second;
}

Font::Glyph Font::find(char32_t character) const {
  // Control characters, the line feed among them, get no typeface and an advance of 0.
  if (typefaces_.empty() || character < U' ') return {};
  // If no typeface has the character, this stays: index 0 of the first one, which is a font's
  // glyph for missing characters.
  Glyph glyph{typefaces_.front().get()};
  for (const auto& typeface : typefaces_) {
    if (const unsigned index = typeface->glyphIndex(character)) {
      glyph = {typeface.get(), index};
      break;
    }
  }
  glyph.advance = glyph.typeface->advance(glyph.index, pixelSize_);
  return glyph;
}

bool Font::rendersFirst(char32_t character) {
  const Glyph& found = glyph(character);
  // A character without a typeface has nothing to render, so the answer is false and `render`
  // passes over it.
  return found.typeface && !found.typeface->holds(found.index, pixelSize_);
}

void Font::render(char32_t character) {
  const Glyph& found = glyph(character);
  if (found.typeface) found.typeface->keep(found.index, pixelSize_);
}

void Font::paint(char32_t character, Image& image, int x, int baseline) {
  const Glyph& found = glyph(character);
  if (found.typeface) found.typeface->paint(found.index, pixelSize_, image, x, baseline);
}

}  // namespace engine
