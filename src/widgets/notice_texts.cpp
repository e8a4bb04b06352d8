/*
 * Turns chat lines and prize notices into text with colour marks in it. getChatText lets
 * std::visit choose the sayingOf that fits the line, which gives a channel and a text, and then
 * puts the channel's colour and, if wanted, the time and the channel's word in front. Wheel and
 * tomb finds arrive as numbered parameters, which noticeOf repacks for the same notice builders
 * that other callers can use. The wording comes from word files, which chatWordFiles lists
 * together with those of the item names.
 */
#include "widgets/notice_texts.h"

#include <array>
#include <optional>
#include <variant>

#include "client/chat/chat.h"
#include "client/chat/chat_types.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/turn/turn.h"
#include "core/game_time.h"
#include "core/item_names.h"
#include "core/split.h"
#include "core/words.h"

namespace Utility {
namespace {

constexpr std::string_view turnWords = "turnWord.plist";
constexpr std::string_view talkWords = "talkWord.plist";
constexpr std::string_view buttonWords = "btnWord.plist";
constexpr std::string_view starWords = "starWord.plist";
constexpr std::string_view tombWords = "archWord.plist";

// Both views point at literals, so a Channel can be copied freely and outlives the chat line it
// was chosen for.
struct Channel {
  std::string_view color;
  std::string_view wordKey;
};

constexpr Channel worldChannel{"#f0cedf", "btn_talk_world - 2"};
constexpr Channel masterChannel{worldChannel.color, "btn_talk_gm2"};
constexpr Channel leagueChannel{"#46d845", "btn_talk_league - 2"};
constexpr Channel systemChannel{"#d2d028", "btn_talk_sys - 2"};
constexpr Channel privateChannel{"#f25ef5", "btn_talk_prichat - 2"};
// Item news has the system's colour but the world channel's word.
constexpr Channel itemNewsChannel{systemChannel.color, worldChannel.wordKey};
constexpr std::string_view masterColor = "#ff6c00";
constexpr int fromGameMaster = 1;

/// What a line says, and where.
struct Saying {
  Channel channel;
  std::string text;
};

// The name brings its own colour mark, so the colour is given again before the content. A game
// master's line uses this to show the content in a colour other than its channel's.
Saying spoken(const PublicChat& line, Channel channel, std::string_view color) {
  return {channel, fmt::format("{}: {}{}", getPlayerName(line.name, line.uid), color, line.content)};
}

/// From "<id>", or "<id>,<evolved>".
std::string shownItemName(std::string_view content) {
  const auto parts = splitString(content, ",");
  int id = toInt(content);
  if (parts.size() != 2) return getItemName(id);
  if (getItemType(id) == ItemKind::Pet) id += EmhPet::evolvedIdStep;
  return getItemName(id, toInt(parts[1]) > 0);
}

TurnNotice noticeOf(const PublicChat& line) {
  // The parameters do not follow the order of the fields: param3 is the level and param4 the
  // count.
  return {{.rtype = line.param1, .itid = line.param2, .cnt = line.param4, .lv = line.param3}, line.param5, line.param6};
}

// A type that is not listed gives nothing, and getChatText then answers the empty text.
std::optional<Saying> sayingOf(const PublicChat& line) {
  switch (line.type) {
    case chatType::world:
      if (line.param == fromGameMaster) return spoken(line, masterChannel, masterColor);
      return spoken(line, worldChannel, worldChannel.color);
    case chatType::bossCall: return spoken(line, worldChannel, worldChannel.color);
    case chatType::league: return spoken(line, leagueChannel, leagueChannel.color);
    case chatType::system: return Saying{systemChannel, line.content};
    case chatType::shownItem:
      return Saying{worldChannel, fmt::format("{} {}{}", getPlayerName(line.name, line.uid), worldChannel.color,
                                              word(talkWords, "talk_showitem", shownItemName(line.content)))};
    case chatType::wheelWin: return Saying{systemChannel, createTurnNoticeContent(noticeOf(line), NoticeForm::Chat)};
    case chatType::arenaReport: return Saying{worldChannel, line.content};
    case chatType::tombFind: return Saying{systemChannel, createArchNoticeContent(noticeOf(line))};
    // The content is itself a pattern here, into which the name of item `param` is filled.
    case chatType::itemNews: return Saying{itemNewsChannel, fillMarks(line.content, getItemName(line.param))};
    default: return std::nullopt;
  }
}

// It always has something to say, but std::visit needs the same return type from both overloads.
std::optional<Saying> sayingOf(const PrivateChat& line) {
  const std::string_view color = privateChannel.color;
  return Saying{privateChannel,
                fmt::format("{} {}{} {}: {}{}", getPlayerName(line.sname, line.sid), color, word(talkWords, "talk4"),
                            getPlayerName(line.rname, line.rid), color, line.content)};
}

}  // namespace

std::string getPlayerName(std::string_view name, int uid) {
  // The reader's own name is red and others are blue. Backslashes in a name are replaced before it
  // goes into the text.
  return (client().isMe(uid) ? "#c01d1d" : "#02b4ee") + replaceAllString(name, "\\", "***");
}

std::string getChatText(const ChatMessage& message, bool showHeader) {
  const auto saying = std::visit([](const auto& line) { return sayingOf(line); }, message.line);
  if (!saying) return {};
  const std::string header =
      showHeader ? getTimeString(message.time(), TimeFormat::Clock) + word(buttonWords, saying->channel.wordKey) : "";
  // Without a header the space after the colour mark remains.
  return fmt::format("{}{} {}", saying->channel.color, header, saying->text);
}

std::vector<std::string> chatWordFiles() {
  std::vector<std::string> files{std::string(talkWords), std::string(buttonWords), std::string(turnWords),
                                 std::string(starWords), std::string(tombWords)};
  for (std::string& file : itemNameFiles()) files.push_back(std::move(file));
  return files;
}

std::string getTurnRewardName(const TurnPrize& prize) {
  constexpr int firstCurrency = 3, starDust = 8, lastType = 11;
  // Types 0 to 2 and 9 to 11 are items, named by id with a level such as "(+2)" from level 1 on.
  // Types 3 to 7 have a fixed word each, 8 is worded by its `itid`, and anything else gives the
  // empty text.
  if (prize.rtype < 0 || prize.rtype > lastType) return {};
  if (prize.rtype == starDust) return numberedWord(starWords, "star_dust", prize.itid);
  if (prize.rtype >= firstCurrency && prize.rtype < starDust) return numberedWord(turnWords, "reward", prize.rtype);
  return getItemName(prize.itid) + (prize.lv >= 1 ? fmt::format("(+{})", prize.lv) : "");
}

std::string_view getTurnNoticeRewardColor(int grade) {
  // These have no "#", unlike the chat colours, and go into the "notice0" text as an argument. A
  // grade outside 0 to 3 falls back to the first.
  static constexpr std::array<std::string_view, 4> colors{"FFFFFF", "245DFF", "FF60E3", "FF7800"};
  return valueAt(colors, grade, colors.front());
}

std::string createTurnNoticeContent(const TurnNotice& notice, NoticeForm form) {
  const std::string reward = getTurnRewardName(notice);
  const std::string wheel = numberedWord(turnWords, "turn_type", notice.type);
  // The chat form leaves out the reward's colour, so "notice1" takes one argument fewer than
  // "notice0".
  if (form == NoticeForm::Chat) return word(turnWords, "notice1", notice.unm, reward, notice.cnt, wheel);
  return word(turnWords, "notice0", notice.unm, getTurnNoticeRewardColor(notice.col), reward, notice.cnt, wheel);
}

std::string createArchNoticeContent(const TurnNotice& notice) {
  const std::string text = numberedWord(tombWords, "chat_", notice.rtype);
  const std::string item = getItemName(notice.itid);
  // The arguments must follow the order of the marks in each type's text: type 1 has the item
  // before the level, type 2 the level before the item. Other types name only the player.
  switch (notice.rtype) {
    case 1: return fillMarks(text, notice.unm, item, notice.lv);
    case 2: return fillMarks(text, notice.unm, notice.lv, item);
    case 3: return fillMarks(text, notice.unm, item);
    default: return fillMarks(text, notice.unm);
  }
}

}  // namespace Utility
