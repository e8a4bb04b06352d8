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
/// A price in an item of the bag (an opener that a confirmation names) must leave the bag, and a price in curios the
/// count of their kind; a good that a confirmation names must arrive in the amount that its row shows. A VIP gift,
/// bought at a touch, owes the price that its panel shows. Each step of the forge's reinforcing takes what the forge
/// quotes for it, a stone of the piece's tier or else its gold, and a run of steps goes no further than the level that
/// its confirmation named. The auction's collection gives the goods that the last auction's results show under the
/// player's name, and rewards that a screen shows in place, as the league's egg does, must arrive as floating ones do.
///
/// The limits that screens show (a line's count and limit, whether it can be had now, a task collected, a meal's
/// cool-down running) are learnt from the answers, by what each thing is called in them: an activity's line by its
/// activity and "detid", a daily task by its "type" and "idx". What a claim told of its thing, a screen that asks again
/// must show; and what the world shows when the game quits, it shows after the restart, to the books' own asking and to
/// the screens that open again. What one role was told and held is its own: the books keep it while the player plays
/// another, and hold the role to it again once he is back, also after a restart. What
/// was told and shown holds for the game day that it was told on.
///
/// Some counts are kept in the records of the player's things, not in the variables: the soul bag's fragments, a pet's
/// energy, the totem's and the mecha's experience. A price or a gain of such a count must move the record by as much,
/// as the answers that carry the record tell it. A row whose goods come by mail, as a group buy's, owes them until a
/// mail sent once its activity is over: that mail must come with them.
///
/// A gain that floats up with a picture of no currency, curio or thing that the player carries or wears is passed over:
/// nothing that the books read counts it.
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
    /// Of a price paid in an item from the bag: the item's name, by which it is known.
    std::string item = {};
  };

  /// The entries that a confirmation's text promises, by its word of "confirmWord.plist": nothing for one that names
  /// no price that the player's variables keep.
  static std::vector<Entry> entriesOfConfirmation(std::string_view text);
  /// The good that a confirmation's text names as what its price buys, by its name; nothing for one that names none.
  static std::optional<std::string> goodOfConfirmation(std::string_view text);

  /// A count that the server keeps in a record of one of the player's things, the soul bag's fragments or a pet's
  /// energy: its kind, and which thing's it is ("pet energy", "3").
  using RecordKey = std::pair<std::string, std::string>;

 private:
  struct Agreed {
    std::vector<Entry> entries;
    int framesLeft;
    /// Of a purchase made at a touch, with no confirmation: the command that it sends, as a touch that the game did not
    /// take leaves the next answer owing nothing.
    std::string command = {};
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
  /// A gain that the screen shows now is owed by the newest answer, or else paid from what answers raised.
  void noteShownGain(Entry gain);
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
  /// An item paid from the bag must have left it, as many as were asked for, and a refusal takes none.
  void settleItemPrices(const Open& open);
  /// A step of the forge's reinforcing takes what the screen quotes for it, and a run of steps stops at its goal.
  void settleReinforcing(const PracticeServer::Answered& answer);
  /// What the auction's collection gives: the goods that the last auction shows as the player's.
  void settleAuction(const PracticeServer::Answered& answer);
  /// The rewards that a screen shows in place, as the league's egg does, where nothing floats up.
  void noteShownInPlace();
  /// Whether the forge's run of reinforcing is still going, by its button's caption.
  void watchReinforcing();
  /// The labels that show those variables must show what the player holds.
  void compareLabels(const std::vector<std::string>& variables);
  /// What the entries of one recorded kind owe must be what the answer's records moved since the books last saw them.
  void settleRecorded(const Open& open, std::string_view kind);
  /// A row's good that comes by mail is owed until a mail comes; the goods that the answer brings pay what is owed.
  void settleMailed(const PracticeServer::Answered& answer);
  /// A gain that a screen tells of once its answer has been settled, as the factory tells of a training, must be what
  /// that answer moved of the record.
  void claimRecorded(std::string_view kind, int amount, std::string_view what);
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
  /// Where the player last touched with no box over the screen, a banner letting the touch through: the row that a
  /// confirmation may ask about.
  std::optional<engine::Point> rowTouched_;
  /// Of a run of reinforcing that the player agreed to: the level that its confirmation showed, and whether the screen
  /// has shown the run going.
  struct Reinforcing {
    int goal = 0;
    bool going = false;
  };
  std::optional<Reinforcing> reinforcing_;
  /// The won goods that the auction last told as waiting, and the last auction's goods as its results list them.
  int auctionWaiting_ = 0;
  std::optional<sfs::Array> lastAuction_;
  /// Every item id that an answer named, by which a row's reward is known by its name.
  std::set<int> knownIds_;
  std::vector<Open> open_;
  std::vector<engine::Handle<engine::Node>> gainsSeen_;
  std::vector<engine::Handle<engine::Node>> sayingsSeen_;
  std::vector<engine::Handle<engine::Node>> panelsSeen_;
  std::vector<engine::Handle<engine::Node>> inPlaceSeen_;
  /// The command of the last answer that brought a fight, until the fight's result is shown: a result of a fight that
  /// no answer brought, as a test stores one, owes nothing.
  std::optional<std::string> fightAnswered_;
  /// What the report of a stage's sweep read at the end of the last frame.
  std::vector<std::string> sweepShown_;
  std::optional<Outcome> lastOutcome_;
  std::vector<Credit> credits_;
  /// An item shown as gained that its answer did not bring: it may come with the next one, as a present that is shown
  /// before it is asked for does.
  struct Owed {
    Entry gain;
    std::string fault;
    int framesLeft;
  };
  std::vector<Owed> owed_;
  /// A row's good that comes by mail, owed until it does.
  struct Mailed {
    std::string command;
    std::string what;
    int item;
    int amount;
    /// When the feature is over, by the server's clock: a mail sent before then is another's.
    int due;
  };
  /// When each activity is over, by the server's clock, by its id, as its screen last counted it down.
  std::map<int, int> activityEnds_;
  /// The system mails that the player has been sent, by id: one that is not among them is new.
  std::set<int> mailsSeen_;
  /// What the books know of one role, which stays while the player plays another and is there again when he comes
  /// back.
  struct RoleBooks {
    std::vector<Look> looks;
    std::map<LimitKey, Told> told;
    /// The answers so far that moved what the role holds or counts.
    int moves = 0;
    /// What the world showed of limits as the game quit, until a claim after the restart changes the world.
    std::optional<std::map<LimitKey, Told>> shownBeforeRestart;
    /// As the role's last answer left them; before the first, nothing.
    std::optional<Holdings> held;
    /// What it held as the game quit, until it is checked once the role is back.
    std::optional<Holdings> beforeQuitting;
    /// What the world held for it as the next launch's first answer found it, before that launch's answers brought
    /// anything, as the mail of a group buy that ended meanwhile; nothing until then.
    std::optional<Holdings> heldAtLaunch;
    /// What a look was named for showing otherwise than the books expected, so that a mismatch is named once.
    std::map<LimitKey, sfs::Value> named;
    /// The recorded counts as the answers last told them.
    std::map<RecordKey, int> records;
    /// Of each recorded kind, what the last answer that moved it moved, and its command; nothing when it told of a
    /// thing first, so that what it moved is the server's.
    std::map<std::string, std::pair<std::string, std::optional<int>>, std::less<>> recordMoved;
    /// The rows' goods that come by mail, owed until they do.
    std::vector<Mailed> mailed;
  };
  /// The answers from now on are the role's: its books are taken up where they were left.
  void playing(int role);
  /// What the role holds now against what it held as the game quit.
  void compareHoldings(const Holdings& before, const Holdings& now);
  /// False when the look's mismatch of that thing has been named already.
  bool nameOnce(const LimitKey& key, const sfs::Value& shown);

  /// By the role's id; before the first answer that names one, the books are those of role 0.
  std::map<int, RoleBooks> roles_;
  int role_ = 0;
  RoleBooks* books_ = &roles_[0];
  /// Between `quitting` and `relaunched`: a role whose holdings were noted waits for the launch to be checked.
  bool away_ = false;
  std::string lastCommand_;
  std::vector<std::string> faults_;
  std::shared_ptr<Ledger*> self_ = std::make_shared<Ledger*>(this);
};

}  // namespace sandbox
