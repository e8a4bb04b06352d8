#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/callback.h"
#include "core/engine_names.h"
#include "core/event_bus.h"
#include "platform/engine/scene/layer.h"
#include "ui/screen/create_screen.h"
#include "ui/screen/node_ref.h"
#include "ui/screen/stroke.h"
#include "ui/screen/touch_areas.h"
#include "ui/screen/touch_rect.h"

/// A finger that has gone further than this from where it came down is dragging.
inline constexpr int g_iMoveDis = 10;

inline constexpr std::string_view defaultTouchGroup = "group1";

/// For a touch area that code adds.
struct TouchOptions {
  TapEffect effect = TapEffect::None;
  int tag = Node::noTag;
  /// The node's content lies below its origin. A layer with a layout is known to.
  bool hangsDown = false;
  bool unscaled = false;
};

/// The base of every screen, pop-up and list row: a layout with named nodes and touch areas. Its origin is the layout's
/// upper-left corner. What a screen binds, listens to or schedules ends with it.
///
///     bool MailLayer::init() {
///       if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Mail))) return false;
///       coverFather();
///       onTap("btn_close", &MailLayer::handleClose);
///       listen(event::refreshMail, &MailLayer::refresh);
///       return true;
///     }
class UILayer : public Layer {
 public:
  UILayer();
  ~UILayer() override;

  /// Builds the screen; see `createScreen`. An override need not call this one.
  virtual bool init() { return true; }

  // The layout

  /// Never null: a missing layout is reported and leaves the layer empty.
  static Owned<UILayer> layerWithMapFile(std::string_view file);
  /// Loads a file of "ui/" and centres the layer in the window. False, after a report, when there is no such layout.
  bool initLayerWithMapFile(std::string_view file);
  /// Swaps everything in the layer for another layout, and keeps the position. The touch settings start afresh.
  bool resetMapFile(std::string_view file);
  /// The file's name; empty without a layout.
  const std::string& layoutName() const { return layoutName_; }
  /// What the layer covers, in its own space.
  Rect getRect() const;

  // Named nodes

  /// Never null. A node that the layout lacks, or has as another type, is reported, and the answer is a stand-in that
  /// is shown nowhere and lasts as long as the screen.
  template <class T = Node>
  T* node(std::string_view name) {
    if (T* found = find<T>(name)) return found;
    if (T* known = dynamic_cast<T*>(missNode(name))) return known;
    if constexpr (std::default_initializable<T>) {
      return standIns(name).addChild(make<T>());
    } else {
      return standIns(name).addChild(T::create("", "Helvetica", 1));
    }
  }
  /// For a node that a layout may lack: null, and no report. The call says beside it which layout that is.
  template <class T = Node>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(getNodeByVar(name));
  }
  Node* getNodeByVar(std::string_view name) const;
  const std::vector<NodeVar>& nodeVars() const { return nodeVars_; }
  /// Names a node that code has built, as a layout would.
  void nameNode(std::string_view name, Node* built) { nodeVars_.push_back({std::string(name), built}); }

  void setText(NodeRef label, std::string_view text);
  void setText(NodeRef label, long long number);
  using Layer::setVisible;
  void setVisible(NodeRef target, bool visible);

  // Taps and events. A handler is a callable or a member function of this screen.

  /// Replaces the earlier handler, if any. A node without a touch area is reported.
  void onTap(NodeRef button, TapHandler handler, std::string_view sound = clickSound);
  template <class Screen>
  void onTap(NodeRef button, void (Screen::*handler)(), std::string_view sound = clickSound) {
    if (auto* self = as<Screen>()) onTap(button, std::bind_front(handler, self), sound);
  }
  /// For an area whose layout asks for `TapEffect::CallBacks`.
  void onPress(NodeRef button, PressLook look);
  void setEnabled(NodeRef button, bool enabled, bool grey = true);
  /// Enables the button in white, or disables it tinted grey: its picture darkens as it stands, where `setEnabled` puts
  /// a grey copy in its place.
  void setEnabledTinted(NodeRef button, bool enabled);

  /// The handler takes nothing or the event's payload.
  template <class Payload, EventHandler<Payload> Handler>
  void listen(const Event<Payload>& event, Handler handler, SubscriptionOptions options = {}) {
    subscribe(*this, event, std::move(handler), std::move(options));
  }
  template <class Payload, class Screen, class... Data>
    requires EventHandler<void (Screen::*)(Data...), Payload, Screen*>
  void listen(const Event<Payload>& event, void (Screen::*handler)(Data...), SubscriptionOptions options = {}) {
    if (auto* self = as<Screen>()) subscribe(*self, event, handler, std::move(options));
  }

  // Tabs: in a touch group the area that was pressed last stays pressed.

  /// `onPress`, `addToTouchGroup` and `onTap` in one; the area shows `look`, whatever its layout gave it.
  void addTab(NodeRef tab, PressLook look, TapHandler handler, std::string_view group = defaultTouchGroup);
  void addToTouchGroup(NodeRef tab, std::string_view group = defaultTouchGroup, bool select = false);
  /// Changes the looks alone; no handler runs.
  void selectedInTouchGroup(NodeRef tab, std::string_view group = defaultTouchGroup);
  const TouchGroup* getTouchGroup(std::string_view group) const;

  // Touch areas. An area follows its node: wherever the node has gone, the area is there when it is tested.

  /// Makes a node tappable that the layout did not.
  TouchRect& addTouchRect(Node* target, TouchOptions options = {});
  /// `rect` is in this screen's space and stays there; the node decides whether the area shows.
  TouchRect& addTouchRect(const Rect& rect, Node* target, TouchOptions options = {});
  TouchRect& addTouchCircle(Node* target, float radius, TouchOptions options = {});
  /// Moves the first area with the tag, which from then on stays there.
  void setTouchRect(const Rect& rect, int tag);
  /// Grows the area on every side, wherever its node goes.
  void setTouchRectWithOffset(NodeRef button, int offset);
  /// Removes every area with the tag.
  void removeTouchRect(int tag);
  void removeAllTouchRects();
  /// From now on the highest tag wins where areas overlap.
  void resortTouchPriority();
  /// Covers the areas with translucent boxes, tagged from `firstTag` up.
  void showTouchRect(int z, int firstTag);

  /// These answer the first match whose node is still there, or null.
  TouchRect* getTouch(const Node* target) const;
  TouchRect* getTouch(int tag) const;
  TouchRect* getTouchWithPoint(Point world) const;
  /// In the order in which they are tried.
  std::vector<TouchRect*> touchAreas() const;
  /// Every area held, with those whose node has gone until they are dropped.
  std::size_t heldTouchAreaCount() const { return touchAreas_.size(); }

  // Touches. A screen listens at priority 0, so the newest is asked first; `listenToTouches` changes that.

  void setTouchEnabled(bool enabled) { touch_.enabled = enabled; }
  bool touchEnabled() const { return touch_.enabled; }
  /// Whether a touch on no area is kept from the screens below, as it is at first.
  void setSwallowTouches(bool swallow) { touch_.swallows = swallow; }
  void setMoveCancelsTap(bool cancels) { touch_.moveCancelsTap = cancels; }
  void setCloseOnOutsideTouch(bool closes) { touch_.closesOutside = closes; }
  bool closesOnOutsideTouch() const { return touch_.closesOutside; }
  /// Touches that begin outside this rectangle of the world are left to others.
  void setValidRect(const Rect& world) { touch_.validRect = world; }
  /// New touches are ignored for a while.
  void startCoolDown(float seconds);
  /// Lets the finger slide the node sideways, provided that it is wider than the window.
  void setDragNode(Node* target);

  /// Does what a finger's tap on the node would, through its touch area: the tutorial's steps tap what their hand
  /// points at. False, and nothing done, when the area is disabled or does not show.
  bool tap(NodeRef button);
  /// The node of the area under the finger, or of the last one tapped.
  Node* getSeletedcreate() const;
  /// Takes the press back, so that lifting the finger fires nothing.
  void unSelectdTouchcreate();

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  // Other screens

  /// The screen that this one was opened over, known from `init` on; null when there is none or it has gone.
  Node* father() const { return father_.get(); }
  /// Keeps the father hidden until this screen goes, in whichever way. It may be called before the father is known.
  void coverFather();
  bool coversItsFather() const { return coversFather_; }

  /// Closing removes this node, which holds the screen, instead of the screen alone.
  void setParentNode(Node* holder) { rare().parentNode = holder; }
  /// Where this screen was opened, and so where a pop-up that follows it belongs.
  Node* getUILayerParent() const;
  /// Runs in `handleClose`, before the removal.
  void setCloseCallFun(Callback callback) { rare().closeCallback = std::move(callback); }
  virtual void handleClose();
  /// Opens the screen's help page, if it has one.
  virtual void handleHelp() {}

 protected:
  /// Speeds are in points a frame.
  struct Drag {
    Handle<Node> node;
    bool enabled = false;
    float speed = 0;
    float deceleration = 1;
    float maxSpeed = 50;
  };
  Drag& drag() { return rare().drag; }
  /// The finger has gone further than `g_iMoveDis` from where it came down, and so lifting it taps nothing that a
  /// move cancels.
  bool touchMoved() const { return touch_.stroke.dragging(); }
  /// Slides the drag node; true when it was stopped at a border.
  virtual bool moveLayer(float dx);
  /// The drag node has come to rest.
  virtual void scrollBack() {}

 private:
  /// Which gives a screen its father.
  friend class RouteTable;

  struct TouchState {
    bool enabled = true;
    bool swallows = true;
    bool moveCancelsTap = false;
    bool closesOutside = false;
    Rect validRect;

    bool coolingDown = false;
    /// The finger that is followed; any other is ignored.
    std::optional<int> finger;
    bool pressing = false;
    Stroke stroke{g_iMoveDis};
    Handle<TouchRect> selected;
  };

  template <class Screen>
  Screen* as() {
    auto* self = dynamic_cast<Screen*>(this);
    if (!self) reportMiss("handler", "a member of another class");
    return self;
  }

  void reportMiss(std::string_view kind, std::string_view name) const;
  /// Reports the miss, and answers the name's last stand-in.
  Node* missNode(std::string_view name);
  Node& standIns(std::string_view name);
  std::string_view nameOf(const Node& target) const;
  Node* resolve(NodeRef target);
  TouchRect* resolveArea(NodeRef button);

  Rect rectOf(const Node& target, TouchOptions options = {}) const;
  /// Puts an area that follows its node where the node is now.
  void place(TouchRect& area) const;
  Point pointOf(const Node& target, Point fraction) const;
  /// How a touch that begins here would be taken, and on which area.
  struct Press {
    enum Kind {
      Refused,
      /// Kept from the screens below, if the screen swallows, and otherwise ignored: a finger is down already, or
      /// the screen is cooling down.
      Held,
      /// Outside a screen that closes on such a touch.
      Closes,
      /// Outside the valid rectangle.
      Outside,
      Begins,
    } kind;
    TouchRect* area = nullptr;
  };
  Press pressAt(const Touch& touch) const;
  bool slideOnto(TouchRect* area);
  /// Drops the areas whose nodes have gone, once there are twice as many as were left the last time, so that a screen
  /// that rebuilds its rows keeps few and adding one costs the same however many there are.
  void dropGoneAreasNowAndThen();
  void coast();
  void uncoverFather();
  bool dragEnabled() const { return rare_ && rare_->drag.enabled; }

  /// What few screens use: a screen's every list row is one too.
  struct Rare {
    std::vector<TouchGroup> touchGroups;
    Drag drag;
    Handle<Node> parentNode;
    Callback closeCallback;
    /// A tree that is never on stage: a holder for each missed name, with its stand-ins under it.
    Owned<Node> standInRoot;
    std::vector<NodeVar> standInHolders;
  };
  Rare& rare();

  std::string layoutName_;
  std::vector<NodeVar> nodeVars_;
  TouchAreas touchAreas_;
  std::size_t areasAfterDrop_ = 0;
  TouchState touch_;

  Handle<Node> father_;
  bool coversFather_ = false;
  std::unique_ptr<Rare> rare_;
};
