/*
 * Shows the announcements held in the client's mail state, one row for each and the chosen one
 * beside them. Rows and announcements share their index, so rows must be added in list order.
 * Choosing a row swaps the title, refills the text list and puts the shared button node after the
 * text, with buttons made for that announcement. Tapping a button closes the board first and then
 * enters a feature, an activity or a web page.
 */
#include "screens/social/mail/notice_new_layer.h"

#include <algorithm>

#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/mail/mail_requests.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/event_bus.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"

namespace {

constexpr int defaultTitleSize = 25;
constexpr int defaultTextSize = 20;
constexpr int largestSize = 50;
constexpr int rowFontSize = 20;
constexpr float rowTitleInset = 10;
constexpr float rowOvershoot = 20;
constexpr float titlePause = 1;
constexpr float titleSpeed = 40;
constexpr float textMargin = 40;
constexpr float buttonDrop = 80;
/// Between the go-button and the link button.
constexpr float linkShift = 60;
constexpr int goButtonTag = 100;
constexpr int linkButtonTag = 101;

/// The feature of the home screen that an announcement's button leads to, by its entry.
constexpr std::pair<int, Feature> entryFeatures[] = {
    {1, Feature::Tower},         {2, Feature::Arena},      {3, Feature::Mail},        {4, Feature::Bag},
    {5, Feature::Vip},           {6, Feature::Charge},     {7, Feature::LoginReward}, {8, Feature::Risk},
    {9, Feature::Training},      {10, Feature::Soul},      {11, Feature::Shop},       {12, Feature::ItemShop},
    {13, Feature::Forge},        {14, Feature::Convert},   {15, Feature::ChalTour},   {16, Feature::League},
    {17, Feature::Atlas},        {19, Feature::ExGold},    {21, Feature::Treasure},   {22, Feature::Pet},
    {23, Feature::ExchangeShop}, {24, Feature::Mercenary}, {26, Feature::Auction},
};
// 18 is missing from the table above because follow handles it itself, as it does 20 and 25. 19 is
// in the table and is named here only for the check in isOffered.
constexpr int buyEnergyEntry = 18, exchangeGoldEntry = 19;
constexpr int questionEntry = 20, activityEntry = 25;
constexpr int questionActivity = 103;

/// Buying is offered only to whoever may buy.
bool isOffered(int entry) {
  return (entry != buyEnergyEntry && entry != exchangeGoldEntry) || client().session.fullFeatures();
}

/// A component outside 0 to 255 counts as 0.
std::uint8_t component(int value) { return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0; }
Color colourOf(const NoticeText& text) { return {component(text.red), component(text.green), component(text.blue)}; }
// A size of 50 is kept; 0 or 51 gives the fallback.
int sizeOf(const NoticeText& text, int fallback) {
  return text.fontSize >= 1 && text.fontSize <= largestSize ? text.fontSize : fallback;
}

std::string flagPicture(const PopupNotice& notice) {
  return Utility::findLocalizationFile(Utility::getImagePath(notice.type == 1 ? "n-1.png" : "n-2.png"),
                                       folder::localization);
}

}  // namespace

bool NoticeNewLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Notice))) return false;
  onTap("btn_close", &NoticeNewLayer::handleClose);
  titles_ = addListOver(node("notice_list"));
  texts_ = addListOver(node("notice_content"));
  // The node starts out in the map's own tree; the first call of createNoticeContent takes it from
  // there and moves it into the text list.
  buttons_ = node("layer_button");

  const std::vector<PopupNotice>& notices = client().mail.popupNotices;
  for (std::size_t index = 0; index < notices.size(); ++index) {
    createNoticeName(notices[index], static_cast<int>(index));
  }
  // The first announcement opens at once, and if it is new it is thereby also reported as viewed.
  if (!notices.empty()) createNoticeContent(0);
  Utility::checkTeach(*this);
  return true;
}

void NoticeNewLayer::preload(PreloadList& list) {
  const std::vector<PopupNotice>& notices = client().mail.popupNotices;
  if (notices.empty()) return;
  list.addLayout(routeTable().layoutOf(LayoutId::NoticeTitleRow));
  for (const PopupNotice& notice : notices) list.addFiles({flagPicture(notice)});
  // The button picture is read only if some announcement has an entry or a link. Whether the entry
  // is offered is not asked here, so it may be read without being shown.
  if (std::ranges::any_of(notices, [](const PopupNotice& notice) { return notice.entry > 0 || !notice.url.empty(); })) {
    list.addImages({"public/pop_button0.png"});
  }
}

void NoticeNewLayer::createNoticeName(const PopupNotice& notice, int index) {
  UILayer* row = titles_->addRow(routeTable().layoutOf(LayoutId::NoticeTitleRow));
  Node* room = row->node("layer_name_bg");
  auto* name = row->node<Label>("lab_name");
  // This label only measures the title and is dropped afterwards. A title that fits goes into the
  // map's label; a wider one leaves that label empty and runs as a marquee in the same room.
  const auto measured = Utility::createWord(notice.title.text, "Helvetica", rowFontSize, engine::color::black);
  if (measured->width() <= room->width()) {
    name->setText(notice.title.text);
  } else {
    name->setText("");
    Utility::createMarqueeWord(room, notice.title.text, "Helvetica", rowFontSize, engine::color::black,
                               {.anchor = anchor::left, .inset = {rowTitleInset, 0}, .overshoot = rowOvershoot});
  }
  row->setVisible("icon_new", notice.isNew);
  row->setVisible("icon_choose", false);
  // "notice-new-item -2.map" of some versions has no flag.
  if (auto* flag = row->find<Sprite>("icon_flag")) {
    Utility::resetSpriteTexture(flag, flagPicture(notice));
  }
  // The tap keeps the index, not the announcement, and createNoticeContent checks it against the
  // list as it is then.
  titles_->addTouchCallFunc(row->node("icon_bg"), [this, index] { createNoticeContent(index); });
}

void NoticeNewLayer::createNoticeContent(int index) {
  // The buttons' node must leave the list before the list is emptied, or it would be removed along
  // with the text and buttons_ would point to nothing. heldButtons_ owns it in the meantime. If it
  // has no parent, it is already held from an earlier call that returned early.
  if (buttons_->parent()) heldButtons_ = buttons_->detach();
  texts_->removeAllSubNode(true);
  buttons_->removeAllChildren();
  if (shownTitle_) shownTitle_->removeFromParent();

  const std::vector<PopupNotice>& notices = client().mail.popupNotices;
  if (index < 0 || index >= std::ssize(notices)) return;
  // Nothing is chosen on the first call, and the old index may lie beyond the rows, so both are
  // checked before the old mark is taken off.
  if (chosen_ && *chosen_ < titles_->getSubNodeCount()) {
    dynamic_cast<UILayer*>(titles_->getSubNodeByIndex(*chosen_))->setVisible("icon_choose", false);
  }
  auto* row = dynamic_cast<UILayer*>(titles_->getSubNodeByIndex(index));
  row->setVisible("icon_choose", true);
  chosen_ = index;

  const PopupNotice& notice = notices[index];
  if (notice.isNew) {
    MailRequests::sendSystemViewNotice(notice.id);
    // The mark goes at once, without waiting for the server's answer.
    row->setVisible("icon_new", false);
  }
  showTitle(notice.title);
  texts_->addSubNode(Utility::createWordLimit1024(notice.content.text, {texts_->width() - textMargin, 0},
                                                  engine::TextAlign::left, "Helvetica",
                                                  sizeOf(notice.content, defaultTextSize), colourOf(notice.content)));

  // Added after the text, so the buttons come below it. Only the ownership moves: buttons_ still
  // points to the same node, and addButton can fill it from here on.
  texts_->addSubNode(std::move(heldButtons_));
  const int entry = notice.entry;
  // The handler copies the entry, as the one for the link copies the address, so neither refers to
  // the client's list when tapped later.
  if (entry > 0 && isOffered(entry)) addButton(0, goButtonTag, [this, entry] { follow(entry); });
  // It keeps its place beside the go-button also when that is not offered.
  if (!notice.url.empty()) {
    addButton(entry > 0 ? linkShift : 0, linkButtonTag, [this, url = notice.url] { handleUrl(url); });
  }
}

/// Centred when it fits; else it slides from the left edge and back, to the end and no further.
void NoticeNewLayer::showTitle(const NoticeText& title) {
  Node* box = node("notice_title");
  box->removeAllChildren();
  Label* label = Utility::createMarqueeWord(box, title.text, "Helvetica", sizeOf(title, defaultTitleSize),
                                            colourOf(title), {.pause = titlePause, .speed = titleSpeed});
  // When the label ends up under some other parent than the box, that parent is remembered so that
  // the next choice can remove it. A label directly in the box needs no such note, since the box
  // is emptied above.
  if (label && label->parent() != box) shownTitle_ = label->parent();
}

void NoticeNewLayer::addButton(float dx, int tag, std::function<void()> onTap) {
  auto button = Utility::createButton(Utility::getImagePath("public/pop_button0.png"), word("btnWord.plist", "btn_go"),
                                      "Helvetica", rowFontSize, engine::color::black);
  if (!button) return;
  // The link button stands that far beyond the go-button's edge.
  const float shift = dx == 0 ? 0 : dx + button->width();
  // Buttons are placed by their middle. With a button 100 wide and a dx of 60, the link button's
  // middle lies 160 to the right, which leaves 60 between the edges; a dx of 0 keeps the button
  // centred.
  button->setPosition(buttons_->size().centre() + Point{shift, -buttonDrop});
  Sprite* added = buttons_->addChild(std::move(button));
  texts_->addTouchCallFunc(added, std::move(onTap), {.tag = tag});
}

void NoticeNewLayer::follow(int entry) {
  handleClose();
  // Entries with an action of their own are sorted out before the table is searched: 20 opens
  // activity 103 and 25 opens the activities without naming one. An entry such as 16 is found in
  // the table and enters League.
  if (entry == buyEnergyEntry) return fire(event::buyEnergyFromHome);
  if (entry == questionEntry) return clickActivity(questionActivity);
  if (entry == activityEntry) return clickActivity();
  const auto* found = std::ranges::find(entryFeatures, entry, &std::pair<int, Feature>::first);
  // Any other entry only closes the board.
  if (found != std::end(entryFeatures)) fire(event::enterFromHome, found->second);
}

/// The address goes to the platform's browser as it stands, as one argument.
void NoticeNewLayer::handleUrl(const std::string& url) {
  handleClose();
  Middle::openUrl(url);
}
