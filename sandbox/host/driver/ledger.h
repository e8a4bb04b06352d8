#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/object.h"
#include "platform/engine/scene/node.h"
#include "sandbox/host/driver/driver.h"
#include "sandbox/host/driver/loot.h"
#include "sandbox/server/practice_server.h"

namespace sandbox {

/// The books of a game that a driver plays against the practice server. A price that a confirmation shows, once the
/// player agrees and the server says yes, must move that currency by as much in the player's variables, and no more;
/// a refusal must move nothing. A gain that floats up must be in the player's variables too, or, for an item, among the
/// things that the player holds, and so must every good that a fight's result lists as won. Each that does not arrive
/// is a fault, named by its command, and so is a label that shows such a variable otherwise than it is. A screen that
/// says that a good was received, exchanged or purchased must have been answered yes, with something that the player
/// holds or counts the more for it. Across a restart, what the player held and counted is still so.
///
/// The limits that screens show (a line's count and limit, whether it can be had now, a task collected, a meal's
/// cool-down running) are learnt from the answers, by what each thing is called in them: an activity's line by its
/// activity and "detid", a daily task by its "type" and "idx". What a claim told of its thing, a screen that asks again
/// must show; and what the world shows when the game quits, it shows after the restart, to the books' own asking and to
/// the screens that open again. Both hold for the game day that they were told on.
///
/// The commands whose price the server alone knows, or which cost nothing, are listed in ledger.cpp with the reason.
class Ledger {
 public:
  /// Watches what the driver's player agrees to and sees, from now on.
  Ledger(Driver& driver, PracticeServer& server);
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  /// Every fault since the last call, oldest first.
  std::vector<std::string> takeFaults();
  /// Settles whatever is still open, as at the end of a run.
  void close();
  /// The game is about to quit: what the player holds and counts now is what the next launch must show.
  void quitting();
  /// The game has launched again and the player is back in it: anything that is not as it was is a fault.
  void relaunched();

  /// A price, or a gain, that one command owes the player's books.
  struct Entry {
    std::string variable;
    int amount = 0;
    /// For the fault: "the price of 20 diamonds".
    std::string what;
    /// A gain that floated up, which may come with more of its kind; a price is exact.
    bool floated = false;
    /// Of an item that floated up, which is no variable: its picture. The item is known by it.
    std::string picture = {};
  };

  /// The entries that a confirmation's text promises, by its word of "confirmWord.plist": nothing for one that names
  /// no price that the player's variables keep.
  static std::vector<Entry> entriesOfConfirmation(std::string_view text);
  /// Why what the command moves of that variable is not for the books to check, or nothing when it is.
  static std::optional<std::string_view> exemption(std::string_view command, std::string_view variable);

 private:
  struct Agreed {
    std::vector<Entry> entries;
    int framesLeft;
  };
  /// What the row that the player touched makes, "Rare Whetstone x5": its name and amount.
  struct Listed {
    std::pair<std::string, int> good;
    int framesLeft;
  };
  struct Open {
    PracticeServer::Answered answer;
    std::vector<Entry> entries;
    int framesLeft;
    /// What a banner said of its outcome, "Exchanged!", if one did.
    std::string said = {};
    /// The good of the row that asked for it, owed once a confirmation or a banner says that it was had.
    std::optional<std::pair<std::string, int>> listed = {};
    bool confirmed = false;
    /// Of a confirmed answer that changed nothing: the confirmation passes on to the next answer that comes while this
    /// one waits to be settled, as what the screen asked for of itself may be answered before what was confirmed.
    bool handsOn = false;
    /// Of a round of a stage's sweep, until the report shows it: what the report read when it was answered.
    std::optional<std::vector<std::string>> sweepBefore = {};
  };
  /// What the last answer that was settled did, for a banner that shows after it.
  struct Outcome {
    std::string command;
    int ret = 0;
    bool gave = false;
  };
  /// The counts that the player's variables and bag hold, as the server last told them.
  struct Holdings {
    std::map<std::string, int> variables;
    std::map<int, int> items;
  };

  void lifting(engine::Point at);
  void stepped();
  /// The answers that the server gave since, the first of them with what the player agreed to.
  void takeAnswers();
  void noteGains();
  /// The banners that say that a good was had.
  void noteSayings();
  /// What a fight's result lists as won: its result panel, and each round of a stage sweep's report.
  void noteLoot();
  /// What the books owe for a good that a result lists; of an amount of 0 when they cannot tell.
  Entry entryOf(const Loot& loot, std::string_view where) const;
  /// A good that a result shown after its answer lists is paid from what answers raised.
  void claim(const Loot& loot, std::string_view where, std::string_view command);
  void judgeSaying(const std::string& command, int ret, bool gave, const std::string& said);
  void settle(const Open& open);
  /// A row's good must be in the bag or the count that it names.
  void settleRow(const Open& open);
  /// The items shown as gained must be held afterwards.
  void settleItems(const Open& open);
  /// The labels that show those variables must show what the player holds.
  void compareLabels(const std::vector<std::string>& variables);
  /// A gain shown after its answer has been settled, as at the end of a fight, is paid from what answers raised.
  void claim(const Entry& gain, std::string_view command = {});
  /// Meets the items still owed from what answers raised, after that many frames more; those whose wait is over are
  /// faults.
  void meetOwedItems(int framesPassed);

  /// A thing's limit as an answer names it: "act id=4 detid=1", "cnt".
  using LimitKey = std::pair<std::string, std::string>;
  struct Told {
    sfs::Value value;
    /// The command that told it.
    std::string by;
    /// A claim's word, which a later look must repeat; with how many answers had moved the player's holdings then.
    bool claimed = false;
    int movesThen = 0;
    /// The game day that it was told on: the next one starts a day's counts again.
    int day = 0;
  };
  /// A request whose answer showed limits and changed nothing, which the books can ask again.
  struct Look {
    std::string command;
    sfs::Object params;
  };
  void learnLimits(const PracticeServer::Answered& answer);
  /// The limits that the world shows now to each look that the player has had.
  std::map<LimitKey, Told> limitsShownNow();
  /// What a look shows against what claims told of the same things, and against what the world showed before the
  /// restart.
  void compareWithClaims(const std::map<LimitKey, Told>& shown);
  void compareWithBeforeRestart(const std::map<LimitKey, Told>& shown);

  /// What one answer raised a variable, or the count of an item, by beyond the gains that it showed.
  struct Credit {
    std::string command;
    std::string variable;
    int amount;
    int item = 0;
  };

  PracticeServer& server_;
  std::optional<Agreed> agreed_;
  std::optional<Listed> listed_;
  /// Every item id that an answer named, by which a row's reward is known by its name.
  std::set<int> knownIds_;
  std::vector<Open> open_;
  std::vector<engine::Handle<engine::Node>> gainsSeen_;
  std::vector<engine::Handle<engine::Node>> sayingsSeen_;
  std::vector<engine::Handle<engine::Node>> panelsSeen_;
  /// The command of the last answer that brought a fight, until the fight's result is shown: a result of a fight that
  /// no answer brought, as a test stores one, owes nothing.
  std::optional<std::string> fightAnswered_;
  /// What the report of a stage's sweep read at the end of the last frame.
  std::vector<std::string> sweepShown_;
  std::optional<Outcome> lastOutcome_;
  /// As the last answer left them; before the first, nothing.
  std::optional<Holdings> held_;
  std::optional<Holdings> beforeQuitting_;
  std::vector<Credit> credits_;
  /// An item shown as gained that its answer did not bring: it may come with the next one, as a present that is shown
  /// before it is asked for does.
  struct Owed {
    Entry gain;
    std::string fault;
    int framesLeft;
  };
  std::vector<Owed> owed_;
  std::vector<Look> looks_;
  std::map<LimitKey, Told> told_;
  /// The role whose limits the books have learnt, by its id; before the first answer, none.
  int role_ = 0;
  /// The answers so far that moved what the player holds or counts.
  int moves_ = 0;
  /// What the world showed of limits as the game quit, until a claim after the restart changes the world.
  std::optional<std::map<LimitKey, Told>> shownBeforeRestart_;
  std::string lastCommand_;
  std::vector<std::string> faults_;
  std::shared_ptr<Ledger*> self_ = std::make_shared<Ledger*>(this);
};

}  // namespace sandbox
