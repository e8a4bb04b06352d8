/*
 * Shows agreements page by page and takes the player's consent. AgreementPager reads all its pages
 * when it is bound to a screen and from then on answers that screen's two page buttons. One screen
 * has a single text and saves the consent; the other has two texts, each with its own pager and
 * tick box, and leads on to the registration once both are ticked.
 */
#include "startup/account/agreement_layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/checked.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "startup/account/form.h"
#include "startup/scrolling_text.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr std::string_view boldMark = "{bold}";

std::vector<std::string> readPages(std::string_view keyStem) {
  std::vector<std::string> pages;
  // The first missing or empty word ends the text, so pages must be numbered without a gap: with
  // words 0, 1 and 3, only two pages are read.
  while (true) {
    std::string page = findWord("loginWord.plist", fmt::format("{}{}", keyStem, pages.size())).value_or("");
    if (page.empty()) return pages;
    pages.push_back(std::move(page));
  }
}

}  // namespace

void AgreementPager::bind(UILayer& screen, std::string_view keyStem, std::string_view nodeSuffix) {
  screen_ = &screen;
  nodeSuffix_ = nodeSuffix;
  pages_ = readPages(keyStem);
  // The handlers hold this pager's address, so it must not be moved once bound. "btn_pageup" leads
  // forward and "btn_pagedown" back.
  screen.onTap("btn_pageup" + nodeSuffix_, [this] { turnTo(page_ + 1); });
  screen.onTap("btn_pagedown" + nodeSuffix_, [this] { turnTo(page_ - 1); });
  turnTo(0);
}

void AgreementPager::turnTo(int page) {
  if (!findAt(pages_, page)) return;
  page_ = page;
  std::string_view text = pages_[page];
  // The mark counts only at the very start and applies to the whole page: "{bold}Terms" is shown
  // as "Terms" in the bold font.
  const bool bold = text.starts_with(boldMark);
  if (bold) text.remove_prefix(boldMark.size());
  showScrollingText(screen_->node<PagedScrollLayer>("layer_content" + nodeSuffix_), text, engine::color::black,
                    bold ? font::bold : font::plain);
  screen_->setText("label_pagenum" + nodeSuffix_, fmt::format("{}/{}", page + 1, pages_.size()));
}

bool UserAgreemenLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::UserAgreement))) return false;
  onTap("btn_confirm", &UserAgreemenLayer::handleConfirm);
  onTap("btn_cancel", &UserAgreemenLayer::handleClose);
  pager_.bind(*this, "user_agreemen");
  return true;
}

void UserAgreemenLayer::handleConfirm() {
  handleClose();
  DataBase::saveUserAgreemen();
}

bool RegisterProtocolKOLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::RegisterProtocolKO))) return false;
  onTap("btn_confirm", &RegisterProtocolKOLayer::handleConfirm);
  onTap("btn_cancel", &RegisterProtocolKOLayer::handleClose);
  onTap("btn_close", &RegisterProtocolKOLayer::handleClose);
  for (int count = 0; Agreement & agreement : agreements_) {
    // Numbers start at 1 while pages start at 0, so the first text begins with the word
    // "protocol_content1_0" and its box is "btn_ok1".
    const std::string number = std::to_string(++count);
    agreement.pager.bind(*this, fmt::format("protocol_content{}_", number), number);
    agreement.accepted.bindBox(*this, "btn_ok" + number, Choice::tickBox());
    agreement.accepted.tick(true);
  }
  return true;
}

void RegisterProtocolKOLayer::handleConfirm() {
  // The boxes start ticked, so this stops only a player who has cleared one.
  const bool accepted = std::ranges::all_of(agreements_, [](const Agreement& each) { return each.accepted.ticked(); });
  if (!form::passes({{accepted, "agree_protocol"}})) return;
  openPopup(LayerId::AccountRegister, PopupOpenStyle::Dim);
  handleClose();
}
