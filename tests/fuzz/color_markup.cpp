// What another player may type into the chat, through every builder of coloured words.

#include "ui/text/color_markup.h"

#include <cstdint>
#include <cstdlib>

#include "platform/engine/base/log.h"
#include "ui/text/color_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogListener([](std::string_view) {});
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Whatever was typed, a face's text must hold no dot, slash or backslash; one that does aborts
  // the run.
  for (const MarkupPiece& piece : parseColorMarkup(text, {.faces = true}).pieces) {
    if (piece.kind == MarkupPiece::Kind::Face && piece.text.find_first_of("./\\") != std::string::npos) std::abort();
  }
  // The length's parity picks the mode, so an input replays the same way: 7 bytes cut long pieces,
  // 8 do not.
  const bool cutLongPieces = size % 2 == 1;
  Utility::createDiffColorWord(text, "Helvetica", 20, anchor::centre, 0, cutLongPieces);
  Utility::createDiffColorWordWithFace(text, "Helvetica", 20, anchor::topLeft, 120, cutLongPieces);
  Utility::createWordLimit1024(text, {120, 0}, engine::TextAlign::left, "Helvetica", 20, {});
  // No director steps here, so nodes left by the builders are released by hand before the next
  // input.
  engine::freeRemovedNodes();
  return 0;
}
