/*
 * Shows what the converter's item can become, in rows of three frames, and hands the picked id to
 * the conversion screen. The offer is worked out from the item in the bag's converter position,
 * once for the preload and again when the dialog opens. A tap on a frame moves the mark and shows
 * the details: at once if `convertItems` has the item, otherwise when `checkItemInfo` is heard
 * after a request. The pick reaches the converter only on confirmation.
 */
#include "screens/home/convert/convert_set_des_coat_layer.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item_rules.h"
#include "client/items/items.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/catalogue.h"
#include "core/config/equipment.h"
#include "core/constants/events/inventory.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"

namespace {

constexpr std::size_t framesPerRow = 3;
constexpr float frameGap = 12;
constexpr int listZ = 10;
constexpr int markTag = 100, detailsTag = 1000;
constexpr Point detailsShift{0, -50};

/// The family of the converter's item, without those that no conversion gives.
std::vector<int> offeredIds() {
  const std::array families{&g_coatid_1, &g_coatid_2, &g_coatid_3, &g_coatid_4, &g_petid};
  const auto* family =
      valueAt(families, Utility::getConvertDesCoatType(client().bag.getItemByPos(position::converter)));
  // This is a copy, so the erasing below leaves the shared configuration list as it is. Without a
  // family the offer is empty.
  std::vector<int> ids = family ? *family : std::vector<int>();
  std::erase_if(ids, [](int id) { return Utility::contains(g_unConverCoatid, id); });
  return ids;
}

// Null means that `convertItems` has no entry for the id, which `chooseDesCoat` takes as the
// reason to ask the server.
ItemRef isFindItem(int id) {
  const ItemRef* found = findBy(client().items.convertItems, &EmhItem::iItemId, id);
  return found ? *found : nullptr;
}

constexpr std::string_view iconFrame = "ui_bag/skill-kuang2.png";

Owned<Sprite> framedIcon(int id) {
  auto frame = Sprite::createOrEmpty(Utility::getImagePath(iconFrame));
  frame->setAnchor(anchor::topLeft);
  Utility::addChildInCenterPos(frame.get(), Utility::createItemIcon(Utility::getItemType(id), id));
  return frame;
}

}  // namespace

void ConvertSetDesCoatLayer::preload(PreloadList& list) {
  list.addImages({std::string(iconFrame), "zhuanhuan/z-choose.png"});
  std::vector<std::string> icons;
  for (const int id : offeredIds()) icons.push_back(itemPicture(Utility::getItemType(id), id));
  list.addFiles(icons);
}

bool ConvertSetDesCoatLayer::init() {
  converter_ = dynamic_cast<ConvertLayer*>(father());
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ConvertSetDesCoat))) return false;
  onTap("btn_close", &ConvertSetDesCoatLayer::handleClose);
  onTap("btn_confirm", &ConvertSetDesCoatLayer::handleConfirm);
  listen(event::checkItemInfo, &ConvertSetDesCoatLayer::event_refreshCoatInfo);
  createItemList(offeredIds());
  // This has to follow `createItemList`, which fills the `choices_` that are searched here. The
  // converter's present target is marked if it is on offer; otherwise the dialog opens with
  // nothing chosen.
  if (converter_) chooseDesCoat(converter_->desItemId());
  Utility::checkTeach(*this);
  return true;
}

void ConvertSetDesCoatLayer::createItemList(const std::vector<int>& ids) {
  Node* placeholder = node("scrolllayer_bg");
  ScrollList* list = addListOver(placeholder, {.parent = placeholder->parent(), .z = listZ});
  for (std::size_t first = 0; first < ids.size(); first += framesPerRow) {
    auto row = make<Layer>();
    Point next{frameGap / 2, 0};
    float height = 0;
    // The last row may be short: with 7 ids the rows start at 0, 3 and 6, and the last takes
    // min(3, 7 - 6) = 1.
    for (const int id : std::span(ids).subspan(first, std::min(framesPerRow, ids.size() - first))) {
      Node* frame = row->addChild(framedIcon(id));
      frame->setPosition(next);
      next.x += frame->width() + frameGap;
      height = std::max(height, frame->height());
      // The row owns the frame and the list then takes the row, so this pointer is good only as
      // long as the list keeps its rows.
      choices_.push_back({id, frame});
    }
    row->setSize({placeholder->width(), height});
    list->addSubNode(std::move(row));
  }
  for (const Choice& choice : choices_)
    list->addTouchCallFunc(choice.frame, [this, id = choice.id] { chooseDesCoat(id); });
}

void ConvertSetDesCoatLayer::chooseDesCoat(int id) {
  const Choice* chosen = findBy(choices_, &Choice::id, id);
  if (!chosen) return;
  chosenId_ = id;
  // The mark is taken from every frame first, so that just one carries it, even when the same
  // frame is tapped twice.
  for (const Choice& choice : choices_) choice.frame->removeChildByTag(markTag);
  auto mark = Sprite::createOrEmpty(Utility::getImagePath("zhuanhuan/z-choose.png"));
  Utility::addChildInCenterPos(chosen->frame, std::move(mark))->setTag(markTag);

  // The old card goes before the new item is known, so that it doesn't describe the previous
  // choice while an answer is awaited.
  removeChildByTag(detailsTag);
  isFindItem(id) ? event_refreshCoatInfo() : BagRequests::sendItemCheck(id);
}

/// It never asks again: a server that describes another item would be asked for ever.
void ConvertSetDesCoatLayer::event_refreshCoatInfo() {
  // Goes by the present choice and not by what the event was about, so a late answer to an earlier
  // tap can't bring up that earlier item.
  auto details = Utility::createItemShowCard(isFindItem(chosenId_));
  if (!details) return;
  removeChildByTag(detailsTag);
  details->setPosition(Utility::getPositionInDesNode(this, node("info_layer"), anchor::bottomLeft) + detailsShift);
  addChild(std::move(details), 0, detailsTag);
}

void ConvertSetDesCoatLayer::handleConfirm() {
  // With nothing chosen, the button does nothing and the dialog stays open.
  if (chosenId_ == 0) return;
  if (converter_) converter_->setDesItemId(chosenId_);
  handleClose();
}
