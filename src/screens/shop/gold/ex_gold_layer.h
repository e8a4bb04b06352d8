#pragma once

#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// Diamonds for gold, a few times a day: one exchange, or a batch.
class ExGoldLayer : public UILayer {
 public:
  bool init() override;

  /// The dim backdrop, which a confirmation over this screen hides while it shows its own.
  Node* backdrop() const { return backdrop_; }

 private:
  void event_refresh();
  void handleConfirm();
  void handleBatch();
  void offerVip();
  void enterVip();

  Node* backdrop_ = nullptr;
};

/// The price and the gold of a batch, and a box that stops this question for the role.
class ExGoldBatchLayer : public UILayer {
 public:
  bool init() override;
  void handleClose() override;

 private:
  void handleConfirm();
  void showBackdropOfFather(bool shown);

  Choice keep_;
};
