/*
 * Turns one entry of a server reply into a chat line, returned by value. A public line is built in
 * steps: the plain fields first, then the extra parameters of some announcements, then, when the
 * entry is flagged `one`, a phrase in place of the numbers in its content. That last step also
 * replaces the type, so the announcement step has to come before it to see the type that the
 * server sent. A private line is a plain copy of its fields.
 */
#include "client/chat/chat_parsers.h"

#include <fmt/format.h>

#include "client/chat/chat_types.h"
#include "client/mail/mail_parsers.h"
#include "core/checked.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/constants/keys/social.h"
#include "core/split.h"
#include "core/text.h"
#include "core/words.h"

namespace {

constexpr std::string_view bossRoomWords = "atlasWord.plist";

void readAnnouncement(const Reply& entry, PublicChat& line) {
  if (line.type != chatType::wheelWin && line.type != chatType::arenaReport && line.type != chatType::tombFind) return;
  // The same key also fills `param`, so for these types both fields hold one number.
  line.param1 = entry.integer(key::param);
  line.param2 = entry.integer(key::param2);
  line.param5 = entry.text(key::param5);
  // A report has no more than these three values; `param3`, `param4` and `param6` stay 0.
  if (line.type == chatType::arenaReport) return;
  line.param3 = entry.integer(key::param3);
  line.param4 = entry.integer(key::param4);
  if (line.type == chatType::wheelWin) line.param6 = entry.integer(key::param6);
}

/// A call travels as numbers, so that everybody reads it in their own language: "305_7_3_0_10" is phrase 5 about
/// chapter 3, for room 7, which holds 3 of 10.
void wordBossRoomCall(PublicChat& line) {
  constexpr int phrasesPerChapter = 100;
  constexpr int membersPart = 2, capacityPart = 4;

  line.type = chatType::bossCall;
  for (const std::string& piece : Utility::splitString(line.content, "_")) line.parts.push_back(Utility::toInt(piece));
  // Type and parts are already set here, so a line whose first number is below 1 still counts as a
  // call and keeps its content as it came.
  const int call = valueAt(line.parts, 0, 0);
  if (call < 1) return;

  // 305 % 100 is 5, so the phrase looked up is "boss_talk5"; 305 / 100 is 3, which makes "F-3"
  // below. With parts 3 and 10 the last mark becomes "(3/10)".
  const auto phrase = findWord(bossRoomWords, fmt::format("boss_talk{}", call % phrasesPerChapter));
  if (!phrase || phrase->empty()) return;
  line.content =
      fillMarks(*phrase, fmt::format("F-{}", call / phrasesPerChapter),
                fmt::format("({}/{})", valueAt(line.parts, membersPart, 0), valueAt(line.parts, capacityPart, 0)));
}

}  // namespace

PublicChat NetPort::getPublicChatFromObj(const Reply& entry) {
  PublicChat line{.id = entry.integer(key::id),
                  .type = entry.integer(key::type),
                  .content = getContentFromObj(entry),
                  .time = entry.integer(key::time),
                  .uid = entry.integer(key::uid),
                  .name = entry.text(key::name),
                  .param = entry.integer(key::param)};
  readAnnouncement(entry, line);
  if (entry.flag(key::one)) wordBossRoomCall(line);
  return line;
}

PrivateChat NetPort::getPrivateChatFromObj(const Reply& entry) {
  return {.sid = entry.integer(key::sid),
          .sname = entry.text(key::sName),
          .rid = entry.integer(key::rid),
          .rname = entry.text(key::rName),
          .time = entry.integer(key::time),
          .content = entry.text(key::cnt)};
}

std::vector<std::string> NetPort::chatLineWordFiles() { return {std::string(bossRoomWords)}; }
