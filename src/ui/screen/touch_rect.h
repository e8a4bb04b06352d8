#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "core/plane.h"

inline constexpr std::string_view clickSound = "btn_click.wav";
inline constexpr std::string_view noSound;

/// How an area shows that it is pressed. The numbers are those of layout files.
enum class TapEffect { None = 0, Grow = 1, Darken = 2, SwapPictures = 3, CallBacks = 4, Shrink = 5 };

using TapHandler = std::function<void()>;

/// What `TapEffect::CallBacks` does to an area's node.
struct PressLook {
  std::function<void(Node*)> pressed;
  std::function<void(Node*)> released;
};

using TouchCircle = Circle;

/// One tappable place of a screen. The screen owns it; anybody else keeps a `Handle`.
class TouchRect : public engine::Object {
 public:
  TouchRect(Node* node, int tag, const Rect& rect, TapEffect effect);
  ~TouchRect() override { endLife(); }

  /// How the area lies against its node, which it follows wherever the node goes.
  struct Fit {
    /// False for a rectangle given in the screen's space, which stays where it was put.
    bool followsNode = true;
    /// A part of the node, from the lower-left corner of its rectangle, as a layout may give it; empty for all of it.
    Rect part;
    bool hangsDown = false;
    bool unscaled = false;
  };

  /// In the screen's space. The screen puts an area that follows its node in place whenever it is asked for.
  Rect rect;
  Fit fit;
  /// Is hit instead of the rectangle.
  std::optional<TouchCircle> circle;
  /// The margin by which the rectangle was grown.
  int offset = 0;
  /// Also the priority, once the screen has sorted its areas.
  int tag;
  TapEffect tapEffectType;

  /// Null once the node has been removed.
  Node* node() const { return node_.get(); }
  /// The node if it is a picture, and so neither a label nor a layer.
  Sprite* convertToSprite() const;

  bool contains(Point point) const { return circle ? circle->contains(point) : rect.contains(point); }
  Point centre() const { return circle ? circle->centre : rect.centre(); }
  /// Enabled, and its node shows.
  bool touchable() const;

  /// The pictures that `TapEffect::SwapPictures` shows pressed and disabled; null for none.
  Node* selectedImage() const { return extras_ ? extras_->selectedImage.get() : nullptr; }
  Node* disabledImage() const { return extras_ ? extras_->disabledImage.get() : nullptr; }
  void setStatePictures(Node* selected, Node* disabled);
  /// What `TapEffect::CallBacks` does.
  void setLook(PressLook look) { extras().look = std::move(look); }
  /// The touch group it is in; empty for none.
  const std::string& groupName() const;
  void setGroupName(std::string_view group) { extras().groupName = group; }
  bool grouped() const { return extras_ && !extras_->groupName.empty(); }

  bool getIsEnabled() const { return enabled_; }
  void setIsEnabled(bool enabled, bool grey);

  void setCallFunc(TapHandler handler, std::string_view sound = clickSound);

  void selected();
  void unselected();
  bool isPressed() const { return pressed_; }
  /// The tap. The handler may do anything, even destroy this area.
  void callfun() const;

 private:
  void showPressed(bool pressed);
  void showScaled(bool pressed, float factor);
  void showDarkened(bool pressed);
  void showSwapped(bool pressed);

  /// What few areas have: a screen holds an area for every row of a long list, and most are a plain tap.
  struct Extras {
    Handle<Node> selectedImage;
    Handle<Node> disabledImage;
    PressLook look;
    std::string groupName;
  };
  Extras& extras();

  Handle<Node> node_;
  TapHandler handler_;
  std::string sound_;
  bool enabled_ = true;
  bool pressed_ = false;
  Color savedColour_;
  Point savedScale_{1, 1};
  std::unique_ptr<Extras> extras_;
};

/// Areas that behave like radio buttons.
struct TouchGroup {
  std::string name;
  std::vector<Handle<TouchRect>> members;

  void addTouch(TouchRect* area);
  /// Shows `area` pressed and every other member released.
  void selectd(TouchRect* area) const;
};
