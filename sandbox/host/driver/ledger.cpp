#include "sandbox/host/driver/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <utility>

#include "client/player/variables.h"
#include "core/config/system.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/prompt/notification_layer.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"

namespace sandbox {
namespace {

/// A confirmation's send runs in the frame after the tap, and its request is answered within a few more; one that
/// sends nothing in this time, or before the next touch, as for a shortage, has been given up.
constexpr int framesToSend = 60;
/// A reply's handler has run, and shown its gains, this long after the server answered.
constexpr int framesToShow = 30;
/// An item shown before its answer arrives within this many frames.
constexpr int framesToBring = 120;
/// How far from a button's middle a finger still presses it, in points of the design area.
constexpr float reachOfAButton = 100;
/// Gains float up over the running scene at this z.
constexpr int gainZ = 10;

/// A currency that the player's variables keep, with how a gain of it is shown and how a confirmation names it.
struct Currency {
  std::string_view variable;
  std::string_view name;
  RewardType shownAs;
  int itemId = 0;
};

constexpr Currency currencies[] = {
    {var::diamond, "diamonds", RewardType::Diamond, itemId::diamond},
    {var::gold, "gold", RewardType::Gold, itemId::gold},
    {var::coupon, "coupons", RewardType::Coupon, itemId::coupon},
    {var::hp, "energy", RewardType::Energy},
    {var::exp, "experience", RewardType::Experience, itemId::experience},
    {var::repu, "reputation", RewardType::Reputation},
    {var::spirit, "spirit", RewardType::Spirit, itemId::spirit},
    {var::star1, "stars of the first grade", RewardType::Star1},
    {var::star2, "stars of the second grade", RewardType::Star2},
    {var::star3, "stars of the third grade", RewardType::Star3},
    {var::star4, "stars of the fourth grade", RewardType::Star4},
    {var::holyWater, "holy water", RewardType::HolyWater},
    {var::blueEng, "blue energy", RewardType::BlueEnergy},
    {var::redEng, "red energy", RewardType::RedEnergy},
    {var::refine, "refining stones", RewardType::RefineStone},
    {var::warrior, "warrior stones", RewardType::WarriorStone},
};

constexpr RewardType lastRewardType = RewardType::RedEnergy;

const Currency* currencyOf(std::string_view variable) {
  const auto* found = std::ranges::find(currencies, variable, &Currency::variable);
  return found == std::end(currencies) ? nullptr : found;
}

/// What one "@" of a confirmation's word holds.
struct Mark {
  int index = 0;
  /// Empty: amounts with the names of their currencies, "100 Gold and 20 Diamond".
  std::string_view variable;
  /// The player pays it (the variable goes down), or gains it; spent reputation coins are counted up.
  int sign = -1;
};

struct PricedWord {
  std::string_view key;
  std::vector<Mark> marks;
};

constexpr Mark diamonds{0, var::diamond};
constexpr Mark gold{0, var::gold};

/// The words of "confirmWord.plist" that show a price in something that the player's variables keep. The others ask
/// about an item, a level, a name or nothing that costs.
const std::vector<PricedWord>& pricedWords() {
  static const std::vector<PricedWord> words{
      {"add_all_buff", {diamonds}},
      {"agSign", {diamonds}},
      {"arena_0", {diamonds}},
      {"arena_1", {diamonds}},
      {"arena_2", {diamonds}},
      {"arena_3", {diamonds}},
      {"buy_energy", {diamonds, {1, var::hp, 1}}},
      {"buy_engrave_crystal", {diamonds}},
      {"buy_gem_blue", {diamonds}},
      {"buy_gem_red", {diamonds}},
      {"buy_gem_yellow", {diamonds}},
      {"buy_slot_tune1", {diamonds}},
      {"buy_slot_tune2", {diamonds}},
      {"buy_slot_tune3", {diamonds}},
      {"buy_slot_tune4", {diamonds}},
      {"buybag", {diamonds}},
      {"chaltour_next", {diamonds}},
      {"clear_engrave", {diamonds}},
      {"coat_evo", {{0, var::repuBuy, 1}}},
      {"coatevo_activate", {{0, {}}}},
      {"coatevo_lock_skill", {diamonds}},
      {"coatevo_reset_skill", {gold}},
      {"confirm_bet", {gold}},
      {"confirm_refresh_rescue", {diamonds}},
      {"confirm_rescue_by_dia", {diamonds}},
      {"confirm_rescue_by_gold", {gold}},
      {"confirm_reset_02", {diamonds}},
      {"confirm_showitem", {diamonds}},
      {"defcoast_seemonster_confirm", {diamonds}},
      {"defcoast_unit_add_need", {diamonds}},
      {"equshop_refresh", {diamonds}},
      {"exchange_2", {{0, var::coupon}}},
      {"exchange_3", {{0, var::repuBuy, 1}}},
      {"exchange_4", {{0, var::warrior}}},
      {"hire_mercenary", {gold}},
      {"is_battle_shame", {diamonds}},
      {"league_spring_summon", {diamonds}},
      {"manor_add_explore", {diamonds}},
      {"manor_clearcd", {diamonds}},
      {"open_amuletSlot", {diamonds}},
      {"pet_0", {diamonds}},
      {"pet_1", {diamonds}},
      {"pet_2", {diamonds}},
      {"pet_3", {diamonds}},
      {"pet_4", {diamonds}},
      {"pet_cd_all", {diamonds}},
      {"question_refresh", {diamonds}},
      {"remove_gem", {gold}},
      {"risk_0", {diamonds}},
      {"risk_1", {diamonds}},
      {"risk_2", {diamonds}},
      {"risk_3", {diamonds, {1, var::repu, 1}}},
      {"risk_4", {diamonds}},
      {"risk_openqueue", {diamonds}},
      {"risk_queue", {diamonds}},
      {"skill_0", {diamonds}},
      {"slave_0", {diamonds}},
      {"slave_1", {diamonds}},
      {"soul_0", {diamonds}},
      {"soul_add_bag", {diamonds}},
      {"tower_1", {diamonds}},
      {"tower_autofight", {diamonds}},
      {"treasure_change", {diamonds}},
  };
  return words;
}

/// What the books leave to the server, each with the reason: what a command moves of one variable; or, with no variable
/// named, the price that its confirmation shows, which is paid in something that the player's variables do not keep,
/// so that its word is not among the priced ones above. Gains that are neither a variable above, nor a curio of the
/// tomb, nor a thing that the player carries or wears (a soul, a pet's energy) float up with pictures of their own,
/// which the books pass over.
/// In place of a variable: the good that the row which asked for the command makes.
constexpr std::string_view rowsGood = "the row's good";

struct Exemption {
  std::string_view command;
  std::string_view variable;
  std::string_view reason;
};
constexpr Exemption exemptions[] = {
    {"wizard.addexp", var::exp, "the experience that floats up over the bar is the totem's, not the player's"},
    {"coast.train", var::exp, "the experience that its fight's result lists is the mecha's, not the player's"},
    {"exp.exchange", {}, "\"exchange_1\" is paid in soul fragments, which the soul bag's reply counts"},
    {"arch.buy", {}, "\"confirm_exchange\" is paid in curios, which it names as items, not as a currency"},
    {"equ.slot1", {}, "\"equipment_slot\" is paid with an opener from the bag"},
    {"pet1.evolve", {}, "\"pet_evolve\" is paid in the pet's own energy, which its record carries"},
    {"equ.reinforce1", {}, "\"quick_reinforce\" shows the level to reach; each step's price is the server's"},
    {"act.rec12", rowsGood, "a reservation pays its price now; its goods come by mail when the group buy is over"},
    {"auc.getreward", rowsGood, "it collects what the auctions won, not the lot whose row lies under its button"},
};

/// The values that fill the "@" marks of `pattern` to give `text`; nothing when it is another word's text.
std::optional<std::vector<std::string>> marksOf(std::string_view pattern, std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t mark = pattern.find('@', start);
    parts.push_back(pattern.substr(start, mark == pattern.npos ? pattern.npos : mark - start));
    if (mark == pattern.npos) break;
    start = mark + 1;
  }
  if (parts.size() < 2 || !text.starts_with(parts.front()) || !text.ends_with(parts.back())) return std::nullopt;
  std::vector<std::string> values;
  std::size_t at = parts.front().size();
  const std::size_t end = text.size() - parts.back().size();
  for (std::size_t part = 1; part + 1 < parts.size(); ++part) {
    const std::size_t found = text.find(parts[part], at);
    if (found == text.npos || found > end) return std::nullopt;
    values.emplace_back(text.substr(at, found - at));
    at = found + parts[part].size();
  }
  if (at > end) return std::nullopt;
  values.emplace_back(text.substr(at, end - at));
  return values;
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string priceText(int amount, std::string_view variable) {
  const Currency* currency = currencyOf(variable);
  if (variable == var::repuBuy) return fmt::format("{} reputation coins", amount);
  if (variable == var::warrior) return fmt::format("{} warrior points", amount);
  return fmt::format("{} {}", amount, currency ? currency->name : variable);
}

/// "100 Gold and 20 Diamond": each amount followed by its currency's item name.
void addNamedAmounts(std::string_view text, std::vector<Ledger::Entry>& entries) {
  static const std::regex amount(R"((\d+) ([^\d]+?)\s*(?=\d|$))");
  const std::string whole(text);
  const std::string joiner = Utility::getWordWithFile("confirmWord.plist", "and");
  for (std::sregex_iterator match(whole.begin(), whole.end(), amount), end; match != end; ++match) {
    std::string name = (*match)[2].str();
    if (!joiner.empty() && name.ends_with(joiner)) name.erase(name.size() - joiner.size());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (const Currency& currency : currencies) {
      if (currency.itemId == 0 || Utility::getItemName(currency.itemId) != name) continue;
      const int paid = *wholeNumber((*match)[1].str());
      entries.push_back({std::string(currency.variable), -paid, "the price of " + priceText(paid, currency.variable)});
    }
  }
}

int numberIn(const sfs::Object& variables, std::string_view name) {
  if (const auto* value = variables.get<int>(name)) return *value;
  if (const auto* value = variables.get<std::int64_t>(name)) return static_cast<int>(*value);
  if (const auto* value = variables.get<double>(name)) return static_cast<int>(*value);
  return 0;
}

/// How much the answer raised the variable by: for experience, with what the levels that it brought took of it.
int raisedBy(const PracticeServer::Answered& answer, std::string_view variable) {
  const int raised = numberIn(answer.after, variable) - numberIn(answer.before, variable);
  if (variable != var::exp) return raised;
  long long gained = raised;
  for (int level = numberIn(answer.before, var::level); level < numberIn(answer.after, var::level); ++level) {
    if (level >= 1 && std::cmp_less_equal(level, g_role_vExp.size())) gained += g_role_vExp[level - 1];
  }
  return static_cast<int>(std::clamp<long long>(gained, 0, std::numeric_limits<int>::max()));
}

/// Whether a floating picture is one of a reward that is no item, be it a currency or not.
bool showsNoItem(const std::string& picture) {
  for (int type = 0; type <= static_cast<int>(lastRewardType); ++type) {
    if (rewardPicture(static_cast<RewardType>(type)) == picture) return true;
  }
  return false;
}

/// The picture that an item of that id floats up with.
const std::string& pictureOfItem(int id) {
  static std::map<int, std::string> pictures;
  auto [picture, isNew] = pictures.try_emplace(id);
  if (isNew) {
    const auto icon = Utility::createItemIcon(Utility::getItemType(id), id);
    // Named by an answer, its picture may still be on its way; it is known by the file it will show.
    if (icon) picture->second = icon->pictureComing() ? icon->comingPicture() : icon->pictureName();
  }
  return picture->second;
}

/// The tomb's curios, which the player's variables count, a variable for each kind.
constexpr std::string_view curioCounts[] = {var::curio1, var::curio2, var::curio3, var::curio4, var::curio5};

/// A curio of the tomb floats up as its item does, but the player's variables count it, a variable for each kind.
std::optional<Ledger::Entry> curioShownBy(const std::string& picture, int amount) {
  const auto& counts = curioCounts;
  for (int kind = 1; kind <= std::ssize(counts); ++kind) {
    const int id = Utility::getCurioId(kind);
    if (pictureOfItem(id) != picture) continue;
    return Ledger::Entry{std::string(counts[kind - 1]), amount,
                         fmt::format("the gain of {} {} that was shown", amount, Utility::getItemName(id)), true};
  }
  return std::nullopt;
}

/// The currency or the item that a floating gain shows, and its amount; nothing for any other node.
std::optional<Ledger::Entry> gainShownBy(engine::Node& node) {
  const auto* picture = dynamic_cast<engine::Sprite*>(&node);
  if (!picture || node.z() != gainZ) return std::nullopt;
  for (engine::Node* child : node.children()) {
    const auto* digits = dynamic_cast<engine::GlyphLabel*>(child);
    if (!digits || !digits->text().starts_with(':')) continue;
    const auto amount = wholeNumber(std::string_view(digits->text()).substr(1));
    if (!amount) continue;
    for (const Currency& currency : currencies) {
      if (rewardPicture(currency.shownAs) != picture->pictureName()) continue;
      return Ledger::Entry{std::string(currency.variable), *amount,
                           fmt::format("the gain of {} {} that was shown", *amount, currency.name), true};
    }
    if (auto curio = curioShownBy(picture->pictureName(), *amount)) return curio;
    if (picture->pictureName().empty() || showsNoItem(picture->pictureName())) return std::nullopt;
    return Ledger::Entry{{}, *amount, {}, true, picture->pictureName()};
  }
  return std::nullopt;
}

/// Every variable that counts something that the player has: the currencies and the curios.
std::vector<std::string_view> countedVariables() {
  std::vector<std::string_view> names;
  for (const Currency& currency : currencies) names.push_back(currency.variable);
  names.insert(names.end(), std::begin(curioCounts), std::end(curioCounts));
  return names;
}

/// The banners that tell the player that a good is theirs now.
const std::vector<std::string>& sayingsOfGain() {
  static const std::vector<std::string> sayings = [] {
    std::vector<std::string> words;
    for (const std::string_view key : {"get_ok", "exchange_ok", "buy_ok"}) {
      words.push_back(Utility::getWordWithFile("infoWord.plist", key));
    }
    return words;
  }();
  return sayings;
}

/// "Gold x8000": a reward's name and amount, as a row lists it.
std::optional<std::pair<std::string, int>> rewardIn(std::string_view text) {
  const std::size_t times = text.rfind(" x");
  if (times == text.npos || times == 0) return std::nullopt;
  const auto amount = wholeNumber(text.substr(times + 2));
  if (!amount || *amount <= 0) return std::nullopt;
  return std::pair{std::string(text.substr(0, times)), *amount};
}

/// What a row makes is its last item: the ones before it may be its price, or its materials, or more of its rewards,
/// which the screen tells apart by the signs between them.
std::optional<std::pair<std::string, int>> goodOfRow(engine::Node* row) {
  std::optional<std::pair<std::string, int>> good;
  for (const std::string& text : visibleTexts(row)) {
    if (auto reward = rewardIn(text)) good = std::move(*reward);
  }
  return good;
}

/// The good of the row under the finger: that of the nearest group around the touched text that lists any, unless it
/// holds another row, with the same text further off than a row's own title lies from its button.
std::optional<std::pair<std::string, int>> goodOfRowAt(engine::Point at) {
  constexpr float rowSpacing = 150;
  const engine::Label* touched = nullptr;
  for (engine::Node* node : visibleNodes()) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && !label->shownText().empty() && node->worldBox().contains(at)) touched = label;
  }
  if (!touched) return std::nullopt;
  const engine::Point centre = touched->worldBox().centre();
  // A row is the button's own group, or the one around it; further up lie lists and screens.
  constexpr int rowDepth = 3;
  int depth = 0;
  for (engine::Node* group = touched->parent(); group && depth++ < rowDepth; group = group->parent()) {
    auto good = goodOfRow(group);
    if (!good) continue;
    for (engine::Node* node : visibleNodes(group)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (!label || label->shownText() != touched->shownText()) continue;
      const engine::Point other = node->worldBox().centre();
      if (std::abs(other.x - centre.x) > rowSpacing || std::abs(other.y - centre.y) > rowSpacing) return std::nullopt;
    }
    return good;
  }
  return std::nullopt;
}

int heldOf(const std::map<int, int>& held, int id) {
  const auto found = held.find(id);
  return found == held.end() ? 0 : found->second;
}

/// Every id that the reply names, of whatever it tells of.
void addIdsNamed(const sfs::Value& value, std::set<int>& ids) {
  if (const auto* elements = value.get<sfs::Array>()) {
    for (const sfs::Value& element : *elements) addIdsNamed(element, ids);
  }
  const auto* object = value.get<sfs::Object>();
  if (!object) return;
  for (const auto& [key, member] : *object) {
    if ((key == "id" || key == "itemid") && member.getOr(0) > 0) ids.insert(member.getOr(0));
    // A sweep's round lists its loot by id alone.
    if (key == "item") {
      for (const sfs::Value& id : member.getOr<sfs::Array>()) {
        if (id.getOr(0) > 0) ids.insert(id.getOr(0));
      }
    }
    addIdsNamed(member, ids);
  }
}

/// The members that tell how often a thing may still be had, as its screen shows them; of a countdown, only whether it
/// runs. The members that name a thing, in the order in which they make its name.
constexpr std::string_view limitMembers[] = {"cnt", "max", "rec", "need", "up", "sign"};
constexpr std::string_view countdownMembers[] = {"givecd"};
constexpr std::string_view nameMembers[] = {"id", "type", "idx", "detid"};

using Limits = std::map<std::pair<std::string, std::string>, sfs::Value>;

bool isOneValue(const sfs::Value& value) { return !value.get<sfs::Array>() && !value.get<sfs::Object>(); }

/// A thing is named by its owner's name and its own naming members; one that has none, by its place in its owner, and
/// a reply that has none by its command, since the commands of a feature mean different things by the same member.
void addLimits(const sfs::Value& value, const std::string& owner, const std::string& unnamed, Limits& limits) {
  if (const auto* elements = value.get<sfs::Array>()) {
    for (std::size_t index = 0; index < elements->size(); ++index) {
      addLimits((*elements)[index], owner, fmt::format("{}.{}", unnamed, index), limits);
    }
    return;
  }
  const auto* object = value.get<sfs::Object>();
  if (!object) return;
  std::string name = owner;
  for (const std::string_view member : nameMembers) {
    const sfs::Value* part = object->find(member);
    if (part && isOneValue(*part)) name += fmt::format(" {}={}", member, sfs::describe(*part));
  }
  if (name == owner) name = unnamed;
  for (const auto& [key, member] : *object) {
    if (std::ranges::find(limitMembers, key) != std::end(limitMembers) && isOneValue(member)) {
      limits[{name, key}] = member;
    } else if (std::ranges::find(countdownMembers, key) != std::end(countdownMembers)) {
      limits[{name, key + " running"}] = sfs::Value(member.getOr(0) > 0);
    } else {
      addLimits(member, name, fmt::format("{} {}", name, key), limits);
    }
  }
}

/// Of "act.rec4", the things of the activities, "act".
Limits limitsOf(std::string_view command, const sfs::Object& reply) {
  Limits limits;
  addLimits(sfs::Value(reply), std::string(command.substr(0, command.find('.'))), std::string(command), limits);
  return limits;
}

/// A count of what was done, and its limit, change only by claims; whether a thing may be had now may follow from what
/// the player holds.
bool isCount(const std::string& member) { return member == "cnt" || member == "max"; }

}  // namespace

Ledger::Ledger(Driver& driver, PracticeServer& server) : server_(server) {
  server_.takeAnswered();
  // The driver may outlive the books.
  const std::weak_ptr<Ledger*> books = self_;
  driver.watch({.lifting =
                    [books](engine::Point at) {
                      if (const auto alive = books.lock()) (*alive)->lifting(at);
                    },
                .stepped =
                    [books] {
                      if (const auto alive = books.lock()) (*alive)->stepped();
                    }});
}

std::vector<Ledger::Entry> Ledger::entriesOfConfirmation(std::string_view text) {
  for (const PricedWord& priced : pricedWords()) {
    const auto values = marksOf(Utility::getWordWithFile("confirmWord.plist", priced.key), text);
    if (!values) continue;
    std::vector<Entry> entries;
    for (const Mark& mark : priced.marks) {
      if (std::cmp_greater_equal(mark.index, values->size())) continue;
      const std::string& value = (*values)[static_cast<std::size_t>(mark.index)];
      if (mark.variable.empty()) {
        addNamedAmounts(value, entries);
      } else if (const auto amount = wholeNumber(value)) {
        const std::string what = priceText(*amount, mark.variable);
        const bool paid = mark.sign < 0 || mark.variable == var::repuBuy;
        entries.push_back(
            {std::string(mark.variable), mark.sign * *amount, paid ? "the price of " + what : what + " bought"});
      }
    }
    return entries;
  }
  return {};
}

std::optional<std::string_view> Ledger::exemption(std::string_view command, std::string_view variable) {
  for (const Exemption& exemption : exemptions) {
    if (exemption.command == command && exemption.variable == variable) {
      return exemption.reason;
    }
  }
  return std::nullopt;
}

/// The box's button that a finger lifting there means: the one whose touch area's middle lies nearest.
bool agrees(NotificationLayer& box, engine::Point at) {
  std::string_view nearest;
  float shortest = 0;
  for (const std::string_view name : {"btn_confirm", "btn_cancel", "btn_close"}) {
    const engine::Node* button = named(name, &box);
    if (!button) continue;
    const engine::Point aim = aimAt(*button);
    const float distance = std::hypot(aim.x - at.x, aim.y - at.y);
    if (nearest.empty() || distance < shortest) nearest = name, shortest = distance;
  }
  return nearest == "btn_confirm" && shortest <= reachOfAButton;
}

void Ledger::lifting(engine::Point at) {
  // A confirmation sends before the next touch: what is answered after it was asked for by something else, as a
  // confirmation that sent nothing, for an item that is gone, has been given up.
  takeAnswers();
  agreed_.reset();
  auto* box = shown<NotificationLayer>();
  if (!box) {
    listed_.reset();
    if (auto good = goodOfRowAt(at)) listed_ = Listed{std::move(*good), framesToSend};
    return;
  }
  const NotificationType type = box->notification().type;
  if (type != NotificationType::Confirm && type != NotificationType::Choice) return;
  if (!agrees(*box, at)) {
    listed_.reset();
    return;
  }
  // The row's rewards go with the answer to what is confirmed.
  if (listed_) listed_->framesLeft = framesToSend;
  agreed_ = Agreed{entriesOfConfirmation(box->notification().message), framesToSend};
}

void Ledger::takeAnswers() {
  for (PracticeServer::Answered& answer : server_.takeAnswered()) {
    Open open{std::move(answer), {}, framesToShow};
    if (open.answer.command == cmd::atlasRepFight && open.answer.ret == 0) open.sweepBefore = sweepShown_;
    // The heartbeat goes out on a clock, never for a confirmation.
    if (open.answer.command != cmd::heartbeat) {
      if (const auto earlier = std::ranges::find_if(open_, &Open::handsOn); earlier != open_.end()) {
        open.entries = std::exchange(earlier->entries, {});
        open.listed = std::exchange(earlier->listed, std::nullopt);
        open.confirmed = true;
        earlier->confirmed = false;
        earlier->handsOn = false;
      }
    }
    if (agreed_ && open.answer.command != cmd::heartbeat) {
      open.entries = std::move(agreed_->entries);
      open.confirmed = true;
      agreed_.reset();
    }
    if (listed_ && open.answer.command != cmd::heartbeat) {
      open.listed = std::move(listed_->good);
      listed_.reset();
    }
    const PracticeServer::Answered& answered = open.answer;
    open.handsOn = open.confirmed && answered.ret == 0 && answered.before == answered.after &&
                   answered.heldBefore == answered.heldAfter && !answered.keptChanged;
    open_.push_back(std::move(open));
  }
}

void Ledger::stepped() {
  takeAnswers();
  if (agreed_ && --agreed_->framesLeft <= 0) agreed_.reset();
  // A row's rewards wait while its confirmation does.
  if (listed_ && !shown<NotificationLayer>() && --listed_->framesLeft <= 0) listed_.reset();
  noteGains();
  noteSayings();
  noteLoot();
  std::vector<Open> due;
  for (auto open = open_.begin(); open != open_.end();) {
    if (--open->framesLeft > 0) {
      ++open;
      continue;
    }
    due.push_back(std::move(*open));
    open = open_.erase(open);
  }
  for (const Open& open : due) settle(open);
  meetOwedItems(1);
}

void Ledger::noteGains() {
  std::erase_if(gainsSeen_, [](const auto& handle) { return !handle; });
  engine::Scene* scene = engine::director().runningScene();
  if (!scene) return;
  for (engine::Node* node : scene->children()) {
    if (std::ranges::any_of(gainsSeen_, [node](const auto& seen) { return seen == node; })) continue;
    const auto gain = gainShownBy(*node);
    if (!gain) continue;
    gainsSeen_.emplace_back(node);
    // A gain is the news of the newest answer; one shown after a longer show, such as a fight's, of the last one.
    if (!open_.empty()) {
      open_.back().entries.push_back(*gain);
    } else {
      claim(*gain);
    }
  }
}

void Ledger::noteSayings() {
  std::erase_if(sayingsSeen_, [](const auto& handle) { return !handle; });
  for (NotificationLayer* box : allShown<NotificationLayer>()) {
    if (std::ranges::any_of(sayingsSeen_, [box](const auto& seen) { return seen == box; })) continue;
    sayingsSeen_.emplace_back(box);
    const std::string& text = box->notification().message;
    if (std::ranges::find(sayingsOfGain(), text) == sayingsOfGain().end()) continue;
    // A banner is the news of the newest answer, or of the last one settled.
    if (!open_.empty()) {
      open_.back().said = text;
    } else if (lastOutcome_) {
      judgeSaying(lastOutcome_->command, lastOutcome_->ret, lastOutcome_->gave, text);
    } else {
      faults_.push_back(fmt::format("the screen said \"{}\" before any answer", text));
    }
  }
}

void Ledger::noteLoot() {
  std::erase_if(panelsSeen_, [](const auto& handle) { return !handle; });
  if (engine::Node* panel = shown("ResultPanel");
      panel && std::ranges::none_of(panelsSeen_, [panel](const auto& seen) { return seen == panel; })) {
    panelsSeen_.emplace_back(panel);
    if (const auto fight = std::exchange(fightAnswered_, std::nullopt)) {
      // A fight skipped at once may show its result before its answer is due: what it raised is counted first.
      const auto own =
          std::ranges::find(open_, *fight, [](const Open& open) -> std::string_view { return open.answer.command; });
      if (own != open_.end()) {
        const Open due = std::move(*own);
        open_.erase(own);
        settle(due);
      }
      for (const Loot& loot : lootOfResultPanel(*panel)) claim(loot, "the fight's result", *fight);
    }
  }

  // A round of a sweep is the newest of its report once the report reads otherwise than when the round was answered.
  engine::Node* sweep = shown("AtlasWipe");
  sweepShown_ = sweep ? visibleTexts(sweep) : std::vector<std::string>();
  if (!sweep) return;
  const auto round = std::ranges::find_if(open_, [](const Open& open) { return open.sweepBefore.has_value(); });
  if (round == open_.end() || sweepShown_ == *round->sweepBefore) return;
  round->sweepBefore.reset();
  addIdsNamed(round->answer.reply, knownIds_);
  std::vector<std::string> names;
  for (const int id : knownIds_) names.push_back(Utility::getItemName(id));
  const std::vector<SweepRound> rounds = roundsOfSweepReport(*sweep, names);
  if (rounds.empty()) return;
  // What a round finds is sold on the spot when the player asked for it.
  const bool sold = round->answer.params.getOr("sell", false);
  for (const Loot& loot : rounds.back().loot) {
    if (!loot.variable.empty() || !sold) {
      const Entry entry = entryOf(loot, fmt::format("round {} of the sweep", rounds.back().number));
      if (entry.amount > 0) round->entries.push_back(entry);
    }
  }
}

Ledger::Entry Ledger::entryOf(const Loot& loot, std::string_view where) const {
  Entry entry{loot.variable, loot.amount, {}, true, loot.picture};
  if (!loot.itemName.empty()) {
    const auto id =
        std::ranges::find_if(knownIds_, [&](int known) { return Utility::getItemName(known) == loot.itemName; });
    if (id != knownIds_.end()) entry.picture = pictureOfItem(*id);
  }
  const Currency* currency = currencyOf(loot.variable);
  const std::string good = currency                ? std::string(currency->name)
                           : loot.itemName.empty() ? fmt::format("of the item shown as {}", entry.picture)
                                                   : loot.itemName;
  entry.what = fmt::format("the loot of {} {} that {} listed", loot.amount, good, where);
  // A good that no answer has named, or a count that the books do not keep, is known to the screen alone.
  if ((!loot.itemName.empty() && entry.picture.empty()) || (!loot.variable.empty() && !currency)) entry.amount = 0;
  return entry;
}

void Ledger::claim(const Loot& loot, std::string_view where, std::string_view command) {
  const Entry entry = entryOf(loot, where);
  if (entry.amount > 0 && !exemption(command, entry.variable)) claim(entry, command);
}

void Ledger::judgeSaying(const std::string& command, int ret, bool gave, const std::string& said) {
  if (ret != 0) {
    faults_.push_back(fmt::format("{}: refused with {}, yet the screen said \"{}\"", command, ret, said));
  } else if (!gave) {
    faults_.push_back(
        fmt::format("{}: the screen said \"{}\", yet nothing that the player holds or counts rose", command, said));
  }
}

void Ledger::settle(const Open& open) {
  const PracticeServer::Answered& answer = open.answer;
  if (answer.command != cmd::heartbeat) lastCommand_ = answer.command;
  if (answer.ret == 0 && answer.reply.get<sfs::Object>("bat")) fightAnswered_ = answer.command;
  // The gold that a stage's result lists is before the mercenaries' share, which the answer names and pays out of it.
  if (const int share = answer.reply.getOr("mergold", 0); answer.ret == 0 && share > 0) {
    credits_.push_back({answer.command, std::string(var::gold), share});
  }
  settleItems(open);
  bool gave = false;
  for (const auto& [id, count] : answer.heldAfter) gave = gave || count > heldOf(answer.heldBefore, id);
  Holdings holdings{{}, answer.heldAfter};
  for (const std::string_view name : countedVariables()) {
    const int after = numberIn(answer.after, name);
    gave = gave || after > numberIn(answer.before, name);
    holdings.variables.emplace(name, after);
  }
  if (!answer.after.empty()) held_ = std::move(holdings);
  lastOutcome_ = Outcome{answer.command, answer.ret, gave};
  if (!open.said.empty()) judgeSaying(answer.command, answer.ret, gave, open.said);
  addIdsNamed(answer.reply, knownIds_);
  for (const auto& [id, count] : answer.heldAfter) knownIds_.insert(id);
  if (answer.ret == 0 && (open.confirmed || !open.said.empty())) settleRow(open);
  learnLimits(answer);
  std::vector<std::string> variables;
  for (const Entry& entry : open.entries) {
    if (entry.variable.empty()) continue;
    if (std::ranges::find(variables, entry.variable) == variables.end()) variables.push_back(entry.variable);
  }
  for (const std::string& variable : variables) {
    if (exemption(answer.command, variable)) continue;
    const int before = numberIn(answer.before, variable), after = numberIn(answer.after, variable);
    int owed = 0;
    bool priced = false;
    std::string what;
    for (const Entry& entry : open.entries) {
      if (entry.variable != variable) continue;
      owed += entry.amount;
      priced = priced || !entry.floated;
      what += (what.empty() ? "" : ", ") + entry.what;
    }
    if (answer.ret != 0) {
      if (priced && after != before) {
        faults_.push_back(fmt::format("{}: refused with {}, yet {} went from {} to {} ({})", answer.command, answer.ret,
                                      variable, before, after, what));
      }
      continue;
    }
    // Levels take experience away as they come.
    if (variable == var::exp && numberIn(answer.after, var::level) != numberIn(answer.before, var::level)) continue;
    const int moved = after - before;
    if (priced ? moved != owed : moved < owed) {
      faults_.push_back(
          fmt::format("{}: {} did not arrive: {} went from {} to {}", answer.command, what, variable, before, after));
    }
  }
  if (answer.ret == 0) {
    for (const Currency& currency : currencies) {
      int left = raisedBy(answer, currency.variable);
      for (const Entry& entry : open.entries) {
        if (entry.floated && entry.variable == currency.variable) left -= entry.amount;
      }
      if (left > 0) credits_.push_back({answer.command, std::string(currency.variable), left});
    }
    constexpr std::size_t creditsKept = 64;
    if (credits_.size() > creditsKept) credits_.erase(credits_.begin(), credits_.end() - creditsKept);
  }
  compareLabels(variables);
}

void Ledger::settleRow(const Open& open) {
  const PracticeServer::Answered& answer = open.answer;
  const auto sameName = [](std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
  };
  if (!open.listed || exemption(answer.command, rowsGood)) return;
  {
    const auto& [name, amount] = *open.listed;
    const std::string what = fmt::format("\"{} x{}\", which the row makes,", name, amount);
    const Currency* currency = nullptr;
    for (const Currency& each : currencies) {
      if (sameName(each.name, name) || (each.itemId != 0 && sameName(Utility::getItemName(each.itemId), name))) {
        currency = &each;
      }
    }
    if (currency) {
      const std::string_view variable = currency->variable;
      if (exemption(answer.command, variable)) return;
      if (variable == var::exp && numberIn(answer.after, var::level) != numberIn(answer.before, var::level)) return;
      int paid = 0;
      for (const Entry& entry : open.entries) {
        if (entry.variable == variable && !entry.floated) paid += entry.amount;
      }
      const int before = numberIn(answer.before, variable), after = numberIn(answer.after, variable);
      if (after - before - paid < amount) {
        faults_.push_back(
            fmt::format("{}: {} did not arrive: {} went from {} to {}", answer.command, what, variable, before, after));
      }
      return;
    }
    const auto id = std::ranges::find_if(knownIds_, [&](int known) { return Utility::getItemName(known) == name; });
    // A good that no answer has named is known to the screen alone.
    if (id == knownIds_.end()) return;
    const int before = heldOf(answer.heldBefore, *id), after = heldOf(answer.heldAfter, *id);
    if (after - before < amount) {
      faults_.push_back(
          fmt::format("{}: {} did not arrive: {} went from {} to {}", answer.command, what, name, before, after));
    }
  }
}

void Ledger::settleItems(const Open& open) {
  const PracticeServer::Answered& answer = open.answer;
  if (answer.ret != 0) return;
  std::set<int> ids;
  for (const auto* held : {&answer.heldBefore, &answer.heldAfter}) {
    for (const auto& [id, count] : *held) ids.insert(id);
  }
  addIdsNamed(answer.reply, ids);
  std::map<int, int> rise;
  for (const int id : ids) rise[id] = heldOf(answer.heldAfter, id) - heldOf(answer.heldBefore, id);

  for (const Entry& gain : open.entries) {
    if (gain.picture.empty()) continue;
    std::optional<int> shown;
    for (const int id : ids) {
      if (pictureOfItem(id) != gain.picture) continue;
      if (!shown || rise[id] > rise[*shown]) shown = id;
    }
    if (shown && rise[*shown] >= gain.amount) {
      rise[*shown] -= gain.amount;
      continue;
    }
    std::string fault;
    if (!shown) {
      fault = fmt::format("{}: the gain of {} of the item shown as {} did not arrive: the player holds none",
                          answer.command, gain.amount, gain.picture);
    } else {
      const std::string name = Utility::getItemName(*shown);
      fault = fmt::format("{}: the gain of {} {} that was shown did not arrive: {} went from {} to {}", answer.command,
                          gain.amount, name, name, heldOf(answer.heldBefore, *shown), heldOf(answer.heldAfter, *shown));
    }
    owed_.push_back({gain, std::move(fault), framesToBring});
  }
  for (const auto& [id, left] : rise) {
    if (left > 0) credits_.push_back({answer.command, {}, left, id});
  }
  meetOwedItems(0);
}

void Ledger::meetOwedItems(int framesPassed) {
  for (auto owed = owed_.begin(); owed != owed_.end();) {
    for (auto credit = credits_.rbegin(); credit != credits_.rend() && owed->gain.amount > 0; ++credit) {
      if (credit->item == 0 || pictureOfItem(credit->item) != owed->gain.picture) continue;
      const int taken = std::min(owed->gain.amount, credit->amount);
      credit->amount -= taken;
      owed->gain.amount -= taken;
    }
    std::erase_if(credits_, [](const Credit& credit) { return credit.amount <= 0; });
    if (owed->gain.amount <= 0) {
      owed = owed_.erase(owed);
    } else if ((owed->framesLeft -= framesPassed) <= 0) {
      faults_.push_back(std::move(owed->fault));
      owed = owed_.erase(owed);
    } else {
      ++owed;
    }
  }
}

void Ledger::claim(const Entry& gain, std::string_view command) {
  int owed = gain.amount;
  for (auto credit = credits_.rbegin(); credit != credits_.rend() && owed > 0; ++credit) {
    const bool isOfIt = gain.picture.empty() ? credit->item == 0 && credit->variable == gain.variable
                                             : credit->item != 0 && pictureOfItem(credit->item) == gain.picture;
    if (!isOfIt) continue;
    const int taken = std::min(owed, credit->amount);
    credit->amount -= taken;
    owed -= taken;
  }
  std::erase_if(credits_, [](const Credit& credit) { return credit.amount <= 0; });
  if (owed <= 0) return;
  if (command.empty()) command = lastCommand_.empty() ? std::string_view("?") : std::string_view(lastCommand_);
  if (!gain.picture.empty()) {
    Entry rest = gain;
    rest.amount = owed;
    owed_.push_back({rest,
                     gain.what.empty()
                         ? fmt::format("{}: the gain of {} of the item shown as {} did not arrive: no answer gave it",
                                       command, gain.amount, gain.picture)
                         : fmt::format("{}: {} did not arrive: no answer gave it", command, gain.what),
                     framesToBring});
  } else {
    faults_.push_back(
        fmt::format("{}: {} did not arrive: no answer gave {} {}", command, gain.what, owed, gain.variable));
  }
}

void Ledger::compareLabels(const std::vector<std::string>& variables) {
  static constexpr std::pair<std::string_view, std::string_view> shownIn[] = {{var::gold, "golds"},
                                                                              {var::diamond, "diamonds"}};
  for (GoldLayer* bar : allShown<GoldLayer>()) {
    for (const auto& [variable, name] : shownIn) {
      if (std::ranges::find(variables, variable) == variables.end()) continue;
      engine::Node* label = named(name, bar);
      const std::vector<std::string> shownText = label ? visibleTexts(label) : std::vector<std::string>();
      const std::string held = std::to_string(PlayerVariables::getMyIntVar(variable));
      if (shownText.empty() || shownText.front() == held) continue;
      faults_.push_back(
          fmt::format("the corner bar's {} show {} where the player holds {}", name, shownText.front(), held));
    }
  }
}

void Ledger::learnLimits(const PracticeServer::Answered& answer) {
  // What one role was told of its limits says nothing of another's, as when the player signs in to another account.
  if (const int role = numberIn(answer.after, var::dbId); role != 0 && role != role_) {
    if (role_ != 0) {
      told_.clear();
      looks_.clear();
      shownBeforeRestart_.reset();
    }
    role_ = role;
  }
  if (answer.ret != 0) return;
  const bool moved = !(answer.before == answer.after) || answer.heldBefore != answer.heldAfter;
  if (moved) ++moves_;
  const bool look = !moved && !answer.keptChanged;
  const Limits shown = limitsOf(answer.command, answer.reply);
  if (shown.empty()) return;
  if (look) {
    const auto same = [&](const Look& each) { return each.command == answer.command && each.params == answer.params; };
    if (std::ranges::none_of(looks_, same)) looks_.push_back({answer.command, answer.params});
    std::map<LimitKey, Told> told;
    for (const auto& [key, value] : shown) told[key] = {value, answer.command, false, 0, answer.day};
    compareWithClaims(told);
    if (shownBeforeRestart_) compareWithBeforeRestart(told);
  }
  for (const auto& [key, value] : shown) {
    told_[key] = {value, answer.command, !look, moves_, answer.day};
    // What a claim after the restart tells is the world's news, not what it kept.
    if (!look && shownBeforeRestart_) shownBeforeRestart_->erase(key);
  }
}

std::map<Ledger::LimitKey, Ledger::Told> Ledger::limitsShownNow() {
  std::map<LimitKey, Told> shown;
  for (const Look& look : looks_) {
    for (const auto& [key, value] : limitsOf(look.command, server_.sampleAnswer(look.command, look.params))) {
      shown[key] = {value, look.command, false, 0, server_.today()};
    }
  }
  return shown;
}

void Ledger::compareWithClaims(const std::map<LimitKey, Told>& shown) {
  for (const auto& [key, now] : shown) {
    const auto told = told_.find(key);
    if (told == told_.end() || !told->second.claimed || told->second.value == now.value) continue;
    // A day's counts start again at the world's midnight.
    if (told->second.day != now.day) continue;
    if (!isCount(key.second) && told->second.movesThen != moves_) continue;
    faults_.push_back(fmt::format("{} told {} {} of \"{}\", yet {} shows {}", told->second.by, key.second,
                                  sfs::describe(told->second.value), key.first, now.by, sfs::describe(now.value)));
  }
}

void Ledger::compareWithBeforeRestart(const std::map<LimitKey, Told>& shown) {
  for (const auto& [key, now] : shown) {
    const auto before = shownBeforeRestart_->find(key);
    if (before == shownBeforeRestart_->end() || before->second.value == now.value) continue;
    if (before->second.day != now.day) continue;
    faults_.push_back(fmt::format("after the restart, {} shows {} {} of \"{}\" where {} showed {}", now.by, key.second,
                                  sfs::describe(now.value), key.first, before->second.by,
                                  sfs::describe(before->second.value)));
  }
}

void Ledger::quitting() {
  close();
  beforeQuitting_ = std::exchange(held_, std::nullopt);
  lastOutcome_.reset();
  // What was claimed is still claimed when its screen asks again, as the next launch will.
  const auto shown = limitsShownNow();
  compareWithClaims(shown);
  shownBeforeRestart_ = shown;
}

void Ledger::relaunched() {
  close();
  if (shownBeforeRestart_) {
    const auto shown = limitsShownNow();
    compareWithBeforeRestart(shown);
    for (const auto& [key, before] : *shownBeforeRestart_) {
      if (!shown.contains(key) && before.day == server_.today()) {
        faults_.push_back(
            fmt::format("after the restart, {} no longer shows {} of \"{}\"", before.by, key.second, key.first));
      }
    }
  }
  if (!beforeQuitting_) return;
  const Holdings before = *std::exchange(beforeQuitting_, std::nullopt);
  if (!held_) {
    faults_.emplace_back("after the restart, no answer told what the player holds");
    return;
  }
  for (const auto& [name, count] : before.variables) {
    const int now = held_->variables.at(name), shown = PlayerVariables::getMyIntVar(name);
    if (now != count || shown != count) {
      faults_.push_back(
          fmt::format("after the restart, {} is {} (the game shows {}) where it was {}", name, now, shown, count));
    }
  }
  std::set<int> ids;
  for (const auto& [id, count] : before.items) ids.insert(id);
  for (const auto& [id, count] : held_->items) ids.insert(id);
  for (const int id : ids) {
    const int was = heldOf(before.items, id), now = heldOf(held_->items, id);
    if (was != now) {
      faults_.push_back(fmt::format("after the restart, the player holds {} {} where there were {}", now,
                                    Utility::getItemName(id), was));
    }
  }
}

std::vector<std::string> Ledger::takeFaults() { return std::exchange(faults_, {}); }

void Ledger::close() {
  for (const Open& open : std::exchange(open_, {})) settle(open);
  meetOwedItems(framesToBring);
}

}  // namespace sandbox
