#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sfs/codec.h"

namespace sandbox {

/// The server's end of a WebSocket connection: the upgrade from HTTP, then frames. The data of binary messages is the
/// same stream of game frames as over a bare socket, split or joined anywhere, so it is handed on as it arrives.
class WebSocketEnd {
 public:
  static constexpr std::string_view path = "/BlueBox/websocket";

  /// What a call to `take` brings.
  struct Taken {
    /// To write back as it stands: the upgrade's answer, pongs, a closing frame.
    sfs::Bytes reply;
    /// The data of binary messages.
    sfs::Bytes data;
    bool closes = false;
  };

  /// The first byte of an upgrade request, which no frame of the game starts with.
  static bool startsUpgrade(std::uint8_t firstByte) { return firstByte == 'G'; }

  /// Takes bytes as they arrive.
  Taken take(sfs::ByteSpan bytes);
  /// One binary message of the server.
  sfs::Bytes message(sfs::ByteSpan data) const;
  /// The closing frame, if it is not sent yet; then nothing more may be.
  sfs::Bytes closing(std::uint16_t code = normalClosure);

  bool isOpen() const { return state_ == State::Open; }

 private:
  enum class State { Upgrading, Open, Closed };

  static constexpr std::uint16_t normalClosure = 1000;
  static constexpr std::uint16_t protocolError = 1002;
  static constexpr std::uint16_t unacceptableData = 1003;

  void upgrade(Taken& taken);
  /// Reads what it can of frames.
  void readFrames(Taken& taken);
  void finishControl(Taken& taken);
  void refuse(Taken& taken, std::uint16_t code);

  State state_ = State::Upgrading;
  sfs::Bytes buffer_;
  // The frame being read, once its header is.
  bool inFrame_ = false;
  std::uint8_t opcode_ = 0;
  std::uint64_t left_ = 0;
  std::uint64_t done_ = 0;
  std::array<std::uint8_t, 4> mask_{};
  sfs::Bytes control_;
  /// Of the message that continuation frames belong to.
  std::uint8_t messageOpcode_ = 0;
};

/// The answer to an upgrade request's key.
std::string webSocketAccept(std::string_view key);

}  // namespace sandbox
