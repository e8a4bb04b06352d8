#pragma once

#include <functional>
#include <vector>

#include "client/cache/chat_partners.h"
#include "ui/screen/ui_layer.h"

/// Whom a private line goes to, with a list of the recent partners to choose from.
class HomeTalkPopPriList : public UILayer {
 public:
  struct Listeners {
    std::function<void()> toggled;
    std::function<void(const PriObject&)> chosen;
  };

  explicit HomeTalkPopPriList(Listeners listeners) : listeners_(std::move(listeners)) {}
  bool init() override;

  /// Also closes the list.
  void setPriName(std::string_view name);

 private:
  void popPriList();
  void handleTouchPriList(int row);

  Listeners listeners_;
  std::string name_;
  /// As the rows show them; the stored list may change while this one is open.
  std::vector<PriObject> listed_;
};
