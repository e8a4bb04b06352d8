/*
 * Shows an item's description in a scrolling list that exists at once, while the column inside may
 * arrive later, after its pictures are read. Buttons and their handlers can therefore come in
 * either order: the setters and the arrival of the column both go through `bind`, and whichever
 * comes second makes the connection.
 */
#include "screens/home/details/item_info_content_layer.h"

#include "client/items/item.h"
#include "screens/home/details/detail_column.h"
#include "screens/home/details/info_window.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/preload_list.h"
#include "widgets/name_plates.h"
#include "widgets/pieces.h"

Owned<ItemInfoContentLayer> ItemInfoContentLayer::layerWithItem(const EmhItem& item, Size size,
                                                                const DescriptionOptions& options) {
  auto description = make<ItemInfoContentLayer>();
  description->setSize(size);
  description->list_ = description->addChild(PagedScrollLayer::layerWithSize(size));
  // A kind outside this range gets an empty list. Its buttons stay null, so handlers set later do
  // nothing.
  if (item.iKind < ItemKind::Equipment || item.iKind > ItemKind::Box) return description;
  // Rows that stand on icons' heights wait for their pictures: those not read before are read by a decoder thread,
  // and the column comes whole a frame or two later, rather than the frame wait on the disk.
  ItemInfoContentLayer* self = description.get();
  // The callback holds a clone, because the caller's item is a plain reference that may be gone by
  // the time the pictures are read.
  whenPicturesRead(picturesLaidOutBy(item), self->guard([self, kept = item.clone(), options] {
    self->list_->addSubNode(self->createColumn(*kept, options));
    self->bind(self->compareButton_, self->compareHandler_);
    self->bind(self->evolvedAttributesButton_, self->evolvedAttributesHandler_);
  }));
  return description;
}

Owned<DetailColumn> ItemInfoContentLayer::createColumn(const EmhItem& item, const DescriptionOptions& options) {
  auto column = make<DetailColumn>(width());
  column->addNode(Utility::createItemInfoIcon(item));
  if (options.evolvedAttributesButton && item.iKind == ItemKind::Coat && item.isEvolve) {
    column->addEnter(2 * DetailColumn::lineGap);
    evolvedAttributesButton_ =
        column->addNode(createDetailButton(detailButton::evolved, "btn_evoattr"), 0, DetailColumn::Align::Centre);
    evolvedAttributesButton_->setAnchor(anchor::top);
  }
  column->endSection();
  describeItem(*column, item, options);
  column->finish();

  // This button is no row: it is put over the finished column, at its right edge and 88 below its
  // top, and takes no room from the text.
  if (options.compareButton) {
    compareButton_ =
        piece::put(*column, createDetailButton(detailButton::side, "btn_compare"), anchor::topRight, {width(), -88});
  }
  return column;
}

void ItemInfoContentLayer::bind(Node* button, const TapHandler& handler) {
  // Does nothing until both the button and the handler exist.
  if (button && handler) list_->addTouchCallFunc(button, handler, {.effect = TapEffect::Darken});
}

void ItemInfoContentLayer::setBtnCompare(TapHandler handler) {
  compareHandler_ = std::move(handler);
  bind(compareButton_, compareHandler_);
}

void ItemInfoContentLayer::setBtnCoatEvoAttr(TapHandler handler) {
  evolvedAttributesHandler_ = std::move(handler);
  bind(evolvedAttributesButton_, evolvedAttributesHandler_);
}
