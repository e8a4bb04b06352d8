// Every road from one feature's screen to another's, walked by touch on the real screens: the screen to start from,
// the touch or event that makes the call, and the screen that must open, with the father and the argument that it is
// opened with where the call names them. A row fails by its name.

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "battle/battle_layer.h"
#include "client/bag/bag.h"
#include "client/battle/battle.h"
#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "client/helper/helper_ids.h"
#include "client/items/info_popups.h"
#include "client/league/league.h"
#include "client/mail/mail.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/slave/slave.h"
#include "client/training/training.h"
#include "client/tree/tree.h"
#include "core/config/catalogue.h"
#include "core/config/league.h"
#include "core/state/app_flags.h"
#include "platform/engine/base/log.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

// Walks a table of calls through one parameterised test. The functions that return rows build them
// as closures before any fixture exists, so whatever depends on the model is read inside a closure
// while the test runs. For a row, the test brings up the start screen with its first closure, sets
// a watch on the destination, runs the closure that makes the call, and then compares what the
// watch saw with the row. The fixture gathers two further kinds of evidence along the way, the
// router's refusals in the log and the ledger's faults, and both must be empty at the end.
class FeatureCalls;

/// Whose child the opened pop-up is.
enum class Father {
  // The row makes no claim: expectOpened leaves the father unchecked, so this passes with a father
  // or without one.
  Unnamed,
  /// The screen that the row starts from, or a part of it.
  Caller,
  /// The home screen, which a building, a button of the home screen, or a way that leads as they do, names.
  Home,
  // The pop-up must have no father at all, which is stricter than Unnamed.
  None,
  /// None: the screen is the background of the battle on screen.
  UnderTheBattle,
};

/// A confirmation, where a call ends in a question rather than a screen.
struct Asks {};

using Destination = std::variant<SceneId, LayerId, Asks>;

// A row of the table. The closures take the fixture as an argument because the row is built before
// there is one. Members left out fall back to an unchecked father and an unchecked argument.
struct Call {
  // GoogleTest uses this as the last part of the test's name, so it must be unique in the whole
  // table and hold only letters, digits and underscores.
  std::string name;
  /// Brings the screen that makes the call, and answers it.
  std::function<Node*(FeatureCalls&)> from;
  // Runs after the watch on the destination is set, so only what this step opens counts.
  // Preparation that opens screens belongs in `from`.
  std::function<void(FeatureCalls&)> make;
  // The alternative held here picks the branch of the test: a pop-up, a scene, or a question. The
  // father is compared for pop-ups only, and a question looks at neither the father nor the
  // argument.
  Destination opens;
  Father father = Father::Unnamed;
  /// What the screen must be opened with, by what the call hands over.
  std::function<void(const RouteArgument&)> with = {};

  // GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
  // failure would show the raw bytes of the struct.
  friend void PrintTo(const Call& call, std::ostream* out) { *out << call.name; }
};

// The node counts as within itself, so a father that is the start screen passes as well as one
// that is a part of it. A null node or a null root gives false.
bool isWithin(const Node* node, const Node* root) {
  for (; node; node = node->parent()) {
    if (node == root) return true;
  }
  return false;
}

// The closures of the table are not members of the fixture, so the helpers they need are brought
// into the public part by using-declarations. A helper that a new row calls may have to be added
// to that list.
class FeatureCalls : public ByHand, public testing::WithParamInterface<Call> {
 public:
  FeatureCalls() {
    // setLogListener hands back the listener it replaces. Lines are passed on to that one, so
    // whatever listened before still gets every line while this fixture only picks out the
    // refusals.
    earlierListener_ = engine::setLogListener([this](std::string_view line) {
      if (isRefusedByTheRouter(line)) refused.emplace_back(line);
      if (earlierListener_) earlierListener_(line);
    });
  }
  // The installed listener captures `this`, so it has to be taken out before the fixture's members
  // are destroyed.
  ~FeatureCalls() override { engine::setLogListener(earlierListener_); }

  /// "no screen for pop-up 107", "scene 8 wants MapEntry": what the router logs for a call that opens nothing.
  static bool isRefusedByTheRouter(std::string_view line) {
    // The word " wants " counts only behind one of these two beginnings, so an unrelated log line
    // that happens to contain it does not fail the row.
    const bool namesARoute = line.starts_with("pop-up ") || line.starts_with("scene ");
    return line.starts_with("no screen for ") || (namesARoute && line.find(" wants ") != std::string_view::npos);
  }
  // Filled from the fixture's construction on, so a refusal on the way to the start screen fails
  // the row as much as one from the call itself.
  std::vector<std::string> refused;
  /// What a call agrees to pay on its way reaches the player's variables.
  sandbox::Ledger books{driver, server};

  using ByHand::agree;
  using ByHand::choose;
  using ByHand::press;
  using Game::open;
  using Game::receive;
  using Game::server;
  using Game::settle;
  using Game::setVariables;
  using Stage::frames;
  using Stage::nodeNamed;
  using Stage::scene;
  using Stage::wait;

  /// Opens a pop-up by its route, readied as the route's sample says; `ready` may change the model after that.
  Node* route(LayerId id, const std::function<void()>& ready = {}) {
    // An empty result means that the route could not be readied. The null that follows from it
    // stops the test with the message that the start screen did not open.
    const std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(driver, server, id);
    if (!opening) return nullptr;
    // Comes after the route's sample, so its changes win over the sample's, and before the
    // opening, so the screen is built from them.
    if (ready) ready();
    // Set before the opening, as it reports the screen built while it exists. If none is built or
    // it has closed again, the caller gets null.
    const sandbox::BuildWatch watch(id);
    // A route whose sample names a father is opened on that father; the others are opened without
    // one.
    opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                    : openPopup(id, PopupOpenStyle::Plain, opening->argument);
    settle();
    return watch.screen();
  }
  /// The same with an argument of the row's own.
  Node* routeWith(LayerId id, RouteArgument argument) {
    // Skips prepareRoute, so the screen sees the model as it stands, and whatever it needs must
    // have been set before.
    const sandbox::BuildWatch watch(id);
    open(id, std::move(argument));
    return watch.screen();
  }
  Node* routeOver(Node& father, LayerId id) {
    const sandbox::BuildWatch watch(id);
    openOver(father, id);
    return watch.screen();
  }
  Node* route(SceneId id, const std::function<void()>& ready = {}) {
    const std::optional<RouteArgument> argument = sandbox::prepareRoute(driver, server, id);
    if (!argument) return nullptr;
    if (ready) ready();
    open(id, SceneId::None, *argument);
    return &scene();
  }

  // Waits for the layer rather than returning the scene, since the rows tap on it straight away
  // and compare fathers with it.
  Node* home() {
    open(SceneId::Home);
    return waitFor<HomeLayer>();
  }
  /// Turns the globe until the building faces the player, and taps it.
  void tapBuilding(std::string_view name) {
    HomeLayer& hub = *shown<HomeLayer>();
    Node& globe = *hub.node("earth_center");
    const Node& building = *hub.node(name);
    // The building's place is measured with the globe unturned, so a rotation left from before
    // does not enter the angle computed from it.
    globe.setRotation(0);
    const Point place = globe.toLocal(building.toWorld(building.size().centre()));
    // x goes first into atan2, so the angle is counted from the globe's positive y axis rather
    // than from x. A building at (0, 100) gives 0 and needs no turn; one at (100, 100) gives 45
    // degrees, and the globe is set to -45 to bring it onto that axis.
    globe.setRotation(-std::atan2(place.x, place.y) * 180 / std::numbers::pi_v<float>);
    press(&building);
  }

  /// A person's menu, opened on the row of a list that shows that name.
  void openMenuOn(std::string_view list, std::string_view name) {
    ScrollList& rows = *sandbox::allShown<ScrollList>(nodeNamed(list)).front();
    for (int index = 0; index < rows.getSubNodeCount(); ++index) {
      // The cast is to a reference, so a row that is not a UILayer throws instead of being passed
      // over.
      auto& row = dynamic_cast<UILayer&>(*rows.getSubNodeByIndex(index));
      if (texts(row.node("lab_name")).front() != name) continue;
      // Puts the row's upper edge at the upper edge of the list. With a list 400 high and a row 80
      // high at y 100, the layer goes to 220, and 220 + 100 + 80 is 400. A row outside the visible
      // part could not be touched.
      rows.getScrollLayer()->setY(rows.height() - row.y() - row.height());
      frames(1);
      return press(row.node("item_bg"));
    }
    // Does not stop the test, so the row goes on and also reports that the destination did not
    // open.
    ADD_FAILURE() << name << " has no row";
  }
  /// A button of a list, found by its word.
  void pressWord(std::string_view key) {
    // Compares with the word file rather than a literal, and the whole text must match. Where
    // several shown labels carry the same word, the first one is pressed.
    for (Label* label : sandbox::allShown<Label>()) {
      if (label->text() == word("btnWord.plist", key)) return press(label);
    }
    ADD_FAILURE() << "no button " << key;
  }
  /// The row of a list that holds the node, brought to the top of the list, and tapped there.
  void pressInList(std::string_view list, Node* node) {
    ScrollList& rows = *sandbox::allShown<ScrollList>(nodeNamed(list)).front();
    // Climbs to the direct child of the scroll layer, because only that node's y is measured in
    // the layer's coordinates. A button's own y is relative to its row and would move the list to
    // the wrong place.
    Node* row = node;
    while (row->parent() && row->parent() != rows.getScrollLayer()) row = row->parent();
    rows.getScrollLayer()->setY(rows.height() - row->y() - row->height());
    frames(1);
    // The touch goes to the node that was asked for, not to the row that was brought into view
    // around it.
    press(node);
  }

  /// The helper centre with every task open, over the home screen, which opens the activities for it.
  Node* helperCentre(const std::function<void()>& ready = {}) {
    // These flags are set before the home screen and the helper are opened, so both openings of
    // the helper find the tasks unlocked.
    model().systemBuff.arena = true;
    model().training.trainInfo = {};
    model().league.leagueInfo = {
        .drink = true, .drum = true, .lottery = true, .refine = true, .train = true, .reveal = true};
    model().league.league.lv = 99;
    model().systemBuff.question = model().systemBuff.act = true;
    // The first opening after the sign-in lists only what is known then, and asks for the rest.
    Node* hub = home();
    // Setting the stage rather than playing: the helper that the sign-in opened is put away by code.
    if (Node* first = routeOver(*hub, LayerId::Helper)) dynamic_cast<UILayer*>(first)->handleClose();
    // Lets the answers to what the first opening asked for arrive before `ready` runs, so they
    // cannot overwrite its changes.
    settle();
    if (ready) ready();
    // The second opening is the one the rows use: it is built from the answers and from what
    // `ready` set.
    return routeOver(*hub, LayerId::Helper);
  }
  /// Brings the helper centre's row of the entry to the top of its list, and takes its way there.
  void pressHelperEntry(int entry) {
    // The row is known by its title, so its position in the list does not matter: entry 5 is the
    // row whose label shows the word under "enter5".
    const std::string title = word("helperWord.plist", fmt::format("enter{}", entry));
    for (Node* label : sandbox::allNamed("lab_enter")) {
      if (texts(label).front() != title) continue;
      // The label may sit at some depth in its row. The nearest UILayer above it is the row, and
      // it is that row's own btn_enter that must be pressed, as other rows have a node of the same
      // name.
      Node* row = label;
      while (row && !dynamic_cast<UILayer*>(row)) row = row->parent();
      return pressInList("enter_scroll_bg", dynamic_cast<UILayer*>(row)->node("btn_enter"));
    }
    ADD_FAILURE() << "the helper centre does not list entry " << entry;
  }

  /// The fight of the answer files' fragment, as the model's last.
  void storeFight(std::string_view fragment) {
    // The doubled braces are fmt's escapes: for "@wonDuel" the text becomes {"@": "fightRewards",
    // "bat": "@wonDuel"}, which the fake server expands from its answer files as it would for a
    // real reply.
    const sfs::Value reply = server.expand(fmt::format(R"({{"@": "fightRewards", "bat": "{}"}})", fragment));
    const Reply fight(*reply.get<sfs::Object>());
    NetPort::updateBattleInfo(fight.object("bat"), true, HeroKind::Player);
    NetPort::updateBattlePrizeInfo(fight);
  }
  void playToTheEnd() {
    // The layer is tested for null first, since the condition may be asked before the battle is on
    // screen.
    waitUntil([] { return shown<BattleLayer>() && shown<BattleLayer>()->isBattleOver(); }, 120);
    wait(1);
  }

  // An ASSERT leaves only this function, so the test body still goes on to check the refusals and
  // the ledger. `start` may be null if the call closed the screen it came from; a row that expects
  // the caller as father then fails.
  void expectOpened(const Call& call, const Node* start, LayerId id, const sandbox::BuildWatch& watch) {
    ASSERT_TRUE(watch.built()) << call.name << ": pop-up " << static_cast<int>(id) << " did not open";
    // The watch tells two failures apart: nothing was built, or something was built and is already
    // gone.
    const UILayer* screen = watch.screen();
    ASSERT_NE(screen, nullptr) << call.name << ": pop-up " << static_cast<int>(id) << " closed at once";
    EXPECT_TRUE(screen->visibleInTree()) << call.name << ": pop-up " << static_cast<int>(id) << " is hidden";
    const Node* father = screen->father();
    switch (call.father) {
      case Father::Unnamed: break;
      case Father::Caller: EXPECT_TRUE(father && isWithin(father, start)) << call.name << ": not the caller's"; break;
      // Any HomeLayer will do, and `start` is not consulted, because some rows set out from
      // another screen, such as the notice board, and still expect the home screen as father.
      case Father::Home:
        EXPECT_NE(dynamic_cast<const HomeLayer*>(father), nullptr) << call.name << ": not the home screen's";
        break;
      case Father::None: EXPECT_EQ(father, nullptr) << call.name << ": a father"; break;
      // The father and the place in the tree are separate things: the pop-up has no father, yet
      // its chain of parents must lead to the battle layer.
      case Father::UnderTheBattle:
        EXPECT_EQ(father, nullptr) << call.name << ": a father";
        EXPECT_TRUE(isWithin(screen, shown<BattleLayer>())) << call.name << ": not in the battle";
        break;
    }
    if (call.with) call.with(watch.argument());
  }
  void expectOpened(const Call& call, SceneId id, const sandbox::SceneBuildWatch& watch) {
    ASSERT_TRUE(watch.built()) << call.name << ": scene " << static_cast<int>(id) << " did not open";
    // A scene that was built and then replaced by another passes the check above but fails here.
    EXPECT_EQ(watch.scene(), &scene()) << call.name << ": scene " << static_cast<int>(id) << " is not on screen";
    if (call.with) call.with(watch.argument());
  }

 private:
  // The listener that was installed before this fixture; it may be empty, so it is tested before
  // it is called.
  engine::LogListener earlierListener_;
};

// Making the calls

std::function<void(FeatureCalls&)> pressing(std::string node) {
  // The name is copied into the closure, which is run long after the call that built the row has
  // returned.
  return [node](FeatureCalls& game) { game.press(node); };
}

std::function<Node*(FeatureCalls&)> opening(LayerId id, std::function<void()> ready = {}) {
  return [id, ready](FeatureCalls& game) { return game.route(id, ready); };
}

// The type held must be exactly the type of the expected value, since get returns null for
// another. given(ExchangeTab::Warrior) therefore fails on an argument of any other type, and the
// message names the type that came instead.
template <class Value>
std::function<void(const RouteArgument&)> given(Value expected) {
  return [expected](const RouteArgument& argument) {
    const Value* value = argument.get<Value>();
    ASSERT_NE(value, nullptr) << "opened with " << argument.typeName();
    EXPECT_EQ(*value, expected);
  };
}

// An empty name is a claim too: it demands a draft without a receiver, as the mailbox's plain
// write button must give.
std::function<void(const RouteArgument&)> writingTo(std::string name, WriteMailMode mode = WriteMailMode::Mail) {
  return [name, mode](const RouteArgument& argument) {
    const auto* draft = argument.get<WriteMailData>();
    ASSERT_NE(draft, nullptr) << "opened with " << argument.typeName();
    EXPECT_EQ(draft->receiverName, name);
    EXPECT_EQ(draft->mode, mode);
  };
}

std::function<void(const RouteArgument&)> giftTo(std::string name) {
  return [name](const RouteArgument& argument) {
    const auto* friendToGift = argument.get<LUser>();
    ASSERT_NE(friendToGift, nullptr) << "opened with " << argument.typeName();
    EXPECT_EQ(friendToGift->name, name);
  };
}

std::function<void(const RouteArgument&)> theEvolvedCoat() {
  return [](const RouteArgument& argument) {
    const auto* coat = argument.get<ItemRef>();
    // Tests both that the argument is an ItemRef and that it refers to an item, as the next line
    // reads through it.
    ASSERT_TRUE(coat && *coat) << "opened with " << argument.typeName();
    EXPECT_TRUE((*coat)->isEvolve);
  };
}

std::vector<Call> exchangeShopCalls() {
  // The same pop-up serves both tours, and chooseTour runs between the route's sample and the
  // opening. Only that choice decides the tab expected: Reputation for the personal tour, Warrior
  // for the team tour.
  const auto tour = [](LayerId id, int type) {
    return [id, type](FeatureCalls& game) { return game.route(id, [type] { chooseTour(type); }); };
  };
  return {
      {"DoorsToTheExchangeShop", opening(LayerId::Door), pressing("btn_exchange"), LayerId::ExchangeShop,
       Father::Caller, given(ExchangeTab::Warrior)},
      {"PersonalBracketToTheExchangeShop", tour(LayerId::TourMain, personalTour), pressing("btn_exchange"),
       LayerId::ExchangeShop, Father::Caller, given(ExchangeTab::Reputation)},
      {"TeamBracketToTheExchangeShop", tour(LayerId::TourMain, teamTour), pressing("btn_exchange"),
       LayerId::ExchangeShop, Father::Caller, given(ExchangeTab::Warrior)},
      {"PersonalTourEntryToTheExchangeShop", tour(LayerId::TourEnter, personalTour), pressing("btn_exchange"),
       LayerId::ExchangeShop, Father::Caller, given(ExchangeTab::Reputation)},
      {"TeamTourEntryToTheExchangeShop", tour(LayerId::TourEnter, teamTour), pressing("btn_exchange"),
       LayerId::ExchangeShop, Father::Caller, given(ExchangeTab::Warrior)},
      {"ServerBracketToTheExchangeShop", opening(LayerId::TourServerRace), pressing("btn_exchange"),
       LayerId::ExchangeShop, Father::Caller, given(ExchangeTab::Reputation)},
  };
}

std::vector<Call> mailCalls() {
  const auto friends = [](FeatureCalls& game) {
    return game.route(LayerId::Friend, [] {
      // With the invitations gone, the first icon of the list, icon_role0, stands for the first
      // friend, whose name the rows below expect.
      model().friends.buddyInvitations.clear();
      model().systemBuff.present = true;
    });
  };
  // A closure rather than a string, as there is no client yet when the table is built. The rows
  // call it only when they check the argument.
  const auto firstFriend = [] { return client().friends.buddies.at(0).name; };
  const auto mailbox = [](FeatureCalls& game) {
    return game.route(LayerId::Mail, [] { model().systemBuff.present = true; });
  };
  const auto systemMail = [](FeatureCalls& game) {
    auto& titles = *dynamic_cast<ScrollList*>(game.nodeNamed("title_bg")->children().front());
    // Indexes count from 0, so this is the second mail of the list.
    game.press(titles.getSubNodeByIndex(1));
    game.press("btn_gift");
  };
  return {
      {"BattleResultToTheMailWriter",
       [](FeatureCalls& game) -> Node* {
         game.storeFight("@wonDuel");
         // Written after storeFight, so these values hold whatever the fight's answer has put
         // there. The name is the one the mail writer must be opened with.
         model().battle.battleInfo.iBackSceneId = static_cast<int>(SceneId::ArenaNew);
         model().battle.battleInfo.sEnemyName = "Morgana";
         game.open(SceneId::Battle, SceneId::ArenaNew);
         game.press("btn_skip");
         game.playToTheEnd();
         return &game.scene();
       },
       pressing("btn_msg"), LayerId::WriteMail, Father::None, writingTo("Morgana", WriteMailMode::ArenaMessage)},
      {"ArenaRecordsToTheMailWriter",
       [](FeatureCalls& game) {
         // Queued before the route is opened, so that the request for the records finds it. Line
         // breaks inside the raw string are plain white space to JSON.
         game.server.answerNext("arena1.initbat", R"({"revenge": [10, 20, 40], "bat": [{"recid": 8, "type": 2,
             "name": "Hilda", "win": false, "hon": 12, "time": 600, "msg": true, "revenge": false, "revenged": false,
             "revcnt": 0, "ft": 77, "fn": "duel-8"}]})");
         return game.route(LayerId::ArenaNewBattleRecord);
       },
       [](FeatureCalls& game) {
         // The answer holds one record, and its row is at index 1 of the list.
         auto& records = *dynamic_cast<ScrollList*>(game.nodeNamed("layer_bg")->children().front());
         game.press(dynamic_cast<UILayer*>(records.getSubNodeByIndex(1))->node("btn_msg"));
       },
       LayerId::WriteMail, Father::Caller, writingTo("Hilda", WriteMailMode::ArenaMessageRead)},
      {"MercenariesToTheMailWriter", opening(LayerId::Mercenary, [] { model().systemBuff.mer = false; }),
       [](FeatureCalls& game) {
         game.press("icon_role0");
         game.choose("btn_pri_mail");
       },
       LayerId::WriteMail, Father::Caller},
      {"LeagueToTheMailWriter", [](FeatureCalls& game) { return game.routeWith(LayerId::League, LeagueTab::Members); },
       [](FeatureCalls& game) {
         // Found by name, so the row does not depend on the order in which the members are listed.
         game.openMenuOn("layer_member_bg", "Perrin");
         game.choose("btn_pri_mail");
       },
       LayerId::WriteMail, Father::Caller, writingTo("Perrin")},
      {"FriendsToTheMailWriter", friends,
       [](FeatureCalls& game) {
         game.press("icon_role0");
         game.choose("btn_pri_mail");
       },
       LayerId::WriteMail, Father::Caller,
       [firstFriend](const RouteArgument& argument) { writingTo(firstFriend())(argument); }},
      {"MailboxToTheMailWriter", mailbox, pressing("btn_write"), LayerId::WriteMail, Father::Caller, writingTo("")},
      {"MailboxReplyToTheMailWriter", mailbox,
       [](FeatureCalls& game) {
         game.press("btn_1");
         game.press("btn_reply");
       },
       LayerId::WriteMail, Father::Caller, writingTo("Dagny")},
      {"FriendsToTheGiftTopUp", friends,
       [](FeatureCalls& game) {
         game.press("icon_role0");
         game.choose("btn_gift");
       },
       LayerId::GiftCharge, Father::Unnamed,
       [firstFriend](const RouteArgument& argument) { giftTo(firstFriend())(argument); }},
      {"MailboxToTheGiftTopUp", mailbox, systemMail, LayerId::GiftCharge, Father::Unnamed, giftTo("Corvin")},
  };
}

std::vector<Call> growthCalls() {
  // Takes the first evolved coat among the worn items, passing over empty slots. It runs inside
  // the row's closure, when the bag has been filled.
  const auto evolvedCoat = [] {
    for (const ItemRef& item : client().bag.bodyItems) {
      if (item && item->iKind == ItemKind::Coat && item->isEvolve) return item;
    }
    return ItemRef();
  };
  return {
      {"SoulRefiningToTheSoulExchange", opening(LayerId::SoulRefine), pressing("btn_exchange"), LayerId::SoulExchange,
       Father::Caller},
      {"BagToCoatEvolution", opening(LayerId::Bag),
       [](FeatureCalls& game) {
         // The evolved coat is worn in the second set.
         game.press("btn_equ1");
         game.press("btn_coatIcon");
         game.pressWord("btn_evoattr");
       },
       LayerId::CoatEvoAttr, Father::None, theEvolvedCoat()},
      {"ItemDetailToCoatEvolution",
       [evolvedCoat](FeatureCalls& game) -> Node* {
         return Utility::createItemInfoLayer(&game.scene(), evolvedCoat(), {.evolvedAttributes = true});
       },
       [](FeatureCalls& game) { game.pressWord("btn_evoattr"); }, LayerId::CoatEvoAttr, Father::None, theEvolvedCoat()},
      {"ForgeSynthesisToCoatEvolution",
       [](FeatureCalls& game) {
         Node* forge = game.route(LayerId::Forge);
         // Sent after the forge is open, so it replaces the list that the forge got on opening.
         // The coat is then its only item and bag_1 must be it, and "evo": true is what
         // theEvolvedCoat checks.
         game.receive(
             "equ.enterforge",
             fmt::format(R"({{"list": [{{"@": "coat", "id": {}, "pos": 0, "uplv": 34, "evo": true, "evolv": 1}}]}})",
                         g_coatid_4.front()));
         game.press("btn_bag");
         game.press("bag_1");
         return forge;
       },
       pressing("btn_evoattr"), LayerId::CoatEvoAttr, Father::Caller, theEvolvedCoat()},
  };
}

std::vector<Call> adventureCalls() {
  return {
      {"CarnivalFightOverThePark",
       [](FeatureCalls& game) {
         // The variable and the flag below it are set before the route is opened, so the park is
         // built from them.
         game.setVariables({{"actatlas", 7}});
         model().systemBuff.actfb = 20;
         Node* park = game.route(SceneId::Carnival);
         game.wait(1.6);
         return park;
       },
       pressing("btn_level8"), LayerId::Carnival, Father::UnderTheBattle},
      {"LeagueToTheCoastMap",
       [](FeatureCalls& game) {
         model().systemBuff.coast = true;
         return game.routeWith(LayerId::League, LeagueTab::Activities);
       },
       [](FeatureCalls& game) {
         // Only ever raises the level: with a requirement of 5, a league of level 3 becomes 5 and
         // one of level 9 stays at 9.
         model().league.league.lv = std::max(model().league.league.lv, g_league_iReqLeaLvDefCoast);
         auto& activities =
             dynamic_cast<PagedScrollLayer&>(*sandbox::allShown<ScrollList>(game.nodeNamed("enter_bg")).front());
         // The coast is taken to be the last activity: with 5 in the list its index is 4. An
         // activity added behind it would make this row press the wrong one.
         const int coast = activities.getSubNodeCount() - 1;
         activities.setScrollIndex(coast);
         game.frames(1);
         game.press(dynamic_cast<UILayer*>(activities.getSubNodeByIndex(coast))->node("bg"));
       },
       LayerId::DefCoast},
      {"CoastMapBackToTheLeague", opening(LayerId::DefCoast), pressing("btn_close"), LayerId::League, Father::Unnamed,
       given(LeagueTab::Activities)},
  };
}

/// Where each way out of the home screen leads: its buildings, its buttons, and the ways that lead as they do.
struct HomeWay {
  Feature feature;
  Destination opens;
  // Most ways are opened over the home screen, so that is the default. For a scene the value is
  // not read.
  Father father = Father::Home;
};

// Shared by the home screen's rows and the notice board's, so a destination is written once for
// both. Keep one entry for a feature: the lookup stops at the first.
constexpr HomeWay homeWays[] = {
    {Feature::Treasure, LayerId::Treasure},
    {Feature::Slave, LayerId::Slave},
    {Feature::Soul, LayerId::SoulCreate},
    {Feature::Pet, LayerId::Pet},
    {Feature::Training, LayerId::TrainRoom},
    {Feature::Tower, SceneId::TrialTower},
    {Feature::Arena, SceneId::ArenaNew},
    {Feature::Risk, SceneId::Risk},
    {Feature::WorldWar, SceneId::Tour},
    {Feature::Mercenary, LayerId::Mercenary},
    {Feature::Convert, LayerId::Convert},
    {Feature::ChalTour, SceneId::ChalTour},
    {Feature::Star, SceneId::Star},
    {Feature::Arch, SceneId::ArchMain},
    {Feature::ArchShop, LayerId::ArchShop, Father::None},
    {Feature::Auction, LayerId::Auction, Father::None},
    {Feature::Wizard, LayerId::Totem},
    {Feature::Atlas, SceneId::Atlas},
    {Feature::Carnival, SceneId::Carnival},
    {Feature::Door, LayerId::Door},
    {Feature::ExchangeShop, LayerId::ExchangeShop},
    {Feature::Forge, LayerId::Forge},
    {Feature::Henshin, SceneId::Henshin},
    // In place of the home screen, whose father it takes.
    {Feature::League, LayerId::League, Father::None},
    {Feature::Shop, LayerId::Shop},
    {Feature::TourServer, SceneId::TourServer},
    {Feature::Achieve, LayerId::Achieve},
    {Feature::Bag, LayerId::Bag},
    {Feature::Charge, LayerId::Charge},
    {Feature::CurAtlas, SceneId::AtlasLevel},
    {Feature::ExGold, LayerId::ExGold},
    {Feature::Feedback, LayerId::Feedback},
    {Feature::FirstCharge, LayerId::FirstCharge},
    {Feature::Friend, LayerId::Friend},
    {Feature::Helper, LayerId::Helper},
    {Feature::ItemShop, LayerId::ItemShop},
    {Feature::LoginReward, LayerId::LoginReward},
    {Feature::Mail, LayerId::Mail},
    {Feature::MainTask, LayerId::MainTask},
    {Feature::Notice, LayerId::Notice},
    {Feature::RankList, LayerId::ArenaRankList},
    {Feature::Settings, LayerId::AccountSet},
    {Feature::Skill, LayerId::Skill},
    {Feature::Vip, LayerId::Vip},
};

// The feature must have an entry in homeWays, because the result of the search is dereferenced
// without a test for the end.
const HomeWay& wayTo(Feature feature) { return *std::ranges::find(homeWays, feature, &HomeWay::feature); }

// The start is the home screen, while the destination and the father come from the shared table,
// so a row supplies just its name, its touch and its feature.
Call homeCall(std::string name, std::function<void(FeatureCalls&)> make, Feature feature) {
  const HomeWay& way = wayTo(feature);
  return {std::move(name), [](FeatureCalls& game) { return game.home(); }, std::move(make), way.opens, way.father};
}

std::vector<Call> homeCalls() {
  const std::pair<const char*, Feature> buildings[] = {
      {"btn_treasure", Feature::Treasure},
      {"btn_slave", Feature::Slave},
      {"btn_refiningsoul", Feature::Soul},
      {"btn_feedpet", Feature::Pet},
      {"btn_train", Feature::Training},
      {"btn_tower", Feature::Tower},
      {"btn_arena", Feature::Arena},
      {"btn_risk", Feature::Risk},
      {"btn_worldwar", Feature::WorldWar},
      {"btn_mercenary", Feature::Mercenary},
      {"btn_convert", Feature::Convert},
      {"btn_chaltour", Feature::ChalTour},
      {"btn_star", Feature::Star},
      {"btn_arch", Feature::Arch},
      {"btn_arch_shop", Feature::ArchShop},
      {"btn_auction", Feature::Auction},
      {"btn_wizard", Feature::Wizard},
      {"btn_atlas", Feature::Atlas},
      {"btn_carnival", Feature::Carnival},
      {"btn_door", Feature::Door},
      {"btn_exchange_shop", Feature::ExchangeShop},
      {"btn_forge", Feature::Forge},
      {"btn_henshin", Feature::Henshin},
      {"btn_league", Feature::League},
      {"btn_shop", Feature::Shop},
  };
  // btn_atlas is in both lists and leads to different places: the building opens the atlas, the
  // button the current atlas. The prefixes of the test names keep the two rows apart, and the
  // HomeUILayer/ path below picks out the button.
  const std::pair<const char*, Feature> buttons[] = {
      {"btn_head", Feature::Bag},
      {"btn_bag", Feature::Bag},
      {"btn_skill", Feature::Skill},
      {"btn_skill2", Feature::Skill},
      {"btn_atlas", Feature::CurAtlas},
      {"btn_itemshop", Feature::ItemShop},
      {"btn_charge", Feature::Charge},
      {"btn_heros", Feature::RankList},
      {"btn_firstcharge", Feature::FirstCharge},
      {"btn_exgold", Feature::ExGold},
      {"btn_helper", Feature::Helper},
      {"btn_maintask", Feature::MainTask},
      {"btn_loginreward", Feature::LoginReward},
      {"btn_achieve", Feature::Achieve},
      {"btn_friend", Feature::Friend},
      {"btn_email", Feature::Mail},
      {"btn_notice", Feature::Notice},
      {"btn_feedback", Feature::Feedback},
      {"btn_sys", Feature::Settings},
  };
  std::vector<Call> calls;
  // The closure copies the pointer `node`, which stays valid because it points to a string
  // literal.
  for (const auto& [node, feature] : buildings) {
    calls.push_back(homeCall(
        fmt::format("HomeBuilding_{}", node), [node](FeatureCalls& game) { game.tapBuilding(node); }, feature));
  }
  // Kept out of the list of buildings because it needs the server's flags before the tap and a
  // pause after it.
  calls.push_back(homeCall(
      "HomeBuilding_btn_tourserver",
      [](FeatureCalls& game) {
        game.receive("sys.getbuff", R"({"serverjoin": true, "servertour": true})");
        game.tapBuilding("btn_tourserver");
        // The rocket lifts off first.
        game.wait(2);
      },
      Feature::TourServer));
  for (const auto& [node, feature] : buttons) {
    calls.push_back(homeCall(
        fmt::format("HomeButton_{}", node),
        [node](FeatureCalls& game) {
          game.setVariables({{"iapbuy", 0}});
          game.receive("sys.getbuff");
          // The buttons are reached through this one, and the pause lets them come into place
          // before the touch.
          game.press("btn_functions");
          game.wait(0.4);
          game.press(fmt::format("HomeUILayer/{}", node));
        },
        feature));
  }
  // Pressed directly, without btn_functions, and written out in full because the activities have
  // no entry in homeWays.
  calls.push_back({"HomeButton_btn_activity", [](FeatureCalls& game) { return game.home(); }, pressing("btn_activity"),
                   LayerId::Activity, Father::Home});
  return calls;
}

std::vector<Call> noticeBoardCalls() {
  // 18, 20 and 25 are missing here because they have no matching entry in homeWays; they are added
  // by hand at the end.
  const std::pair<int, Feature> features[] = {
      {1, Feature::Tower},         {2, Feature::Arena},      {3, Feature::Mail},        {4, Feature::Bag},
      {5, Feature::Vip},           {6, Feature::Charge},     {7, Feature::LoginReward}, {8, Feature::Risk},
      {9, Feature::Training},      {10, Feature::Soul},      {11, Feature::Shop},       {12, Feature::ItemShop},
      {13, Feature::Forge},        {14, Feature::Convert},   {15, Feature::ChalTour},   {16, Feature::League},
      {17, Feature::Atlas},        {19, Feature::ExGold},    {21, Feature::Treasure},   {22, Feature::Pet},
      {23, Feature::ExchangeShop}, {24, Feature::Mercenary}, {26, Feature::Auction},
  };
  const auto board = [](int entry) {
    return [entry](FeatureCalls& game) -> Node* {
      game.home();
      model().session.chargeEnabled = true;
      // The announcement arrives before the board is opened, so the board lists it, and its
      // "entry" number decides where its button leads.
      game.receive("sys.getnewmsg",
                   fmt::format(R"({{"popuplist": [{{"@": "announcement", "id": 41, "title": "Notice", "cnt": "Text",
                               "entry": {}}}]}})",
                               entry));
      return game.routeWith(LayerId::Notice, {});
    };
  };
  const auto go = [](FeatureCalls& game) { game.press(game.nodeNamed("layer_button")->children().at(0)); };
  std::vector<Call> calls;
  for (const auto& [entry, feature] : features) {
    const HomeWay& way = wayTo(feature);
    calls.push_back({fmt::format("NoticeEntry{}", entry), board(entry), go, way.opens, way.father});
  }
  // Ends in a confirmation instead of a screen, so the test only looks for the question's text.
  calls.push_back({"NoticeEntry18", board(18), go, Asks{}});
  calls.push_back({"NoticeEntry20", board(20), go, LayerId::Activity, Father::Home});
  calls.push_back({"NoticeEntry25", board(25), go, LayerId::Activity, Father::Home});
  return calls;
}

std::vector<Call> helperCalls() {
  using enum HelperEntry;
  struct Way {
    HelperEntry entry;
    Destination opens;
    // Unlike in HomeWay, the default claims nothing about the father; the rows that must open over
    // the helper centre say so.
    Father father = Father::Unnamed;
    // Given to helperCentre, which runs it just before the second opening of the helper, so the
    // list is built from it.
    std::function<void()> ready = {};
  };
  // Having slaves to tend means having no master and at least one slave, so one is added only if
  // the model has none.
  const auto master = [] {
    model().slave.masterInfo = {};
    if (model().slave.slaves.empty()) model().slave.slaves.emplace_back();
  };
  const auto servant = [] { model().slave.masterInfo.id = 3001; };
  const auto treeToTend = [] { model().tree.waterLimit = model().tree.wishLimit = 3; };
  // The three Slave rows open the same pop-up and differ in the state that makes their task
  // appear: no master for catching, slaves of one's own for tending, a master for flattering.
  const Way ways[] = {
      {ExchangeGold, LayerId::ExGold, Father::Caller},
      {Risk, SceneId::Risk},
      {Arena, SceneId::ArenaNew},
      {Atlas, SceneId::AtlasLevel},
      {TeamAtlas, SceneId::AtlasBoss},
      {Tower, SceneId::TrialTower},
      {Training, LayerId::TrainRoom, Father::Caller},
      {Rob, SceneId::Risk},
      {CatchSlave, LayerId::Slave, Father::Caller, [] { model().slave.masterInfo = {}; }},
      {TendSlaves, LayerId::Slave, Father::Caller, master},
      {FlatterMaster, LayerId::Slave, Father::Caller, servant},
      {FeedPet, LayerId::Pet, Father::Caller},
      {Treasure, LayerId::Treasure, Father::Caller},
      {BuyEnergy, Asks{}},
      {LeagueDrum, LayerId::LeagueDrum},
      {LeagueEgg, LayerId::LeagueEgg},
      {LeagueRefine, LayerId::LeagueRefine},
      {LeagueSpring, LayerId::LeagueSpring},
      {Question, LayerId::Activity},
      {WaterTree, LayerId::Activity, Father::Unnamed, treeToTend},
      {Wish, LayerId::Activity, Father::Unnamed, treeToTend},
      {LeagueTrain, LayerId::DefCoastFactory},
      {LeagueReveal, LayerId::DefCoastFactory},
  };
  std::vector<Call> calls;
  for (const Way& way : ways) {
    const int entry = static_cast<int>(way.entry);
    // `ready` is copied into the closure and `entry` is a plain number, so nothing refers to the
    // local array once this function has returned.
    const auto centre = [ready = way.ready](FeatureCalls& game) { return game.helperCentre(ready); };
    calls.push_back({fmt::format("HelperEntry{}", entry), centre,
                     [entry](FeatureCalls& game) { game.pressHelperEntry(entry); }, way.opens, way.father});
  }
  return calls;
}

/// The VIP screen, offered where an allowance of the day is used up.
std::vector<Call> vipCalls() {
  // Called in the step that makes the call, after the start screen is up, so nothing that arrives
  // while it opens can reset the count.
  const auto usedUp = [] { model().player.systemInfo.goldExchanges = 1000; };
  return {
      {"HomeGoldExchangeUsedUpToTheVipScreen", [](FeatureCalls& game) { return game.home(); },
       [usedUp](FeatureCalls& game) {
         usedUp();
         game.press("btn_functions");
         game.wait(0.4);
         game.press("HomeUILayer/btn_exgold");
         // Agrees to the offer that comes up in place of the exchange, and it is this that leads
         // to the VIP screen.
         game.agree();
       },
       LayerId::Vip, Father::Home},
      {"HelperGoldExchangeUsedUpToTheVipScreen", [](FeatureCalls& game) { return game.helperCentre(); },
       [usedUp](FeatureCalls& game) {
         usedUp();
         game.pressHelperEntry(static_cast<int>(HelperEntry::ExchangeGold));
         game.agree();
       },
       LayerId::Vip, Father::Caller},
  };
}

std::vector<Call> everyCall() {
  std::vector<Call> calls;
  // The list deduces its type only because the functions have the same signature. A new table is
  // not tested until it is named here.
  for (auto table : {exchangeShopCalls, mailCalls, growthCalls, adventureCalls, homeCalls, noticeBoardCalls,
                     helperCalls, vipCalls}) {
    std::ranges::move(table(), std::back_inserter(calls));
  }
  return calls;
}

TEST_P(FeatureCalls, OpenTheirScreen) {
  const Call& call = GetParam();
  // A handle rather than a bare pointer, as the call may close the screen it starts from.
  const Handle<Node> start(call.from(*this));
  ASSERT_TRUE(start) << call.name << ": the screen to start from did not open";
  std::visit(
      [&](auto destination) {
        using Kind = decltype(destination);
        // The branches are chosen at compile time because the watches for pop-ups and scenes are
        // different types, and each takes only its own kind of id.
        if constexpr (std::is_same_v<Kind, LayerId>) {
          // Set after the start screen is up and before the call, so a pop-up of the same kind
          // opened on the way there is not mistaken for the result.
          const sandbox::BuildWatch watch(destination);
          call.make(*this);
          settle();
          wait(0.5);
          expectOpened(call, start.get(), destination, watch);
        } else if constexpr (std::is_same_v<Kind, SceneId>) {
          const sandbox::SceneBuildWatch watch(destination);
          call.make(*this);
          settle();
          wait(0.5);
          expectOpened(call, destination, watch);
        } else {
          call.make(*this);
          settle();
          // Any text passes; which question is asked is not compared.
          EXPECT_NE(shownWarning(), "") << call.name << ": no question";
        }
      },
      call.opens);
  EXPECT_THAT(refused, testing::IsEmpty()) << call.name;
  // Settles the books for the whole walk, so a price agreed to on the way must have reached the
  // player's variables even where the right screen opened.
  EXPECT_THAT(books.takeFaults(), testing::IsEmpty()) << call.name;
}

// Using the row's name in place of an index gives names such as
// Every/FeatureCalls.OpenTheirScreen/NoticeEntry18, so a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Every, FeatureCalls, testing::ValuesIn(everyCall()),
                         [](const testing::TestParamInfo<Call>& info) { return info.param.name; });

}  // namespace
