#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screen/ui_layer.h"

class PreloadList;

/// A check box, or one of several options: nodes of the screen's layout whose looks show what is chosen. A tap draws
/// the new choice, then tells the screen; the screen's own `choose` and `tick` only draw. Only what changes is drawn:
/// until an option is first chosen its layout's picture stands, as its unchosen look. The areas keep the press effect
/// that their layout gives them. It is a member of its screen:
///
///     keep_.bindBox(*this, "btn_keep", Choice::tickBox(), [this](bool kept) { saveKeep(kept); });
///     kind_.bind(*this, Choice::numbered("icon_act", 1, kindCount), Choice::dot(),
///                [this](int kind) { showCosts(kind); });
///     kind_.choose(0);
///
/// Bound without a handler, a one of several leaves the taps to the screen and draws only what `choose` says: for a
/// choice that the server confirms first, or that it makes itself.
class Choice {
 public:
  /// What an option's node shows while it is chosen (`pressed`) and while it is not (`released`).
  using Look = PressLook;
  /// Told the option tapped, from 0; a tap on the chosen one tells it again.
  using OnChoose = std::function<void(int option)>;
  /// Told whether the box is ticked now.
  using OnTick = std::function<void(bool ticked)>;

  /// Two pictures of the pack's images, such as "atlas/yuan-2.png".
  static Look pictures(std::string_view chosen, std::string_view unchosen);
  /// Two pictures by their whole paths, such as those of the player's language.
  static Look files(std::string chosen, std::string unchosen);
  /// The square box, ticked or clear.
  static Look tickBox();
  /// The round box, with its dot or without.
  static Look dot();
  /// The pictures of both boxes.
  static void preloadBoxes(PreloadList& list);
  /// The node's shape filled with one colour while chosen, and its own picture while not.
  static Look filled(engine::Color chosen);
  /// `prefix` with each number from `first` on: "icon_act1", "icon_act2"...
  static std::vector<std::string> numbered(std::string_view prefix, int first, int count);

  Choice() = default;
  Choice(const Choice&) = delete;
  Choice& operator=(const Choice&) = delete;

  /// None is chosen until `choose` or a tap.
  void bind(UILayer& screen, const std::vector<std::string>& options, const Look& look, OnChoose onChoose = {});
  /// Each option with a look of its own, in the same order.
  void bind(UILayer& screen, const std::vector<std::string>& options, std::vector<Look> looks, OnChoose onChoose = {});
  /// Shows the option chosen, and the one chosen before not. Any other number chooses none.
  void choose(int option);
  std::optional<int> chosen() const { return chosen_; }

  /// A box that a tap on `area` ticks or clears, and that `area` shows; clear until `tick` or a tap. A screen that
  /// reads the box only when it acts needs no handler.
  void bindBox(UILayer& screen, NodeRef area, Look look, OnTick onTick = {});
  /// The same, shown by another node than the one tapped, such as a box on a row that takes the taps.
  void bindBox(UILayer& screen, NodeRef area, NodeRef box, Look look, OnTick onTick = {});
  void tick(bool ticked);
  bool ticked() const { return chosen_.has_value(); }

 private:
  struct Option {
    Handle<Node> node;
    Look look;
  };

  void add(UILayer& screen, NodeRef node, Look look);
  void tap(int option);
  /// The options whose look is not the one that they had with `before` chosen.
  void redraw(std::optional<int> before) const;

  std::vector<Option> options_;
  std::optional<int> chosen_;
  OnChoose onChoose_;
  OnTick onTick_;
  bool isBox_ = false;
};
