#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/browse_panel.h"
#include "widgets/choice.h"

struct StarInfo;
struct StarPropsInfo;

/// The twelve star signs on a wheel. Firing a star at the sign under the pointer spends stars of its element and
/// raises it with a chance; the signs of one element make a group whose bonus comes when all its stars have arrived.
/// The server decides every fire.
class StarLayer : public UILayer {
 public:
  /// Every look of the signs, their elements, stars and marks: the answer that comes after the screen opens picks
  /// among them, so all are read before it is shown.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;
  void handleHelp() override;
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void bindNodes();
  void bindButtons();

  /// The sign under the pointer; none until the signs have come, or when the list lacks it.
  const StarInfo* currentSign() const;
  const StarPropsInfo* currentGroup() const;

  void initStars();
  void refreshStarsCount();
  void refreshCurDia();
  void refreshCurStarFlag();
  void refreshPrices();
  void refreshStarInfo();
  /// `endsFire` for the redraw that closes a successful fire's animation, which alone may celebrate it.
  void refreshFireStar(bool endsFire);
  void refreshCurStarInfo();
  void refreshCurStarFireStarInfo();
  void refreshStarGroup(bool endsFire);
  void refreshGroupStar(std::size_t k, const StarPropsInfo& group, bool& complete);
  void refreshGroupAttributes(const StarPropsInfo& group);
  void refreshFireStarResult(bool lit);
  void fireStarAction();
  void setStarAni(Node* star, bool lit);

  void handleDecompose();
  void handleFire();
  void handleBrowse();
  void setDesStarType(int sign);
  static std::vector<std::string> browseLines();

  /// Where a finger turns the signs.
  bool onStarArea(const Touch& touch) const;

  Node* starArea_ = nullptr;
  std::array<Node*, 12> signNodes_{};
  std::array<Node*, 12> elementIcons_{};
  std::array<Node*, 3> groupStars_{}, groupStarBgs_{};
  std::array<Node*, 4> groupRankMarks_{};
  std::array<Node*, 2> groupAttrNodes_{};
  std::array<Node*, 7> pathStars_{};
  std::array<Point, 7> pathStarHomes_{};
  std::array<Node*, 6> pathLines_{};
  Node* wheel_ = nullptr;
  std::optional<BrowsePanel> browse_;

  int curType_ = 0;
  int curProp_ = 0;
  bool firstRefresh_ = true;
  Choice halfPrice_;
  bool dragging_ = false, dragMoved_ = false;
  int dragSteps_ = 0;
  int firedNextVal_ = 0;
  bool groupWillComplete_ = false;
  bool justFired_ = false;
};
