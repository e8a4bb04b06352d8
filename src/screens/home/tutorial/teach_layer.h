#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

/// The tutorial's overlay: one step at a time over the screen that opened it, which the steps drive. A step's picture
/// is all in its layout; the code decides what follows a tap, and what the screen underneath does then.
class TeachLayer : public UILayer {
 public:
  /// The chapter.
  using Argument = int;

  explicit TeachLayer(int chapter) : chapter_(chapter) {}
  /// False when the chapter has no step at the current index.
  bool init() override;
  /// The layout of the step that the model names in the chapter that the overlay is opened on, or else in the
  /// model's chapter.
  static void preload(PreloadList& list, const RouteArgument& argument);

  static void resetTeachIndex();
  static void setTeachIndex(int index);
  /// The hint of the help type on show.
  static std::string_view getHelpTechMapFile();

  /// Once the router has placed the overlay.
  void refreshWord();
  void handleNextStep();
  void handleClose() override;

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onEnter() override;
  /// The node of the screen below that the step on show points at; empty for a step that only talks.
  std::string_view pointedNode() const;
  /// The nodes of the screen below that the step on show speaks of, which its guide leaves in view.
  std::span<const std::string_view> describedNodes() const;

 private:
  enum class After { NextStep, Ends };

  void setNextStep();
  /// Has a decoder thread read the pictures of the step that follows the one on show, which takes its place in the
  /// same overlay.
  void readNextStepAhead() const;
  void showStep(std::string_view file);
  After runStep(std::string_view file);
  void tapBelow(std::string_view name);
  void finishTeach();
  void finishTeachHelp();
  void closeBoth();
  void onCleanUp() override;

  int chapter_;
  std::string stepFile_;
  /// The step waits for a reply, and touches go to the screen below.
  bool passThrough_ = false;
  /// A step whose pictures are still being read, which the one on show gives way to once they are in; a tap or a
  /// reply meanwhile moves on from it once it is shown.
  bool stepComing_ = false;
  bool movesOnWhenShown_ = false;
  /// Which opening of an overlay this is: only the newest may say that none is up.
  int opening_ = 0;
};
