#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "client/items/item.h"
#include "ui/screen/ui_layer.h"

/// What the forge works on. The screen sets it, and its tabs read it.
struct ForgeSelection {
  std::optional<int> position;
  /// The equipment set that the screen lists.
  int shownSet = 0;

  /// As the model has it now; null when nothing lies there any more.
  ItemRef item() const;
};

/// One page of the forge: a target slot for the selected item, and the work that can be done on it.
class ForgeTab {
 public:
  /// The nodes that show the selected item.
  struct Target {
    std::string_view slot;
    std::string_view name;
  };

  ForgeTab(UILayer& owner, const ForgeSelection& selection, Target target)
      : screen(owner), selection_(selection), target_(target) {}
  ForgeTab(const ForgeTab&) = delete;
  ForgeTab& operator=(const ForgeTab&) = delete;
  virtual ~ForgeTab() = default;

  /// Binds the buttons and listens to the replies, once the screen has its layout.
  virtual void bind() = 0;
  virtual void draw() = 0;
  /// Another item was selected, so what the player chose for the last one is void.
  virtual void startOver() {}
  /// Whether the item belongs in the target slot.
  virtual bool accepts(const EmhItem& item) const { return item.iKind == ItemKind::Equipment; }
  /// An item was dropped on another node than the target slot.
  virtual void drop(const EmhItem& /*item*/, const Node& /*target*/) {}

  Node* targetSlot() const { return screen.node(target_.slot); }
  /// The selected item; null when there is none that this tab accepts.
  ItemRef item() const;
  /// The pop-up of a worn or carried item, with its buttons.
  void showDetails(int position) const;

 protected:
  using Piece = std::shared_ptr<const EmhEquipment>;

  Piece piece() const { return itemAs<EmhEquipment>(item()); }
  /// For the answer to a question: `work` gets the position of the item that is selected now, if it is still there.
  Callback onItem(std::function<void(int position)> work) const;

  /// Shows the item in the target slot with its name, or empties both. Answers the name's label.
  Label* drawTarget() const;
  /// A button that can't be used is darkened instead of greyed.
  void setUsable(std::string_view button, bool usable) const;

  UILayer& screen;

 private:
  const ForgeSelection& selection_;
  Target target_;
};
