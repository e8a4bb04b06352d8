#pragma once

#include <string>
#include <vector>

#include "ui/prompt/notification.h"
#include "ui/screen/ui_layer.h"

/// Shows one `Notification`, ahead of every screen. Its buttons are named "btn_confirm", "btn_cancel" and "btn_close".
class NotificationLayer : public UILayer {
 public:
  explicit NotificationLayer(Notification notification) : notification_(std::move(notification)) {}
  bool init() override;

  const Notification& notification() const { return notification_; }
  /// What any of them draws, by the names in the picture folder: for a loader that runs before the first one comes.
  static std::vector<std::string> pictures();

 private:
  void buildBanner(Owned<Label> text);
  void buildBox(Owned<Label> text);
  void addButtons(Node& box);
  void addButton(Node& box, std::string_view name, Owned<Node> button, Point anchor, Point position,
                 TapHandler handler);
  void answer(const Callback& callback, bool closes);

  Notification notification_;
};
