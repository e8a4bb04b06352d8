/*
 * Checks the life of a screen: how it is built from a layout, listens to events, hides its father,
 * closes, and reports names that its layout lacks. CounterLayer is the sample screen, whose label
 * shows what taps and events did, and openOver builds it through RouteTable. The ScreenBase tests
 * use plain UILayers instead. Handles tell whether a screen or holder is gone, where a raw pointer
 * could not.
 */
#include "ui/screen/ui_layer.h"

#include "platform/engine/drawable/label.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/router/route_table.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ScreenBase = HandMadeLayouts;

constexpr Event<> resetCount{"reset"};
constexpr Event<int> counted{"counted"};

class CounterLayer : public UILayer {
 public:
  using Argument = std::string;

  explicit CounterLayer(std::string layout) : layout_(std::move(layout)) {}

  bool init() override {
    // This subscription already exists when the layout fails to load, so a failed init() has
    // something to undo: AMissingLayoutFailsTheFactoryAndLeavesNothingBehind expects the count to
    // be 0 again.
    listen(resetCount, &CounterLayer::reset);
    if (!initLayerWithMapFile(layout_)) return false;
    coverFather();
    // Closing is silent, so the one "btn_click.wav" that the sound test logs comes from btn_reset.
    onTap("btn_close", &CounterLayer::handleClose, noSound);
    onTap("btn_reset", &CounterLayer::reset);
    listen(counted, &CounterLayer::show);
    return true;
  }

 private:
  void reset() { setText("lab_count", "none"); }
  void show(int count) { setText("lab_count", count); }

  std::string layout_;
};

class Counter : public HandMadeLayouts {
 protected:
  CounterLayer* openOver(Node* father) {
    // As the router builds it, knowing its father from the start.
    const std::string layout = writeLayout(button("btn_close", 100, 100) + button("btn_reset", 300, 100) +
                                           layoutEntry("LabelTTF", {{"var", "lab_count"}}));
    return static_cast<CounterLayer*>(scene().addChild(RouteTable::build<CounterLayer>(layout, father)));
  }
  static std::size_t subscriptions() { return EventListener::sharedEventListener().subscriptionCount(); }
};

struct SoundLog : engine::AudioOutput {
  explicit SoundLog(std::vector<std::string>& log) : log(log) {}
  void playEffect(const std::filesystem::path& file) override { log.push_back(file.filename()); }
  std::vector<std::string>& log;
};

TEST_F(Counter, TapsAndEventsReachItsMembersUntilItCloses) {
  engine::audio().setOutput(std::make_unique<SoundLog>(calls));
  const Handle<CounterLayer> screen = openOver(nullptr);
  fire(counted, 7);
  EXPECT_EQ(screen->node<Label>("lab_count")->text(), "7");
  tap(screen->node("btn_reset"));
  EXPECT_EQ(screen->node<Label>("lab_count")->text(), "none");
  tap(screen->node("btn_close"));
  EXPECT_FALSE(screen);
  EXPECT_EQ(subscriptions(), 0);
  EXPECT_THAT(calls, ElementsAre("btn_click.wav"));
}

TEST_F(Counter, AMissingLayoutFailsTheFactoryAndLeavesNothingBehind) {
  collectMisses();
  const auto nodesBefore = Node::liveCount();
  EXPECT_EQ(createScreen<CounterLayer>("absent.map"), nullptr);
  EXPECT_THAT(misses, ElementsAre(HasSubstr("absent.map")));
  EXPECT_EQ(subscriptions(), 0);
  frames(1);
  EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(Counter, TheFatherIsHiddenUntilTheScreenGoesInAnyWay) {
  Node& father = add();
  CounterLayer* screen = openOver(&father);
  EXPECT_FALSE(father.visible());
  screen->removeFromParent();
  EXPECT_TRUE(father.visible());

  screen = openOver(&father);
  CounterLayer* next = nullptr;
  // The next screen hides the same father while this one is closing. The father must stay hidden,
  // so the screen that goes may not show it again after the new one has covered it.
  screen->setCloseCallFun({father, [&] { next = openOver(&father); }});
  screen->handleClose();
  EXPECT_FALSE(father.visible());

  father.removeFromParent();
  // The screen is a child of the scene, not of its father, so it outlives him. Its father() has to
  // turn null for handleClose to have nothing stale to show.
  frames(1);
  EXPECT_EQ(next->father(), nullptr);
  next->handleClose();
}

// Closing itself is under test here, on screens without a close button: it is called as a button's handler would.
TEST_F(ScreenBase, ClosingTakesTheHolderAlongAndRunsTheCallBackOnce) {
  const Handle<Node> holder = &add();
  UILayer* screen = holder->addChild(make<UILayer>());
  screen->setParentNode(holder.get());
  screen->setCloseCallFun({scene(), note("closed")});
  screen->handleClose();
  // The second call finds the screen closed already and must not run the call back again.
  screen->handleClose();
  EXPECT_FALSE(holder);
  EXPECT_THAT(calls, ElementsAre("closed"));
}

TEST_F(ScreenBase, AMissNamesTheLayoutAndTheNodeAndIsHarmless) {
  UILayer& screen = open(button("btn", 0, 0) + layoutEntry("Layer", {{"var", "group"}}));
  const auto naming = [&](const char* node) { return AllOf(HasSubstr(screen.layoutName()), HasSubstr(node)); };
  collectMisses();

  EXPECT_EQ(screen.find("lab"), nullptr);
  EXPECT_EQ(screen.find<Label>("btn"), nullptr);
  screen.setVisible(screen.find("lab"), false);
  screen.onTap(screen.find("lab"), note("never"));
  EXPECT_THAT(misses, IsEmpty());

  // Unlike find, which quietly gives null for a missing name or a wrong type, node reports a miss
  // and hands out a label that is off stage, so callers can use it unchecked. Asking again gives
  // the same label but reports again, hence "lab" twice in misses.
  Label* standIn = screen.node<Label>("lab");
  standIn->setText("unseen");
  standIn->parent()->setVisible(false);
  EXPECT_FALSE(standIn->onStage());
  EXPECT_EQ(screen.node<Label>("lab"), standIn);
  screen.setText("btn", "a picture");
  screen.onTap("group", note("never"));
  EXPECT_THAT(misses, ElementsAre(naming("lab"), naming("lab"), naming("btn"), naming("group")));
}

TEST_F(ScreenBase, AHandlerMayDropItsOwnAreaCloseTheScreenAndCarryOn) {
  UILayer& screen = open(button("btn", 100, 100));
  // The area holds this handler, so dropping the areas in the middle of it must not destroy what
  // it captured. The word of 100 letters is too long to sit inside the string object in common
  // libraries, so reading it afterwards is a real test of that.
  screen.onTap("btn", [&, word = std::string(100, 'x')] {
    screen.removeAllTouchRects();
    screen.handleClose();
    screen.setVisible("btn", false);
    calls.push_back(word);
  });
  tap(screen.node("btn"));
  EXPECT_EQ(calls.size(), 1);
}

TEST_F(ScreenBase, AReplacedLayoutKeepsThePositionAndNothingElse) {
  UILayer& screen = open(button("old", 100, 100), 400, 200);
  // A 400 by 200 screen is centred on the 960 by 640 stage and placed by its top left corner: (960
  // - 400) / 2 = 280 and (640 + 200) / 2 = 420.
  EXPECT_EQ(screen.position(), (Point{280, 420}));
  const Point oldPlace = centreOf(screen.node("old"));
  screen.onTap("old", note("old"));
  screen.setTouchEnabled(false);

  screen.resetMapFile(writeLayout(button("new", 300, 100)));
  screen.onTap("new", note("new"));
  EXPECT_EQ(screen.position(), (Point{280, 420}));
  EXPECT_EQ(screen.find("old"), nullptr);
  tap(oldPlace);
  tap(screen.node("new"));
  EXPECT_THAT(calls, ElementsAre("new"));
}

}  // namespace
