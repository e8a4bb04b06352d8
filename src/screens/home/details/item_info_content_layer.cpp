#include "screens/home/details/item_info_content_layer.h"

#include "client/items/item.h"
#include "screens/home/details/detail_column.h"
#include "screens/home/details/info_window.h"
#include "ui/list/paged_scroll_layer.h"
#include "widgets/name_plates.h"
#include "widgets/pieces.h"

Owned<ItemInfoContentLayer> ItemInfoContentLayer::layerWithItem(const EmhItem& item, Size size,
                                                                const DescriptionOptions& options) {
  auto description = make<ItemInfoContentLayer>();
  description->setSize(size);
  description->list_ = description->addChild(PagedScrollLayer::layerWithSize(size));
  if (item.iKind >= ItemKind::Equipment && item.iKind <= ItemKind::Box) {
    description->list_->addSubNode(description->createColumn(item, options));
  }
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

  if (options.compareButton) {
    compareButton_ =
        piece::put(*column, createDetailButton(detailButton::side, "btn_compare"), anchor::topRight, {width(), -88});
  }
  return column;
}

void ItemInfoContentLayer::bind(Node* button, TapHandler handler) {
  if (button) list_->addTouchCallFunc(button, std::move(handler), {.effect = TapEffect::Darken});
}
