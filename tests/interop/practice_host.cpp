#include <poll.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/engine/base/log.h"
#include "sandbox/server/practice_server.h"

// The practice server as a process of its own, for a client in another language. It prints "port N" once it listens,
// then serves until its standard input ends. Each line of the input is an order, answered "ok" once carried out:
//
//   answer COMMAND JSON   the next answer to a command, in the language of the answer files
//   push COMMAND JSON     an answer played to the player as if asked for
//   rooms JSON            steps of "!rooms"
//   kick REASON           a forced disconnection with the reason's number

namespace {

constexpr int servingMilliseconds = 5;

std::string_view nextWord(std::string_view& line) {
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  return word;
}

bool obey(sandbox::PracticeServer& server, std::string_view line) {
  const std::string_view order = nextWord(line);
  if (order == "answer" || order == "push") {
    const std::string command(nextWord(line));
    const std::string json(line);
    if (order == "answer") {
      server.answerNext(command, json);
    } else {
      server.push(command, json);
    }
  } else if (order == "rooms") {
    server.changeRooms(line);
  } else if (order == "kick") {
    int reason = 0;
    std::from_chars(line.data(), line.data() + line.size(), reason);
    server.kick(static_cast<sfs::DisconnectReason>(reason));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main() {
  int faults = 0;
  engine::setMissListener([&](std::string_view line) {
    std::cerr << line << '\n';
    ++faults;
  });
  sandbox::PracticeServer server;
  std::cout << "port " << server.gamePort() << std::endl;

  std::string pending;
  while (true) {
    server.serve();
    pollfd input{STDIN_FILENO, POLLIN};
    if (::poll(&input, 1, servingMilliseconds) <= 0) continue;
    std::array<char, 4096> chunk;
    const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count <= 0) break;
    pending.append(chunk.data(), static_cast<std::size_t>(count));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const bool understood = obey(server, std::string_view(pending).substr(0, end));
      std::cout << (understood ? "ok" : "unknown order") << std::endl;
    }
  }
  return faults == 0 ? 0 : 1;
}
