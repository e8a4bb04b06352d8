/*
 * Times engine::parsePlist against libxml2 building a document tree from the same text. Two
 * generators make that text by repeating one numbered entry, and it is built when the benchmarks
 * are registered, so making it stays out of the timings. The figures find their results by name,
 * so a function name or capture label must change together with the strings at the end.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <libxml/parser.h>

#include <string>

#include "bench/support/figures.h"
#include "platform/engine/resource/plist.h"

namespace {

constexpr std::size_t fileSize = 200'000;

/// A property list of about `fileSize` bytes, made of numbered copies of one entry.
std::string repeatedEntry(std::string_view entry) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  // The size is checked before each append, so the entries overshoot fileSize by less than one
  // entry, and the closing tags come on top. The number keeps the top-level keys distinct.
  for (int number = 0; xml.size() < fileSize; ++number) xml += fmt::format(fmt::runtime(entry), number);
  return xml + "</dict>\n</plist>\n";
}

std::string wordFile() {
  return repeatedEntry("\t<key>warning_{0}</key>\n\t<string>You need @ more diamonds for offer {0}.</string>\n");
}

std::string layoutFile() {
  // Doubled braces come out of fmt as single ones: for number 7 the position reads {7,320}.
  return repeatedEntry(R"(	<key>node{0}</key>
	<dict>
		<key>type</key>
		<string>Sprite</string>
		<key>initProperty</key>
		<dict>
			<key>imageFile</key>
			<string>public/button_{0}.png</string>
			<key>pos</key>
			<string>{{{0},320}}</string>
			<key>touchEnable</key>
			<true/>
		</dict>
		<key>actions</key>
		<array>
			<string>FadeIn(0.3)</string>
		</array>
	</dict>
)");
}

void propertyList(benchmark::State& state, const std::string& xml) {
  for (auto _ : state) {
    if (!engine::parsePlist(xml)) return state.SkipWithError("not read");
  }
}

/// The yardstick: the property list must take no longer than this.
void documentTree(benchmark::State& state, const std::string& xml) {
  for (auto _ : state) {
    xmlDoc* document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!document) return state.SkipWithError("not read");
    // The caller owns the tree, so each pass frees it, and the freeing counts in the time.
    xmlFreeDoc(document);
  }
}

BENCHMARK_CAPTURE(propertyList, words, wordFile());
BENCHMARK_CAPTURE(documentTree, words, wordFile());
BENCHMARK_CAPTURE(propertyList, layout, layoutFile());
BENCHMARK_CAPTURE(documentTree, layout, layoutFile());

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {ratioAtMost("A 200 kB word file against its document tree", "propertyList/words", "documentTree/words", 1),
          ratioAtMost("A 200 kB layout against its document tree", "propertyList/layout", "documentTree/layout", 1)};
}
