/*
 * Shows a calendar of daily sign-ins and a row of reward boxes. Opening asks the server for the
 * state and lays out plain numbered cells; the answers' events then repaint the cells and set the
 * buttons from the client's shared sign data. Taps send requests and change nothing on screen
 * themselves. All refreshes pass through eventRefresh_GetInfo, whose argument tells how much has
 * to be redone.
 */
#include "screens/shop/checkin/checkin_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/sign/sign.h"
#include "client/sign/sign_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/figure/preload.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int perRow = 7;
constexpr Size cellSize{84, 56};
constexpr int cellTag = 1000;
// Shared by a box's light and its "collected" mark, so that one can take the other's place.
constexpr int lightTag = 100;
constexpr Size digitCell{20, 26};

// The values of a box's rec as the sign data carries them.
enum BoxState { Ahead = 1, Ready = 2, Collected = 3 };

std::string noticePicture(std::string_view name) { return Utility::getImagePath(name); }

}  // namespace

void CheckinLayer::preload(PreloadList& list) {
  list.addImages(
      {"notice/date-1.png", "notice/date-2.png", "notice/date-3.png", "notice/date-4.png", "notice/zi-4.png"});
  list.addFiles({Utility::findLocalizationFile(Utility::getImagePath("notice/lingqu.png"), folder::localization)});
  list.addImages(Utility::readPreLoadImages(Utility::alertLightAnimation));
}

bool CheckinLayer::init() {
  SignRequests::sendSigGetInfo();
  if (!initPanel(routeTable().layoutOf(LayerId::Checkin), Father::Covered)) return false;

  Node* dateBg = node("date_bg");
  // The layout's sample cell is hidden and merely gives the calendar's parent node and the place
  // of the first day.
  dateBg->setVisible(false);
  calendar_ = dateBg->parent();
  firstCell_ = dateBg->position();
  for (int day = 0; day < days; ++day) {
    // Days count from 0 and fill rows of seven from the top. Day 9 falls in column 2 of row 1, 168
    // to the right of the first cell and 56 below it, and is labelled "10".
    const Point at{firstCell_.x + static_cast<float>(day % perRow) * cellSize.width,
                   firstCell_.y - static_cast<float>(day / perRow) * cellSize.height};
    Sprite* cell = calendar_->addChild(Sprite::createOrEmpty(noticePicture("notice/date-2.png")), 1);
    cell->setPosition(at);
    // The tag is how repaintCell finds the day's cell again.
    cell->setTag(cellTag + day);
    piece::put(*calendar_,
               GlyphLabel::create(std::to_string(day + 1), noticePicture("notice/zi-4.png"), digitCell, '0'),
               engine::anchor::centre, at, 2);
  }

  onTap("btn_close", &CheckinLayer::handleClose);
  onTap("btn_sign", &CheckinLayer::touchSign);
  onTap("btn_agSign", &CheckinLayer::touchAgSign);
  listen(event::checkInGetInfo, [this] { eventRefresh_GetInfo(Change::Info); });
  listen(event::checkInSign, &CheckinLayer::eventRefresh_Sign);
  listen(event::checkInAgSign, &CheckinLayer::eventRefresh_agSign);
  listen(event::checkInRecRew, &CheckinLayer::eventRefresh_recRew);
  Utility::checkTeach(*this);
  return true;
}

void CheckinLayer::touchSign() { SignRequests::sendSigSign(); }

// The server judges the diamonds.
void CheckinLayer::touchAgSign() {
  // The price is read at the tap, from the latest sign data.
  Utility::confirmPrice("agSign", Callback::unowned(&SignRequests::sendSigAgSign), client().sign.dia);
}

void CheckinLayer::touchBoxIcon(int boxId) { GlobalEvent::showBoxInfo(boxId); }

void CheckinLayer::touchBoxGet(int boxId) { SignRequests::sendSigRecRew(boxId); }

void CheckinLayer::eventRefresh_Sign() { eventRefresh_GetInfo(Change::Signed); }

void CheckinLayer::showBoxes(bool bind) {
  const std::vector<SignBox>& boxes = client().sign.boxes;
  // The screen has five slots; a box beyond them is not shown.
  const int shown = std::min<int>(static_cast<int>(boxes.size()), boxSlots);
  for (int index = 0; index < shown; ++index) {
    const SignBox& box = boxes[index];
    const int slot = index + 1;
    Node* icon = node(fmt::format("btn_box0{}_icon", slot));
    const std::string button = fmt::format("btn_box0{}", slot);
    // Taps and label texts are set with the full information; after a sign-in or a collected box
    // the states below are enough.
    if (bind) {
      onTap(icon, [this, id = box.id] { touchBoxIcon(id); });
      onTap(button, [this, id = box.id] { touchBoxGet(id); });
      auto* label = node<Label>(fmt::format("box0{}", slot));
      // The label's own text is the pattern and is overwritten with the filled one, so the pattern
      // is gone afterwards.
      label->setText(fillMarks(label->text(), box.cnt));
    }
    switch (box.rec) {
      case Ahead: setEnabled(button, false); break;
      case Ready:
        Utility::createAlertLightAct(icon, {0.5f, 0.5f}, lightTag, 1.5f);
        setEnabled(button, true);
        break;
      case Collected:
        // Removes whatever carries the tag, the light or a mark from an earlier refresh, so that
        // repeated refreshes leave a single mark.
        icon->removeChildByTag(lightTag);
        setEnabled(button, false);
        if (!icon->childByTag<Node>(lightTag)) {
          auto mark = Sprite::createOrEmpty(
              Utility::findLocalizationFile(Utility::getImagePath("notice/lingqu.png"), folder::localization));
          mark->setTag(lightTag);
          Utility::addChildInCenterPos(icon, std::move(mark))->setZ(1);
        }
        break;
      default: break;
    }
  }
}

void CheckinLayer::eventRefresh_GetInfo(Change change) {
  showBoxes(change == Change::Info);
  // Collecting a box alters neither the days nor the counts.
  if (change == Change::BoxCollected) return;

  const SignInfo& sign = client().sign;
  setText("signCount", sign.signCount);
  setText("agSignCount", sign.agCount);
  setEnabled("btn_sign", sign.canSign);
  const auto signedDays = static_cast<int>(sign.signTimes.size());
  // Needs a day still unsigned and at least one make-up left.
  setEnabled("btn_agSign", signedDays < days && sign.agCount >= 1);

  // Every cell is drawn as the list says now, since a new day's list replaces the old one. A day that the calendar
  // lacks names no cell.
  for (int day = 0; day < days; ++day) {
    // The list holds days counted from 0. With curTime 4 and days 0, 1 and 3 signed, the cells
    // "1", "2" and "4" are ticked, "3" and "5" are plain, and those from "6" on get the picture
    // for days ahead.
    if (std::ranges::find(sign.signTimes, day) != sign.signTimes.end()) {
      repaintCell(day, "notice/date-1.png", true);
    } else {
      repaintCell(day, day > sign.curTime ? "notice/date-3.png" : "notice/date-2.png", false);
    }
  }
}

// Swaps the whole sprite, so an old tick, being its child, goes with it. The day's number is a
// separate child of the calendar at a higher z and stays on top.
void CheckinLayer::repaintCell(int day, std::string_view picture, bool ticked) {
  Node* old = calendar_->childByTag<Node>(cellTag + day);
  if (!old) return;
  auto cell = Sprite::createOrEmpty(noticePicture(picture));
  cell->setPosition(old->position());
  // Without the same tag the next repaint would not find this cell.
  cell->setTag(cellTag + day);
  // Read before the removal, after which the old cell may no longer exist.
  const int z = old->z();
  old->removeFromParent();
  if (ticked)
    piece::put(*cell, Sprite::createOrEmpty(noticePicture("notice/date-4.png")), engine::anchor::centre,
               {cellSize.width / 2, cellSize.height / 2});
  calendar_->addChild(std::move(cell), z);
}
