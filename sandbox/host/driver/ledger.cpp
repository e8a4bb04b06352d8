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

#include "client/activity/activity.h"
#include "client/client.h"
#include "client/forge/materials.h"
#include "client/mail/mail.h"
#include "client/player/variables.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/config/system.h"
#include "core/config/wizard_tables.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/player_vars.h"
#include "core/game_time.h"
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
#include "ui/screen/ui_layer.h"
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
    {var::refine, "refining stones", RewardType::RefineStone, itemId::refineStone},
    {var::warrior, "warrior stones", RewardType::WarriorStone},
};

constexpr RewardType lastRewardType = RewardType::RedEnergy;

const Currency* currencyOf(std::string_view variable) {
  const auto* found = std::ranges::find(currencies, variable, &Currency::variable);
  return found == std::end(currencies) ? nullptr : found;
}

/// Counts that the server keeps in the records of the player's things, not in the player's variables: what a price
/// or a gain of such a count moves is read from the answers that carry the record.
constexpr std::string_view soulFragments = "soul fragments";
constexpr std::string_view petEnergy = "pet energy";
constexpr std::string_view totemExperience = "totem experience";
constexpr std::string_view mechaExperience = "mecha experience";
constexpr std::string_view recordedCounts[] = {soulFragments, petEnergy, totemExperience, mechaExperience};

bool isRecorded(std::string_view variable) {
  return std::ranges::find(recordedCounts, variable) != std::end(recordedCounts);
}

/// What one "@" of a confirmation's word holds.
struct Mark {
  int index = 0;
  /// Empty: amounts with the names of their currencies, "100 Gold and 20 Diamond".
  std::string_view variable;
  /// The player pays it (the variable goes down), or gains it; spent reputation coins are counted up.
  int sign = -1;
  /// Of an amount in what the confirmation names by its item's name: the mark that names it.
  int currencyAt = -1;
  /// The value is the name of an item of which one leaves the bag.
  bool oneOfItem = false;
};

struct PricedWord {
  std::string_view key;
  std::vector<Mark> marks;
  /// The mark that names the good bought, if one does.
  int goodAt = -1;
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
      {"confirm_exchange", {{0, {}, -1, 1}}, 2},
      {"confirm_refresh_rescue", {diamonds}},
      {"confirm_rescue_by_dia", {diamonds}},
      {"confirm_rescue_by_gold", {gold}},
      {"confirm_reset_02", {diamonds}},
      {"confirm_showitem", {diamonds}},
      {"defcoast_seemonster_confirm", {diamonds}},
      {"defcoast_unit_add_need", {diamonds}},
      {"equipment_slot", {{0, {}, -1, -1, true}}},
      {"equshop_refresh", {diamonds}},
      {"exchange_1", {{0, soulFragments}}},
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
      {"pet_evolve", {{0, petEnergy}}},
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

/// The gains that float up as a variable's but are counted in a record: the totem's experience shows as experience.
struct RecordedGain {
  std::string_view command;
  std::string_view shownAs;
  std::string_view count;
};
constexpr RecordedGain recordedGains[] = {{"wizard.addexp", var::exp, totemExperience}};

/// The words that tell of a gain of a recorded count once its answer has been settled: the factory tells what a
/// training gave the mecha when the player is back from its fight.
struct RecordedSaying {
  std::string_view file;
  std::string_view key;
  std::string_view count;
};
constexpr RecordedSaying recordedSayings[] = {{"defCoastWord.plist", "word_train_get_exp", mechaExperience}};

/// The rows whose goods come by mail later: a group buy's reservation pays now, and its goods come once it is over.
constexpr std::string_view rowsMailed[] = {"act.rec12"};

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

/// The tomb's curios, which the player's variables count, a variable for each kind: the unknown curio, which the
/// check spends, and the five kinds that rooms and checks give.
struct CurioCount {
  int id;
  std::string_view variable;
};
constexpr CurioCount curioCounts[] = {{itemId::unknownCurio, var::curio0},     {itemId::unknownCurio + 1, var::curio1},
                                      {itemId::unknownCurio + 2, var::curio2}, {itemId::unknownCurio + 3, var::curio3},
                                      {itemId::unknownCurio + 4, var::curio4}, {itemId::unknownCurio + 5, var::curio5}};

/// A curio of the tomb floats up as its item does, but the player's variables count it, a variable for each kind.
std::optional<Ledger::Entry> curioShownBy(const std::string& picture, int amount) {
  for (const CurioCount& curio : curioCounts) {
    if (pictureOfItem(curio.id) != picture) continue;
    return Ledger::Entry{std::string(curio.variable), amount,
                         fmt::format("the gain of {} {} that was shown", amount, Utility::getItemName(curio.id)), true};
  }
  return std::nullopt;
}

/// The variable that counts what an item of that name is: a currency or a curio of the tomb.
std::optional<std::string_view> variableOfItemNamed(std::string_view name) {
  for (const Currency& currency : currencies) {
    if (currency.itemId != 0 && Utility::getItemName(currency.itemId) == name) return currency.variable;
  }
  for (const CurioCount& curio : curioCounts) {
    if (Utility::getItemName(curio.id) == name) return curio.variable;
  }
  return std::nullopt;
}

/// The currency or the item that a picture with its amount shows, the amount after `lead`; nothing for any other node.
std::optional<Ledger::Entry> gainPictured(engine::Node& node, std::string_view lead) {
  const auto* picture = dynamic_cast<engine::Sprite*>(&node);
  if (!picture) return std::nullopt;
  // The amount's digits, and after them those of a critical multiplier when there is one.
  std::vector<int> numbers;
  for (engine::Node* child : node.children()) {
    const auto* digits = dynamic_cast<engine::GlyphLabel*>(child);
    if (!digits || !digits->text().starts_with(lead)) continue;
    if (const auto number = wholeNumber(std::string_view(digits->text()).substr(lead.size()))) {
      numbers.push_back(*number);
    }
  }
  if (numbers.empty()) return std::nullopt;
  const long long shown = numbers.size() > 1 ? 1LL * numbers[0] * numbers[1] : numbers[0];
  const int amount = static_cast<int>(std::min<long long>(shown, std::numeric_limits<int>::max()));
  for (const Currency& currency : currencies) {
    if (rewardPicture(currency.shownAs) != picture->pictureName()) continue;
    return Ledger::Entry{std::string(currency.variable), amount,
                         fmt::format("the gain of {} {} that was shown", amount, currency.name), true};
  }
  if (auto curio = curioShownBy(picture->pictureName(), amount)) return curio;
  if (picture->pictureName().empty() || showsNoItem(picture->pictureName())) return std::nullopt;
  return Ledger::Entry{{}, amount, {}, true, picture->pictureName()};
}

/// The currency or the item that a floating gain shows, and its amount; nothing for any other node.
std::optional<Ledger::Entry> gainShownBy(engine::Node& node) {
  // Its amount follows a colon.
  if (node.z() != gainZ) return std::nullopt;
  return gainPictured(node, ":");
}

/// Every variable that counts something that the player has: the currencies and the curios.
std::vector<std::string_view> countedVariables() {
  std::vector<std::string_view> names;
  for (const Currency& currency : currencies) names.push_back(currency.variable);
  for (const CurioCount& curio : curioCounts) names.push_back(curio.variable);
  return names;
}

/// A pet's record, wherever an answer tells of one: the pet of a pet's reply, and each pet among the things carried or
/// worn, known by its position.
void addPetRecords(const sfs::Value& value, bool isPet, std::map<Ledger::RecordKey, int>& records) {
  constexpr int firstPet = 30000, lastPet = 39999;
  if (const auto* elements = value.get<sfs::Array>()) {
    for (const sfs::Value& element : *elements) addPetRecords(element, false, records);
  }
  const auto* object = value.get<sfs::Object>();
  if (!object) return;
  const int id = object->getOr("id", 0);
  if ((isPet || (id >= firstPet && id <= lastPet)) && object->contains("pos") && object->contains("eng")) {
    records[{std::string(petEnergy), std::to_string(object->getOr("pos", 0))}] = object->getOr("eng", 0);
  }
  for (const auto& [key, member] : *object) addPetRecords(member, key == "pet", records);
}

/// The totem's experience since its first step: what the steps that it has completed needed, and what it holds.
int totemProgress(const sfs::Object& reply) {
  const int completed = reply.getOr("wid", 0);
  long long progress = reply.getOr("exp", 0);
  for (const WizardData& step : DataBase::wizardTable()) {
    if (step.id <= completed) progress += step.expNeeded;
  }
  return static_cast<int>(std::clamp<long long>(progress, 0, std::numeric_limits<int>::max()));
}

/// The recorded counts that the answer tells of, each by its kind and its thing.
std::map<Ledger::RecordKey, int> recordsIn(const PracticeServer::Answered& answer) {
  std::map<Ledger::RecordKey, int> records;
  if (answer.ret != 0) return records;
  const sfs::Object& reply = answer.reply;
  const std::string_view module = std::string_view(answer.command).substr(0, answer.command.find('.'));
  if (module == "exp" && reply.contains("frag")) records[{std::string(soulFragments), {}}] = reply.getOr("frag", 0);
  if (module == "wizard" && reply.contains("wid") && reply.contains("exp")) {
    records[{std::string(totemExperience), {}}] = totemProgress(reply);
  }
  if (const auto* mecha = reply.get<sfs::Object>("mecha"); module == "coast" && mecha && mecha->contains("exp")) {
    // A level reached takes its experience away: the level is part of which count it is.
    const std::string which = fmt::format("{} at level {}", mecha->getOr("mid", 0), mecha->getOr("lv", 0));
    records[{std::string(mechaExperience), which}] = mecha->getOr("exp", 0);
  }
  // Pets for sale, or another's shown in the chat, are not the player's.
  static constexpr std::string_view ownThings[] = {"sys.init", "sys.enterhome", "equ.body", "equ.enterforge"};
  if (module == "pet" || module == "pet1" || std::ranges::find(ownThings, answer.command) != std::end(ownThings)) {
    addPetRecords(sfs::Value(reply), false, records);
  }
  return records;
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
/// which the screen tells apart by the signs between them. A good further above or below the button than a row is
/// high is another row's, as the lots of a list above a button of the whole screen.
std::optional<std::pair<std::string, int>> goodOfRow(engine::Node* row, engine::Point button, float rowSpacing) {
  std::optional<std::pair<std::string, int>> good;
  for (engine::Node* node : visibleNodes(row)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || std::abs(node->worldBox().centre().y - button.y) > rowSpacing) continue;
    if (auto reward = rewardIn(label->shownText())) good = std::move(*reward);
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
    auto good = goodOfRow(group, centre, rowSpacing);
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

/// What the row under the finger shows as its count, "x5", beside a name that a confirmation goes on to name.
std::optional<int> countOfRowAt(engine::Point at) {
  constexpr int rowDepth = 3;
  for (engine::Node* node : visibleNodes()) {
    if (!dynamic_cast<engine::Label*>(node) || !node->worldBox().contains(at)) continue;
    int depth = 0;
    for (engine::Node* group = node->parent(); group && depth++ < rowDepth; group = group->parent()) {
      for (const std::string& text : visibleTexts(group)) {
        if (text.size() > 1 && text.front() == 'x') {
          if (const auto count = wholeNumber(std::string_view(text).substr(1)); count && *count > 0) return count;
        }
      }
    }
  }
  return std::nullopt;
}

/// Whether the screen that a button lies on takes its touches: a sold-out gift's does not.
bool isEnabled(const engine::Node& button) {
  for (const engine::Node* above = button.parent(); above; above = above->parent()) {
    const auto* screen = dynamic_cast<const UILayer*>(above);
    if (const TouchRect* area = screen ? screen->getTouch(&button) : nullptr) return area->getIsEnabled();
  }
  return true;
}

/// The price that a VIP gift's panel shows beside the touched buy button: its currency is the gift's first item, as
/// the activity's line that the panel shows lists it.
std::optional<Ledger::Entry> priceOfGiftAt(engine::Point at) {
  if (!shown("VIPNewLayer") && !shown("ActivityVipBoxLayer")) return std::nullopt;
  for (engine::Node* button : allNamed("btn_buy")) {
    if (!button->visible() || !button->worldBox().contains(at) || !button->parent() || !isEnabled(*button)) continue;
    engine::Node* price = named("lab_price2", button->parent());
    const std::vector<std::string> shownPrice = price ? visibleTexts(price) : std::vector<std::string>();
    const auto amount = shownPrice.empty() ? std::nullopt : wholeNumber(shownPrice.front());
    if (!amount) continue;
    const auto activity = client().activity.getActivityBaseInfoByType(8);
    if (!activity) continue;
    for (const ActivityDetail& line : activity->details) {
      if (line.items.size() < 2 || line.items[0].qty != *amount) continue;
      const auto* currency = std::ranges::find(currencies, line.items[0].id, &Currency::itemId);
      if (currency == std::end(currencies)) continue;
      return Ledger::Entry{std::string(currency->variable), -*amount,
                           "the price of " + priceText(*amount, currency->variable) + " that the gift shows"};
    }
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
  for (const SystemMessage& mail : model().mail.newSystemMails) mailsSeen_.insert(mail.id);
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
      if (mark.oneOfItem) {
        entries.push_back({{}, -1, fmt::format("the price of one {}", value), false, {}, value});
      } else if (mark.currencyAt >= 0) {
        const auto amount = wholeNumber(value);
        if (std::cmp_greater_equal(mark.currencyAt, values->size()) || !amount) continue;
        const std::string& currency = (*values)[static_cast<std::size_t>(mark.currencyAt)];
        if (const auto variable = variableOfItemNamed(currency)) {
          entries.push_back({std::string(*variable), -*amount, fmt::format("the price of {} {}", *amount, currency)});
        }
      } else if (mark.variable.empty()) {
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

std::optional<std::string> Ledger::goodOfConfirmation(std::string_view text) {
  for (const PricedWord& priced : pricedWords()) {
    if (priced.goodAt < 0) continue;
    const auto values = marksOf(Utility::getWordWithFile("confirmWord.plist", priced.key), text);
    if (values && std::cmp_less(priced.goodAt, values->size())) return (*values)[priced.goodAt];
  }
  return std::nullopt;
}

/// The topmost box that takes the finger; null when none does. A banner lets the finger through to the screen under it,
/// and a box under a banner that came later still takes it.
NotificationLayer* boxShown() {
  const std::vector<NotificationLayer*> shownNow = allShown<NotificationLayer>();
  const auto box = std::ranges::find_if(shownNow.rbegin(), shownNow.rend(), [](const NotificationLayer* each) {
    return each->notification().type != NotificationType::Info;
  });
  return box == shownNow.rend() ? nullptr : *box;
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
  auto* box = boxShown();
  if (!box) {
    listed_.reset();
    rowTouched_ = at;
    if (auto good = goodOfRowAt(at)) listed_ = Listed{std::move(*good), framesToSend};
    // A VIP gift is bought at the touch of its row, for the price that the row shows.
    if (auto price = priceOfGiftAt(at)) agreed_ = Agreed{{std::move(*price)}, framesToSend, "act.rec8"};
    return;
  }
  const NotificationType type = box->notification().type;
  if (type != NotificationType::Confirm && type != NotificationType::Choice) return;
  if (!agrees(*box, at)) {
    listed_.reset();
    return;
  }
  const std::string& text = box->notification().message;
  // The row's rewards go with the answer to what is confirmed; a confirmation that names the good goes by its name, in
  // the amount that the row shows.
  if (auto good = goodOfConfirmation(text)) {
    const int amount = rowTouched_ ? countOfRowAt(*rowTouched_).value_or(1) : 1;
    listed_ = Listed{{std::move(*good), amount}, framesToSend};
  }
  if (listed_) listed_->framesLeft = framesToSend;
  agreed_ = Agreed{entriesOfConfirmation(text), framesToSend};
  if (const auto goal = marksOf(Utility::getWordWithFile("confirmWord.plist", "quick_reinforce"), text)) {
    if (const auto level = wholeNumber(goal->front())) reinforcing_ = Reinforcing{*level};
  }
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
    if (agreed_ && open.answer.command != cmd::heartbeat &&
        (agreed_->command.empty() || agreed_->command == open.answer.command)) {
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
  if (listed_ && !boxShown() && --listed_->framesLeft <= 0) listed_.reset();
  noteGains();
  noteShownInPlace();
  noteSayings();
  noteLoot();
  watchReinforcing();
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
    auto gain = gainShownBy(*node);
    if (!gain) continue;
    gainsSeen_.emplace_back(node);
    noteShownGain(*gain);
  }
}

void Ledger::noteShownGain(Entry gain) {
  // A gain is the news of the newest answer; one shown after a longer show, such as a fight's, of the last one.
  if (!open_.empty()) {
    Open& newest = open_.back();
    for (const RecordedGain& recorded : recordedGains) {
      if (recorded.command == newest.answer.command && recorded.shownAs == gain.variable)
        gain.variable = recorded.count;
    }
    newest.entries.push_back(std::move(gain));
  } else {
    claim(gain);
  }
}

void Ledger::noteShownInPlace() {
  std::erase_if(inPlaceSeen_, [](const auto& handle) { return !handle; });
  // The egg's rewards rise out of it and stay, on the egg's screen.
  engine::Node* screen = shown("LeagueEggLayer");
  if (!screen) return;
  for (engine::Node* node : visibleNodes(screen)) {
    if (std::ranges::any_of(inPlaceSeen_, [node](const auto& seen) { return seen == node; })) continue;
    const auto gain = gainPictured(*node, "");
    if (!gain) continue;
    inPlaceSeen_.emplace_back(node);
    noteShownGain(*gain);
  }
}

void Ledger::noteSayings() {
  std::erase_if(sayingsSeen_, [](const auto& handle) { return !handle; });
  for (NotificationLayer* box : allShown<NotificationLayer>()) {
    if (std::ranges::any_of(sayingsSeen_, [box](const auto& seen) { return seen == box; })) continue;
    sayingsSeen_.emplace_back(box);
    const std::string& text = box->notification().message;
    for (const RecordedSaying& saying : recordedSayings) {
      const auto marks = marksOf(Utility::getWordWithFile(saying.file, saying.key), text);
      const auto amount = marks && marks->size() == 1 ? wholeNumber(marks->front()) : std::nullopt;
      if (amount)
        claimRecorded(saying.count, *amount, fmt::format("the gain of {} {} that was told", *amount, saying.count));
    }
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
  if (entry.amount > 0) claim(entry, command);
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
  playing(numberIn(answer.after, var::dbId));
  if (answer.command != cmd::heartbeat) lastCommand_ = answer.command;
  if (answer.ret == 0 && answer.reply.get<sfs::Object>("bat")) fightAnswered_ = answer.command;
  // The gold that a stage's result lists is before the mercenaries' share, which the answer names and pays out of it.
  if (const int share = answer.reply.getOr("mergold", 0); answer.ret == 0 && share > 0) {
    credits_.push_back({answer.command, std::string(var::gold), share});
  }
  settleItems(open);
  settleItemPrices(open);
  if (answer.command == "equ.reinforce1") settleReinforcing(answer);
  if (answer.command.starts_with("auc.")) settleAuction(answer);
  bool gave = false;
  for (const auto& [id, count] : answer.heldAfter) gave = gave || count > heldOf(answer.heldBefore, id);
  for (const std::string_view name : countedVariables()) {
    gave = gave || numberIn(answer.after, name) > numberIn(answer.before, name);
  }
  if (!answer.after.empty()) {
    const auto holdingsIn = [](const sfs::Object& variables, const std::map<int, int>& items) {
      Holdings holdings{{}, items};
      for (const std::string_view name : countedVariables())
        holdings.variables.emplace(name, numberIn(variables, name));
      return holdings;
    };
    // A role that the player comes back to after a launch holds, until its first answer, what it held as the game quit;
    // during the launch's walk into the game that is checked once the game is back.
    if (books_->beforeQuitting && !away_) {
      compareHoldings(*std::exchange(books_->beforeQuitting, std::nullopt),
                      holdingsIn(answer.before, answer.heldBefore));
    } else if (books_->beforeQuitting && !books_->heldAtLaunch) {
      books_->heldAtLaunch = holdingsIn(answer.before, answer.heldBefore);
    }
    books_->held = holdingsIn(answer.after, answer.heldAfter);
  }
  lastOutcome_ = Outcome{answer.command, answer.ret, gave};
  if (!open.said.empty()) judgeSaying(answer.command, answer.ret, gave, open.said);
  addIdsNamed(answer.reply, knownIds_);
  for (const auto& [id, count] : answer.heldAfter) knownIds_.insert(id);
  settleMailed(answer);
  if (answer.ret == 0 && (open.confirmed || !open.said.empty())) settleRow(open);
  learnLimits(answer);
  std::vector<std::string> variables;
  for (const Entry& entry : open.entries) {
    if (entry.variable.empty()) continue;
    if (std::ranges::find(variables, entry.variable) == variables.end()) variables.push_back(entry.variable);
  }
  for (const std::string& variable : variables) {
    if (isRecorded(variable)) {
      settleRecorded(open, variable);
      continue;
    }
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
  std::map<std::string, int, std::less<>> moved;
  std::set<std::string, std::less<>> firstTold;
  for (const auto& [key, count] : recordsIn(answer)) {
    if (const auto before = books_->records.find(key); before != books_->records.end()) {
      moved[key.first] += count - before->second;
    } else {
      firstTold.insert(key.first);
    }
    books_->records[key] = count;
  }
  for (const auto& [kind, amount] : moved) {
    if (amount != 0) {
      books_->recordMoved[kind] = {answer.command, amount};
    } else if (const auto last = books_->recordMoved.find(kind);
               last != books_->recordMoved.end() && !last->second.second) {
      // What was not known has been seen not to move.
      books_->recordMoved.erase(last);
    }
  }
  // A thing whose record no answer told of before moved by what the server alone knows: a mecha trained before the
  // books saw it, at the level that the training brought it to.
  for (const std::string& kind : firstTold) {
    if (!moved.contains(kind)) books_->recordMoved[kind] = {answer.command, std::nullopt};
  }
}

void Ledger::settleRecorded(const Open& open, std::string_view kind) {
  const PracticeServer::Answered& answer = open.answer;
  // A refusal's reply tells of no record: what the world kept of it, the next answer that tells shows.
  if (answer.ret != 0) return;
  int owed = 0;
  std::string what;
  for (const Entry& entry : open.entries) {
    if (entry.variable != kind) continue;
    owed += entry.amount;
    what += (what.empty() ? "" : ", ") + entry.what;
  }
  std::optional<int> moved;
  bool told = false;
  std::string how;
  for (const auto& [key, after] : recordsIn(answer)) {
    if (key.first != kind) continue;
    told = true;
    const auto before = books_->records.find(key);
    // A thing that no answer has told of before is known to the server alone.
    if (before == books_->records.end()) continue;
    moved = moved.value_or(0) + after - before->second;
    how += fmt::format("{}{}{} went from {} to {}", how.empty() ? "" : ", ", kind,
                       key.second.empty() ? "" : " of " + key.second, before->second, after);
  }
  // One thing's record moves by what its screen shows, and by nothing else.
  if (!told) {
    faults_.push_back(fmt::format("{}: {} did not arrive: the answer tells of no {}", answer.command, what, kind));
  } else if (moved && *moved != owed) {
    faults_.push_back(fmt::format("{}: {} did not arrive: {}", answer.command, what, how));
  }
}

void Ledger::claimRecorded(std::string_view kind, int amount, std::string_view what) {
  const auto moved = books_->recordMoved.find(kind);
  if (moved == books_->recordMoved.end()) {
    faults_.push_back(fmt::format("{}: {} did not arrive: no answer moved the {}",
                                  lastCommand_.empty() ? "?" : lastCommand_, what, kind));
    return;
  }
  const auto [command, by] = moved->second;
  books_->recordMoved.erase(moved);
  if (by && *by != amount)
    faults_.push_back(fmt::format("{}: {} did not arrive: the {} moved by {}", command, what, kind, *by));
}

void Ledger::settleMailed(const PracticeServer::Answered& answer) {
  if (answer.ret != 0) return;
  // An activity's screen counts down the seconds that it still runs.
  if (answer.command.starts_with("act.") && answer.reply.contains("id") && answer.reply.contains("time")) {
    activityEnds_[answer.reply.getOr("id", 0)] =
        safeAdd(Utility::getCurrentServerTime(), answer.reply.getOr("time", 0));
  }
  // The new system mails that it brings, in its reply or pushed after it, by when they were sent: the latest.
  std::optional<int> mailSent;
  const auto sawMail = [&](const sfs::Value& mail) {
    const auto sent = mail.getOr<sfs::Object>();
    if (mailsSeen_.insert(sent.getOr("id", 0)).second) mailSent = std::max(mailSent.value_or(0), sent.getOr("time", 0));
  };
  for (const sfs::Value& mail : answer.reply.getOr<sfs::Array>("sys")) sawMail(mail);
  for (const sfs::Value& push : answer.pushed) {
    const auto pushed = push.getOr<sfs::Object>();
    if (const auto* message = pushed.get<sfs::Object>(cmd::recSysMsg)) sawMail((*message)["msg"]);
  }
  std::map<int, int> rise;
  for (const auto& [id, count] : answer.heldAfter) rise[id] = count - heldOf(answer.heldBefore, id);
  for (Mailed& owed : books_->mailed) {
    const int paid = std::clamp(rise[owed.item], 0, owed.amount);
    owed.amount -= paid;
    rise[owed.item] -= paid;
    // The server's clock and the client's may be a minute apart.
    constexpr int clocksApart = 60;
    if (owed.amount > 0 && mailSent && *mailSent + clocksApart >= owed.due) {
      faults_.push_back(fmt::format("{}: {} did not come with the mail that {} brought: the player holds {}",
                                    owed.command, owed.what, answer.command, heldOf(answer.heldAfter, owed.item)));
      owed.amount = 0;
    }
  }
  std::erase_if(books_->mailed, [](const Mailed& owed) { return owed.amount <= 0; });
}

void Ledger::settleRow(const Open& open) {
  const PracticeServer::Answered& answer = open.answer;
  const auto sameName = [](std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
  };
  if (!open.listed) return;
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
      // What comes by mail is the bag's; a currency that comes so is the server's to count.
      if (std::ranges::find(rowsMailed, answer.command) != std::end(rowsMailed)) return;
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
    if (std::ranges::find(rowsMailed, answer.command) != std::end(rowsMailed)) {
      const auto end = activityEnds_.find(answer.reply.getOr("id", 0));
      books_->mailed.push_back({answer.command, what, *id, amount - std::max(after - before, 0),
                                end == activityEnds_.end() ? 0 : end->second});
      std::erase_if(books_->mailed, [](const Mailed& owed) { return owed.amount <= 0; });
    } else if (after - before < amount) {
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

void Ledger::settleItemPrices(const Open& open) {
  const PracticeServer::Answered& answer = open.answer;
  for (const Entry& price : open.entries) {
    if (price.item.empty()) continue;
    const auto id =
        std::ranges::find_if(knownIds_, [&](int known) { return Utility::getItemName(known) == price.item; });
    if (id == knownIds_.end()) {
      faults_.push_back(fmt::format("{}: {} was asked for, yet the player holds none", answer.command, price.what));
      continue;
    }
    const int before = heldOf(answer.heldBefore, *id), after = heldOf(answer.heldAfter, *id);
    const int owed = answer.ret == 0 ? price.amount : 0;
    if (after - before == owed) continue;
    faults_.push_back(answer.ret == 0 ? fmt::format("{}: {} did not arrive: {} went from {} to {}", answer.command,
                                                    price.what, price.item, before, after)
                                      : fmt::format("{}: refused with {}, yet {} went from {} to {} ({})",
                                                    answer.command, answer.ret, price.item, before, after, price.what));
  }
}

void Ledger::settleReinforcing(const PracticeServer::Answered& answer) {
  const auto piece = answer.reply.getOr<sfs::Object>("equ");
  if (answer.ret != 0) {
    reinforcing_.reset();
    return;
  }
  if (piece.empty()) return;
  // The screen quotes one stone of the piece's tier while the bag holds one, and else the tier's gold.
  const int level = piece.getOr("lv", 0);
  const int tier = Utility::getStuffLevel(level, StuffUse::Reinforce);
  const int stone = Utility::getStuffId(level, StuffUse::Reinforce);
  const bool byStone = stone != 0 && heldOf(answer.heldBefore, stone) > 0;
  const int gold = !byStone && tier >= 1 && std::cmp_less_equal(tier, g_equ_viPriceRein.size())
                       ? g_equ_viPriceRein[static_cast<std::size_t>(tier - 1)]
                       : 0;
  const int stonesMoved = stone == 0 ? 0 : heldOf(answer.heldAfter, stone) - heldOf(answer.heldBefore, stone);
  const int goldMoved = numberIn(answer.after, var::gold) - numberIn(answer.before, var::gold);
  if (stonesMoved != (byStone ? -1 : 0) || goldMoved != -gold) {
    const std::string quoted =
        byStone ? fmt::format("one {}", Utility::getItemName(stone)) : fmt::format("{} gold", gold);
    faults_.push_back(
        fmt::format("equ.reinforce1: the price of {} that the forge quotes did not arrive: {} went by {} "
                    "and gold by {}",
                    quoted, stone == 0 ? "its stones" : Utility::getItemName(stone), stonesMoved, goldMoved));
  }
  if (!reinforcing_) return;
  const int reached = piece.getOr("uplv", 0);
  if (reached > reinforcing_->goal) {
    faults_.push_back(fmt::format("equ.reinforce1: reinforced to level {}, past level {} that the run was to reach",
                                  reached, reinforcing_->goal));
  }
  if (reached >= reinforcing_->goal) reinforcing_.reset();
}

void Ledger::watchReinforcing() {
  if (!reinforcing_) return;
  engine::Node* forge = shown("ForgeNewLayer");
  engine::Node* caption = forge ? named("lab_quick_reinforce", forge) : nullptr;
  const std::vector<std::string> texts = caption ? visibleTexts(caption) : std::vector<std::string>();
  const bool going = !texts.empty() && texts.front() == Utility::getWordWithFile("btnWord.plist", "btn_stop");
  // A run that the screen showed going and no longer does is over, stopped by the player, a shortage or its goal:
  // the steps after it are single ones.
  if (reinforcing_->going && !going && open_.empty()) return reinforcing_.reset();
  reinforcing_->going = reinforcing_->going || going;
}

void Ledger::settleAuction(const PracticeServer::Answered& answer) {
  if (answer.ret != 0) return;
  if (answer.command == "auc.lastinfo") lastAuction_ = answer.reply.getOr<sfs::Array>("list");
  if (answer.command == "auc.getinfo") auctionWaiting_ = answer.reply.getOr("num", 0);
  if (answer.command != "auc.getreward") return;
  const int left = answer.reply.getOr("num", 0);
  const int collected = std::exchange(auctionWaiting_, left) - left;
  if (collected <= 0) return;
  // What was won is what the last auction's results show under the player's name.
  const sfs::Array results =
      lastAuction_ ? *lastAuction_ : server_.sampleAnswer("auc.lastinfo", {}).getOr<sfs::Array>("list");
  const auto* name = answer.after.get<std::string>(var::nickname);
  int won = 0;
  for (const sfs::Value& result : results) {
    const auto row = result.getOr<sfs::Object>();
    if (!name || row.getOr<std::string>("uname") != *name || won == collected) continue;
    ++won;
    const auto good = row.getOr<sfs::Object>("item");
    const int id = good.getOr("id", 0), qty = good.getOr("qty", 0);
    const int before = heldOf(answer.heldBefore, id), after = heldOf(answer.heldAfter, id);
    if (after - before < qty) {
      faults_.push_back(
          fmt::format("auc.getreward: \"{} x{}\", which the last auction shows as won, did not arrive: "
                      "{} went from {} to {}",
                      Utility::getItemName(id), qty, Utility::getItemName(id), before, after));
    }
  }
  if (won < collected) {
    faults_.push_back(
        fmt::format("auc.getreward: {} won goods were collected, yet the last auction shows {} as the "
                    "player's",
                    collected, won));
  }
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

void Ledger::playing(int role) {
  // What one role was told of its limits says nothing of another's, as when the player signs in to another account.
  if (role == 0 || role == role_) return;
  // Before the first answer that names a role, the books were that role's.
  if (role_ == 0) roles_[role] = std::move(roles_.extract(0).mapped());
  role_ = role;
  books_ = &roles_[role];
}

void Ledger::learnLimits(const PracticeServer::Answered& answer) {
  if (answer.ret != 0) return;
  const bool moved = !(answer.before == answer.after) || answer.heldBefore != answer.heldAfter;
  if (moved) ++books_->moves;
  const bool look = !moved && !answer.keptChanged;
  const Limits shown = limitsOf(answer.command, answer.reply);
  if (shown.empty()) return;
  if (look) {
    const auto same = [&](const Look& each) { return each.command == answer.command && each.params == answer.params; };
    if (std::ranges::none_of(books_->looks, same)) books_->looks.push_back({answer.command, answer.params});
    std::map<LimitKey, Told> told;
    for (const auto& [key, value] : shown) told[key] = {value, answer.command, false, 0, answer.day};
    if (books_->shownBeforeRestart) compareWithBeforeRestart(told);
    compareWithClaims(told);
  }
  for (const auto& [key, value] : shown) {
    books_->told[key] = {value, answer.command, !look, books_->moves, answer.day};
    if (look) continue;
    // A claim's news is the world's, not what it kept; a later look that does not show it is another fault.
    if (books_->shownBeforeRestart) books_->shownBeforeRestart->erase(key);
    books_->named.erase(key);
  }
}

bool Ledger::nameOnce(const LimitKey& key, const sfs::Value& shown) {
  const auto [named, isNew] = books_->named.try_emplace(key, shown);
  if (isNew) return true;
  if (named->second == shown) return false;
  named->second = shown;
  return true;
}

std::map<Ledger::LimitKey, Ledger::Told> Ledger::limitsShownNow() {
  std::map<LimitKey, Told> shown;
  for (const Look& look : books_->looks) {
    for (const auto& [key, value] : limitsOf(look.command, server_.sampleAnswer(look.command, look.params))) {
      shown[key] = {value, look.command, false, 0, server_.today()};
    }
  }
  return shown;
}

void Ledger::compareWithClaims(const std::map<LimitKey, Told>& shown) {
  for (const auto& [key, now] : shown) {
    const auto told = books_->told.find(key);
    if (told == books_->told.end() || !told->second.claimed || told->second.value == now.value) continue;
    // A day's counts start again at the world's midnight.
    if (told->second.day != now.day) continue;
    if (!isCount(key.second) && told->second.movesThen != books_->moves) continue;
    if (!nameOnce(key, now.value)) continue;
    faults_.push_back(fmt::format("{} told {} {} of \"{}\", yet {} shows {}", told->second.by, key.second,
                                  sfs::describe(told->second.value), key.first, now.by, sfs::describe(now.value)));
  }
}

void Ledger::compareWithBeforeRestart(const std::map<LimitKey, Told>& shown) {
  for (const auto& [key, now] : shown) {
    const auto before = books_->shownBeforeRestart->find(key);
    if (before == books_->shownBeforeRestart->end() || before->second.value == now.value) continue;
    if (before->second.day != now.day) continue;
    if (!nameOnce(key, now.value)) continue;
    faults_.push_back(fmt::format("after the restart, {} shows {} {} of \"{}\" where {} showed {}", now.by, key.second,
                                  sfs::describe(now.value), key.first, before->second.by,
                                  sfs::describe(before->second.value)));
  }
}

void Ledger::quitting() {
  close();
  away_ = true;
  // Each role's holdings are checked when it is back, be it at once or after the player has played others.
  for (auto& [role, books] : roles_) {
    if (books.held) books.beforeQuitting = std::exchange(books.held, std::nullopt);
    books.heldAtLaunch.reset();
  }
  lastOutcome_.reset();
  // What was claimed is still claimed when its screen asks again, as the next launch will.
  const auto shown = limitsShownNow();
  compareWithClaims(shown);
  books_->shownBeforeRestart = shown;
}

void Ledger::relaunched() {
  close();
  away_ = false;
  if (books_->shownBeforeRestart) {
    const auto shown = limitsShownNow();
    compareWithBeforeRestart(shown);
    for (const auto& [key, before] : *books_->shownBeforeRestart) {
      if (!shown.contains(key) && before.day == server_.today()) {
        faults_.push_back(
            fmt::format("after the restart, {} no longer shows {} of \"{}\"", before.by, key.second, key.first));
      }
    }
  }
  if (!books_->beforeQuitting) return;
  const Holdings before = *std::exchange(books_->beforeQuitting, std::nullopt);
  const std::optional<Holdings> atLaunch = std::exchange(books_->heldAtLaunch, std::nullopt);
  if (!books_->held) {
    faults_.emplace_back("after the restart, no answer told what the player holds");
    return;
  }
  // The world kept what the player held; what the walk in brought since is in what the game shows.
  compareHoldings(before, atLaunch.value_or(*books_->held));
  for (const auto& [name, held] : books_->held->variables) {
    if (const int shown = PlayerVariables::getMyIntVar(name); shown != held) {
      faults_.push_back(
          fmt::format("after the restart, the game shows {} {} where the player holds {}", shown, name, held));
    }
  }
}

void Ledger::compareHoldings(const Holdings& before, const Holdings& now) {
  for (const auto& [name, count] : before.variables) {
    if (const int held = now.variables.at(name); held != count) {
      faults_.push_back(fmt::format("after the restart, {} is {} where it was {}", name, held, count));
    }
  }
  std::set<int> ids;
  for (const auto& [id, count] : before.items) ids.insert(id);
  for (const auto& [id, count] : now.items) ids.insert(id);
  for (const int id : ids) {
    const int was = heldOf(before.items, id), held = heldOf(now.items, id);
    if (was != held) {
      faults_.push_back(fmt::format("after the restart, the player holds {} {} where there were {}", held,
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
