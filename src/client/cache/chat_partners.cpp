/*
 * Keeps the private chat partners as short texts in the device's base record. Saving reads the
 * list, adds one entry at the end and writes it all again; a sixth partner pushes out the oldest
 * through the limit of `partnerTexts`.
 */
#include "client/cache/chat_partners.h"

#include "client/cache/stored_list.h"
#include "client/chat/chat.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/store/data_base.h"
#include "core/text.h"

namespace DataBase {
namespace {

/// Each entry is one text: the id, a comma and the name.
constexpr StoredList partnerTexts{"pri_size", "pri", 5};
// The text is its own only field, so the suffix is empty and the first key is "pri0".
constexpr auto wholeText = [](auto& text, auto visit) { visit("", text); };

PriObject parsePartner(const std::string& text) {
  const auto comma = text.find(',');
  // Only the first comma separates, so a name may contain more: "7,a,b" gives the name "a,b". A
  // text without one gives the default partner, with id -1.
  if (comma == text.npos) return {};
  return {Utility::toInt(text), text.substr(comma + 1)};
}

}  // namespace

void savePriObject(const PrivateChat& line) {
  const auto partner = model().isMe(line.sid) ? PriObject{line.rid, line.rname} : PriObject{line.sid, line.sname};
  auto partners = readAllPriObject();
  if (findBy(partners, &PriObject::id, partner.id)) return;
  partners.push_back(partner);

  std::vector<std::string> texts;
  for (const auto& [id, name] : partners) texts.push_back(fmt::format("{},{}", id, name));
  partnerTexts.save(baseRecord(), texts, wholeText);
}

std::vector<PriObject> readAllPriObject() {
  std::vector<PriObject> partners;
  for (const auto& text : partnerTexts.read<std::string>(baseRecord(), wholeText))
    partners.push_back(parsePartner(text));
  return partners;
}

}  // namespace DataBase
