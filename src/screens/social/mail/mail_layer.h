#pragma once

#include <optional>

#include "ui/list/paged_scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The player's mailbox: the game's own mail on one tab, mail from other players on the other, newest first, with
/// the chosen mail's time and text beside the titles.
class MailLayer : public UILayer {
 public:
  /// The titles' rows and letters, and the tabs' looks.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  enum class Tab { System = 0, Friends = 1 };

  void handleSwitchTab(Tab tab);
  void event_refresh();
  void addTitleRows();
  void handleSwitchMail(int index);
  void chooseRow(int index, std::optional<int> id);
  void showChosenMail();
  void hideMailButtons();

  void handleDelMail();
  void handleWriteMail();
  void handleReplyMail();
  void handleGiftCharge();

  Tab tab_ = Tab::System;
  /// Of the chosen mail, which is looked up whenever it is used: a reconnection reloads the lists beneath the box.
  std::optional<int> chosenId_;
  /// Where the mail lay whose deletion waits for the server.
  std::optional<int> deletedIndex_;
  PagedScrollLayer* titles_ = nullptr;
  PagedScrollLayer* contents_ = nullptr;
};
