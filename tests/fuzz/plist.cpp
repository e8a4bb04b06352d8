#include "platform/engine/resource/plist.h"

#include <cstdint>
#include <cstdlib>

#include "platform/engine/base/log.h"

namespace {

/// Reads a value in every way, and checks that each key leads to its own entry.
void walk(const engine::Plist& value) {
  value.integer();
  value.real();
  value.rect();
  for (const engine::Plist& item : value.items()) walk(item);
  for (const auto& [key, member] : value.entries()) {
    if (!member || &value[key] != &member) std::abort();
    walk(member);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogListener([](std::string_view) {});
  walk(engine::parsePlist({reinterpret_cast<const char*>(data), size}));
  return 0;
}
