/*
 * Finds what a given equipment set wears in an item's place, and builds the framed panel that
 * describes a worn item. Equipment is looked up by its type, while a coat or a pet has one fixed
 * bag position for each set.
 */
#include "screens/home/details/comparison.h"

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "screens/home/details/item_info_content_layer.h"
#include "ui/prompt/frames.h"
#include "widgets/pieces.h"

ItemRef wornCounterpart(const EmhItem& item, int equipmentSet) {
  const BagState& bag = client().bag;
  if (const auto* equipment = dynamic_cast<const EmhEquipment*>(&item)) {
    return bag.getBodyItemByEquType(equipment->iType, equipmentSet);
  }
  if (item.iKind == ItemKind::Coat) return bag.getItemByPos(position::coat(equipmentSet));
  if (item.iKind == ItemKind::Pet) return bag.getItemByPos(position::pet(equipmentSet));
  return nullptr;
}

Owned<Layer> createBodyEquInfoLayer(const EmhItem& worn) {
  auto panel = Utility::createBg({346, 464}, false);
  auto title = Sprite::createOrEmpty(Utility::findLocalizationFile(std::string(wornPanelTitle), folder::localization));
  piece::put(*panel, std::move(title), anchor::topLeft, {16, 448});
  // The content may take 400 of the panel's 464, from 16 up to 416, which keeps it below the title
  // that hangs from 448.
  panel->addChild(ItemInfoContentLayer::layerWithItem(worn, {330, 400}, {}))->setPosition(0, 16);
  return panel;
}
