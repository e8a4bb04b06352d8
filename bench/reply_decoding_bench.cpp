// A full bag in the game's wire format, against the same data as JSON.

#include <json/json.h>

#include "bench/support/figures.h"
#include "platform/sfs/frame.h"
#include "sandbox/server/practice_server.h"
#include "sandbox/server/script/json.h"

namespace {

constexpr std::size_t replySize = 64 * 1024;

// Built on the first call and then shared, so that both benchmarks work on the same items.
const sfs::Message& bagReply() {
  static const sfs::Message message = [] {
    const auto kinds = sandbox::PracticeServer().expand(R"(["@sword", "@prop", "@sword", "@coat", "@box"])");
    const sfs::Array& samples = *kinds.get<sfs::Array>();
    // The list alone is measured before every append until its encoding reaches replySize, so the
    // whole message comes out somewhat larger. The samples repeat in order: with five of them, the
    // sixth item is the first sample again.
    sfs::Array items;
    while (sfs::encodeValue(items)->size() < replySize) items.push_back(samples[items.size() % samples.size()]);
    return sfs::Message(sfs::Action::CallExtension,
                        {{"c", "equ.bag"}, {"p", sfs::Object{{"ret", 0}, {"list", items}}}});
  }();
  return message;
}

void decodeFrame(benchmark::State& state) {
  const sfs::Bytes frame = *sfs::encodeFrame(bagReply());
  for (auto _ : state) {
    // A fresh reader for each pass, so that no state carries over from the last one; the frame was
    // encoded before the timing began.
    sfs::FrameReader reader;
    reader.feed(frame);
    if (!reader.next()) state.SkipWithError("the frame did not decode");
  }
  state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(decodeFrame)->Unit(benchmark::kMicrosecond);

void parseJson(benchmark::State& state) {
  const std::string text = sandbox::toJson(bagReply().params);
  Json::CharReaderBuilder builder;
  // Keeping comments would be extra work for the parser that the figure is not about.
  builder["collectComments"] = false;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value tree;
    if (!reader->parse(text.data(), text.data() + text.size(), &tree, nullptr)) state.SkipWithError("no JSON");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(parseJson)->Unit(benchmark::kMicrosecond);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  // If parsing the JSON takes 90 µs, decoding the frame may take up to 30 µs.
  return {ratioAtMost("Decoding a 64 kB reply, against parsing it as JSON", "decodeFrame", "parseJson", 1.0 / 3)};
}
