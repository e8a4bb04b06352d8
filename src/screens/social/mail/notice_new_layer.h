#pragma once

#include <optional>

#include "client/mail/mail.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The game's announcements: their titles in a list, and the chosen one's title and text with up to two buttons,
/// one that leads to a feature of the home screen and one that opens the announcement's web page.
class NoticeNewLayer : public UILayer {
 public:
  bool init() override;
  /// The rows of the announcements held, their flags and buttons.
  static void preload(PreloadList& list);

 private:
  void createNoticeName(const PopupNotice& notice, int index);
  void createNoticeContent(int index);
  void showTitle(const NoticeText& title);
  void addButton(float dx, int tag, std::function<void()> onTap);
  void follow(int entry);
  void handleUrl(const std::string& url);

  PagedScrollLayer* titles_ = nullptr;
  PagedScrollLayer* texts_ = nullptr;
  /// Follows the text in its list, and is taken out of the list each time that is emptied.
  Node* buttons_ = nullptr;
  Owned<Node> heldButtons_;
  Handle<Node> shownTitle_;
  std::optional<int> chosen_;
};
