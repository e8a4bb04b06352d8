/*
 * Feeds replies straight to the dispatcher, without the server, and checks which complaints reach
 * the log: one per command and mistyped key, one per unknown command, none for absent keys.
 */
#include "net/dispatcher.h"

#include "platform/engine/base/log.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;

/// The veteran in the game, with the lines that the dispatcher logs about what it dropped.
class Dispatcher : public SignedIn {
 protected:
  Dispatcher() {
    // Setting a listener returns the one before it, which still gets every line and is put back at
    // the end, before the captured this becomes invalid.
    earlier_ = engine::setLogListener([this](std::string_view line) {
      if (line.starts_with("equ.")) told.emplace_back(line);
      if (earlier_) earlier_(line);
    });
  }
  ~Dispatcher() override { engine::setLogListener(earlier_); }

  static void dispatch(std::string_view command, const sfs::Object& reply) { NetPort::dispatchReply(command, reply); }

  std::vector<std::string> told;

 private:
  engine::LogListener earlier_;
};

TEST_F(Dispatcher, LogsEachMistypedKeyOncePerCommand) {
  // Two items with a text for pos, sent twice, make four chances to log the same complaint.
  const sfs::Object page{
      {"ret", 0},
      {"start", 1},
      {"end", 24},
      {"list", sfs::Array{sfs::Object{{"id", 2001}, {"pos", "3"}}, sfs::Object{{"id", 2002}, {"pos", "4"}}}}};
  dispatch("equ.bag", page);
  dispatch("equ.bag", page);
  dispatch("equ.sort1", page);
  EXPECT_THAT(told, ElementsAre("equ.bag: pos is string", "equ.sort1: pos is string"));
}

TEST_F(Dispatcher, LogsAnUnknownCommandOnceAndAbsentKeysNever) {
  dispatch("equ.nosuchthing", {{"ret", 0}});
  dispatch("equ.nosuchthing", {{"ret", 0}});
  dispatch("equ.bag", {{"ret", 0}});
  dispatch("equ.bag", {{"ret", 0}, {"start", 1}, {"end", 24}, {"list", sfs::Array{}}});
  EXPECT_THAT(told, ElementsAre("equ.nosuchthing: unknown command"));
}

}  // namespace
