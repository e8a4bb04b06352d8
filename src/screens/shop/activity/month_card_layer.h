#pragma once

#include <string>

#include "app/top_up.h"
#include "ui/screen/content_panel.h"

/// The month card of the store: bought as a product, it pays a reward on each of its days, which the owner collects.
class MonthCardLayer : public ContentPanel {
 public:
  bool init() override;

 private:
  enum class Mode { Built, Refreshed };
  enum class Button { Buy, Collect, None };

  void setBuyStatus(Mode mode);
  void refreshBuy() { setBuyStatus(Mode::Refreshed); }
  void handleButton();
  void handleGet();

  StoreOrders orders_;
  Button button_ = Button::None;
  /// The layout's own text of the last day, whose "@" takes the day.
  std::string dayText_;
};
