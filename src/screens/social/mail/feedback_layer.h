#pragma once

#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"

/// Writes to the game's support, and shows what was written before with the answers.
class PreloadList;

class FeedBackLayer : public UILayer {
 public:
  /// The input's ground and the bubbles of the letters, which its loader reads before the letters come.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void handleFeedBack();
  void event_refresh();
  Owned<Node> createMail(std::string_view text, int time, bool isAnswer) const;
  Owned<Layer> createTitleBg(float width, bool isAnswer) const;

  PagedScrollLayer* history_ = nullptr;
  EditBox* input_ = nullptr;
};
