#include <cstdlib>

#include "platform/engine/base/log.h"
#include "platform/sfs/directory.h"
#include "platform/sfs/frame.h"

namespace {

using namespace sfs;

/// Whatever decodes must encode, and the second trip must change nothing more.
void checkRoundTrip(const Value& value) {
  const std::optional<Bytes> bytes = encodeValue(value);
  if (!bytes || encodeValue(std::get<Value>(decodeValue(*bytes))) != bytes) std::abort();
}

/// A client that is logged in and in a room, so that a message has something to act on.
Directory busyDirectory() {
  Directory directory;
  directory.apply({Action::Login, {{"id", 0}}});
  directory.apply({Action::JoinRoom, {{"r", Array{0, "room"}}, {"ul", Array{Array{0, "me"}, Array{1, "other"}}}}});
  return directory;
}

/// Few random inputs are whole frames, so each is also tried as the parameters of every action.
void tryAsValue(ByteSpan bytes) {
  const auto decoded = decodeValue(bytes);
  const auto* value = std::get_if<Value>(&decoded);
  if (!value) return;
  checkRoundTrip(*value);
  const Object params = value->getOr(Object{{"r", *value}, {"u", *value}, {"vl", *value}, {"ul", *value}});
  Directory directory = busyDirectory();
  for (Action action : {Action::UserVariables, Action::RoomVariables, Action::UserEntered, Action::UserCount,
                        Action::RoomAdded, Action::JoinRoom, Action::Subscribe, Action::UserLeft, Action::UserLost,
                        Action::Unsubscribe, Action::RoomLost, Action::CallExtension, Action::Login}) {
    directory.apply({action, params});
  }
}

void tryAsStream(ByteSpan bytes) {
  FrameReader reader;
  Directory directory = busyDirectory();
  for (ByteSpan half : {bytes.first(bytes.size() / 2), bytes.subspan(bytes.size() / 2)}) {
    reader.feed(half);
    while (std::optional<Message> message = reader.next()) directory.apply(std::move(*message));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogListener([](std::string_view) {});
  tryAsValue({data, size});
  tryAsStream({data, size});
  return 0;
}
