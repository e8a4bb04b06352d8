// Chat lines and data files reach the splitters unchecked. They must survive any bytes, and lose none.

#include <fmt/ranges.h>

#include <cstdint>
#include <cstdlib>

#include "core/split.h"
#include "core/text.h"
#include "core/utf8.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator = "") {
  return fmt::format("{}", fmt::join(pieces, separator));
}

bool isWellFormed(std::string_view text) { return join(Utility::split_utf8_string(text)) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Utility;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  require(join(splitUTF8(text)) == text);
  require(text.starts_with(join(split_utf8_string(text))));
  require(join(splitArgString(text, ","), ",") == text);
  require(join(splitStringSpecial(text), ";") == text);
  require(join(splitString(text, ","), ",") + (text.ends_with(',') ? "," : "") == text);
  for (const std::string& line : splitLines(text)) require(!line.empty());
  for (const std::string& number : splitString(text, "(", ")")) toInt(number), toFloat(number);
  getSubStr2(text, "npc-", "-");
  const auto pieces = splitStringByLength(text, "#");

  if (isWellFormed(text)) {
    for (const std::string& piece : pieces) require(isWellFormed(piece));
    if (text.find('#') == text.npos) {
      for (const std::string& piece : splitStringByLength("#00ff00$20" + std::string(text), "#")) {
        require(isWellFormed(piece));
      }
    }
  }
  return 0;
}
