/*
 * Words a system mail for display. The title is looked up by the mail's type, and the text is the
 * server's content, reshaped for the two types that need it.
 */
#include "screens/social/mail/mail_texts.h"

#include <fmt/format.h>

#include "core/item_names.h"
#include "core/words.h"

namespace {

/// The name of the item that its parameter names stands in its text.
constexpr int itemMail = 42;

}  // namespace

std::string mailTitle(const SystemMessage& mail) {
  return word("friendWord.plist", fmt::format("mail_title{}", mail.type));
}

std::string mailText(const SystemMessage& mail) {
  switch (mail.type) {
    case itemMail: {
      std::string text = mail.content;
      // Only the first mark is replaced: "You got @." with an item named Sword becomes "You got
      // Sword."; a text without the mark stays as it is.
      if (const std::size_t mark = text.find('@'); mark != std::string::npos) {
        text.replace(mark, 1, Utility::getItemName(mail.param, false));
      }
      return text;
    }
    case giftWishMail: {
      // "Ann wants a gift" becomes "Ann: wants a gift"; only the first space counts.
      const std::size_t space = mail.content.find(' ');
      if (space == std::string::npos) return mail.content;
      return fmt::format("{}: {}", mail.content.substr(0, space), mail.content.substr(space + 1));
    }
    default: return mail.content;
  }
}

// Without a space, find returns npos and substr yields the whole text.
std::string giftWisher(const SystemMessage& mail) { return mail.content.substr(0, mail.content.find(' ')); }
