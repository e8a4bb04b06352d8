#pragma once

#include <vector>

#include "screens/home/convert/convert_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// Asks which of its family the converter's item is to become.
class ConvertSetDesCoatLayer : public UILayer {
 public:
  /// The framed icons of everything on offer, which the list shows as it opens.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  struct Choice {
    int id;
    Node* frame;
  };

  void createItemList(const std::vector<int>& ids);
  /// An id that is not on offer chooses nothing.
  void chooseDesCoat(int id);
  void event_refreshCoatInfo();
  void handleConfirm();

  Handle<ConvertLayer> converter_;
  std::vector<Choice> choices_;
  /// 0 for none.
  int chosenId_ = 0;
};
