#pragma once

#include <array>
#include <functional>

#include "client/items/item_ref.h"
#include "ui/screen/ui_layer.h"

struct Amulet;
struct Glyph;
struct UserSoul;

/// The buttons under an item's details, from left to right. A single one counts as the left.
enum class ItemButtons {
  None = 0,
  EquipSellShow = 1,
  Sell = 2,
  DropShow = 3,
  /// No buttons, but the selling price.
  PriceOnly = 4,
  UseShow = 5,
  UseDropShow = 6,
  UnloadShow = 7,
  Buy = 8,
  EquipDropShow = 9,
};

struct ItemInfoOptions {
  ItemButtons buttons = ItemButtons::None;
  /// With what is worn in the same slot of `equipmentSet`.
  bool compare = false;
  /// As an offer for reputation: the requirement shows, and the random attributes do not.
  bool reputationView = false;
  int equipmentSet = 0;
  /// An evolved coat offers its evolved attributes.
  bool evolvedAttributes = false;
};

/// The details of an item, a glyph, an amulet or a soul, as their opener sees them. What the buttons do is up to it.
class InfoPopup : public UILayer {
 public:
  // A slot without a button ignores its handler.
  void setBtnLeftCallFunc(Callback handler, bool closeAfter) { bind(Slot::Left, std::move(handler), closeAfter); }
  void setBtnCenterCallFunc(Callback handler, bool closeAfter) { bind(Slot::Center, std::move(handler), closeAfter); }
  void setBtnRightCallFunc(Callback handler, bool closeAfter) { bind(Slot::Right, std::move(handler), closeAfter); }
  /// Amulets only.
  virtual void setBtnResolve(Callback /*handler*/) {}
  virtual void hideButtons();

 protected:
  enum class Slot { Left, Center, Right };

  /// Gives a slot its button, which is already in its place in this screen, and makes it tappable.
  void setButton(Slot slot, Node* button);
  /// A tap handler that runs `handler` in the next frame, and then closes the pop-up.
  TapHandler thenClose(Callback handler);

 private:
  void bind(Slot slot, Callback handler, bool closeAfter);

  std::array<Handle<Node>, 3> buttons_;
};

/// How the detail pop-ups are made. They are screens, and so lie above those who open them.
struct InfoPopupFactories {
  /// Adds the pop-up to `parent`, and answers it.
  std::function<InfoPopup*(Node& parent, ItemRef item, const ItemInfoOptions& options)> item;
  std::function<Owned<InfoPopup>(ItemRef item, const ItemInfoOptions& options)> showCard;
  std::function<Owned<InfoPopup>(const Glyph& glyph)> glyph;
  std::function<Owned<InfoPopup>(const Amulet& amulet, bool worn)> amulet;
  std::function<Owned<InfoPopup>(const UserSoul& soul)> soul;
};

InfoPopupFactories& infoPopupFactories();

// These answer null for a null item, and, with a line in the log, when the table lacks their entry.
namespace Utility {

/// Opens an item's details on `parent`, or without one on the running scene.
InfoPopup* createItemInfoLayer(Node* parent, ItemRef item, const ItemInfoOptions& options = {});
/// The same for a bare id. Equipment, coats and boxes that were not fetched before are only asked for.
void preShowItemInfo(int id, Node* parent);

// The caller places and adds these.
/// An item's details as a panel for a shop to embed.
Owned<InfoPopup> createItemShowCard(ItemRef item, const ItemInfoOptions& options = {});
Owned<InfoPopup> createGlyphInfoLayer(const Glyph& glyph);
Owned<InfoPopup> createAmuletInfoLayer(const Amulet& amulet, bool worn);
Owned<InfoPopup> createSoulInfoLayer(const UserSoul& soul);

/// The buttons that an item of the bag gets.
ItemButtons getInfoTypeInBag(const ItemRef& item);

}  // namespace Utility
