#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// Leafs through a text whose pages are the words `keyStem` + 0, 1, 2 ... of "loginWord.plist".
class AgreementPager {
 public:
  /// The screen, which must own the pager, has "layer_content", "label_pagenum", "btn_pageup" and "btn_pagedown", each
  /// followed by `nodeSuffix`.
  void bind(UILayer& screen, std::string_view keyStem, std::string_view nodeSuffix = {});

 private:
  /// There is nothing beyond the first page and the last.
  void turnTo(int page);

  UILayer* screen_ = nullptr;
  std::string nodeSuffix_;
  std::vector<std::string> pages_;
  int page_ = 0;
};

class UserAgreemenLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleConfirm();

  AgreementPager pager_;
};

/// The two agreements that come before the registration of an account.
class RegisterProtocolKOLayer : public UILayer {
 public:
  bool init() override;

 private:
  struct Agreement {
    AgreementPager pager;
    Choice accepted;
  };

  void handleConfirm();

  std::array<Agreement, 2> agreements_;
};
