// Every refusal that the reply table words shows that word of the pack, as a warning or as a banner. So a feature's
// tests need not repeat its rows of words; they test the refusals that do something besides. A row is in here by being
// in the table.

#include <fmt/format.h>

#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "tests/support/game/game.h"

namespace {

class WordingSweep : public SignedIn {
 protected:
  /// Answers how many words the row has.
  std::size_t refuseByEveryWord(const std::string& command, const ReplyRoute& row) {
    for (const ReplyRoute::Worded& wording : row.wordings()) {
      SCOPED_TRACE(fmt::format("{} with code {}", command, wording.code));
      clearPrompts();
      NetPort::dispatchReply(command, sfs::Object{{"ret", wording.code}});
      const bool banner = wording.words == "infoWord.plist";
      EXPECT_EQ(banner ? shownBanner() : shownWarning(), word(wording.words, wording.key));
      EXPECT_EQ(banner ? shownWarning() : shownBanner(), "");
    }
    // Whatever a refusal sets going runs for a moment, and is then cleared away.
    clearPrompts();
    frames(2);
    engine::director().replaceScene(make<Scene>());
    frames(1);
    return row.wordings().size();
  }
};

TEST_F(WordingSweep, EveryWordedRefusalShowsItsWordAlone) {
  std::size_t words = 0;
  for (const std::string& command : replyTable().commands())
    words += refuseByEveryWord(command, *replyTable().find(command));
  // Any command of the module that has no row of its own.
  for (const std::string& module : replyTable().modules()) {
    const std::string command = module + ".unlisted";
    words += refuseByEveryWord(command, *replyTable().find(command));
  }
  EXPECT_GT(words, 100u);
}

}  // namespace
