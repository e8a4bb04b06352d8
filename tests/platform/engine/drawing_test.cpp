/*
 * Draws small scenes and compares the pixels that come back with colours worked out by hand. Nodes
 * are put at known corners, a shot is taken of the frame, and single pixels or the rectangle that
 * is not black are looked at. A second group checks how texts are painted, repainted and readied
 * within a time budget. The FilePictures tests write real picture files and step frames until a
 * decoder thread has delivered the pixels.
 */
#include <fmt/format.h>

#include <chrono>

#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/nine_slice.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "tests/support/engine/canvas.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

constexpr Color4 black{0, 0, 0, 255}, white{255, 255, 255, 255};
constexpr Color4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

/// Red and green above, blue and white below.
Image quarters(int width, int height) {
  // The painter's rows count from the top, while pixels of a shot count from the bottom, so red,
  // painted at small y, is found at large y.
  return paintedImage(width, height, [=](int x, int y) {
    if (y < height / 2) return x < width / 2 ? red : green;
    return x < width / 2 ? blue : white;
  });
}

/// The smallest rectangle around all that is not black.
Rect inked(const Image& image) {
  int left = image.width, bottom = image.height, right = 0, top = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (pixelAt(image, x, y) == black) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      bottom = std::min(bottom, y), top = std::max(top, y + 1);
    }
  }
  // Nothing was inked: a single pixel would have made right at least 1.
  if (right == 0) return {};
  return {{static_cast<float>(left), static_cast<float>(bottom)},
          {static_cast<float>(right - left), static_cast<float>(top - bottom)}};
}

class Drawing : public Canvas {
 protected:
  template <class T>
  static T& put(Owned<T> node, Point corner = {}, Node& parent = scene(), int z = 0) {
    // With this anchor a node's position is its lower left corner, so the expected pixels can be
    // read off the numbers in a test.
    node->setAnchor(anchor::bottomLeft);
    node->setPosition(corner);
    return *parent.addChild(std::move(node), z);
  }

  static Owned<Sprite> spriteOf(Image image) { return Sprite::createWithTexture(Texture::fromImage(std::move(image))); }
};

TEST_F(Drawing, LaterAndHigherNodesCoverOthersAndNegativeOnesLieBehindTheirParent) {
  // The shot shows stripes 10 wide: the white child with z 1, green over blue as it came later,
  // blue over the parent, the parent's red, and the white child with z -1 where it sticks out. The
  // hidden node leaves 50 to 60 black.
  auto& parent = put(ColorLayer::create(red, {40, 10}));
  put(ColorLayer::create(white, {10, 10}), {}, parent, 1);
  put(ColorLayer::create(blue, {30, 10}), {}, parent);
  put(ColorLayer::create(green, {20, 10}), {}, parent);
  put(ColorLayer::create(white, {50, 10}), {}, parent, -1);
  put(ColorLayer::create(white, {60, 10})).setVisible(false);

  const Image image = shot();
  int x = 5;
  for (const Color4 expected : {white, green, blue, red, white, black}) {
    EXPECT_EQ(pixelAt(image, x, 5), expected) << x;
    x += 10;
  }
}

TEST_F(Drawing, OpacityAndColourBlendANodeButNotItsChildren) {
  put(ColorLayer::create(blue, window));
  // The channels are already multiplied by the alpha, so this is white at half strength. The
  // node's opacity halves it again, and a quarter of red covers the blue: 64 of red, and 191 of
  // the blue stay.
  auto& sprite = put(spriteOf(plainImage(20, 20, {128, 128, 128, 128})));
  sprite.setColor(color::red);
  sprite.setOpacity(128);
  put(spriteOf(plainImage(5, 5, green)), {}, sprite);

  const Image image = shot();
  EXPECT_THAT(pixelAt(image, 10, 10), isAbout({64, 0, 191, 255}));
  EXPECT_EQ(pixelAt(image, 2, 2), green);
}

TEST_F(Drawing, ClipsNestAndTheOuterOneHoldsAfterTheInnerEnds) {
  // Doubled, this clip covers 10 to 60 both ways. The inner one starts at 10 + 2 * 10 = 30 and is
  // 10 high, and its width of 100 is cut at 60 by the outer one. Green is drawn after the inner
  // clip and is still held within 10 to 60.
  auto& outer = put(ClipNode::create({25, 25}), {10, 10});
  outer.setScale(2);
  put(ColorLayer::create(red, window), {-50, -50}, put(ClipNode::create({50, 5}), {10, 10}, outer));
  put(ColorLayer::create(green, {100, 5}), {-50, 0}, outer);
  // A clip without width shows nothing of the white, and the blue drawn next is held by none of
  // the clips.
  put(ColorLayer::create(white, window), {}, put(ClipNode::create({0, 50})));
  put(ColorLayer::create(blue, {5, 5}), {90, 90});

  const Image image = shot();
  const std::tuple<int, int, Color4> expected[] = {{30, 30, red},   {59, 39, red},   {29, 30, black},
                                                   {60, 35, black}, {35, 40, black}, {10, 10, green},
                                                   {9, 10, black},  {60, 10, black}, {92, 92, blue}};
  for (const auto& [x, y, color] : expected) EXPECT_EQ(pixelAt(image, x, y), color) << x << ", " << y;
}

TEST_F(Drawing, PartsOfTheFrameComeBackAsTheWholeFrameHasThemAndClipsHoldInThem) {
  auto& outer = put(ClipNode::create({25, 25}), {10, 10});
  outer.setScale(2);
  put(ColorLayer::create(red, window), {-50, -50}, put(ClipNode::create({50, 5}), {10, 10}, outer));
  put(spriteOf(quarters(30, 30)), {35, 35});
  put(ColorLayer::create(blue, {5, 5}), {90, 90});

  for (const float scale : {1.f, 0.5f}) {
    const Image whole = renderer().captureFrame(scale);
    // Across a clip's edge, inside the picture, and past the frame's corner.
    const std::vector<Rect> parts{{{20, 30}, {35, 17}}, {{18, 18}, {11, 9}}, {{40, 45}, {70, 60}}, {{60, 5}, {0, 9}}};
    const Image image = renderer().captureFrame(scale, parts);
    // The image spans the smallest rectangle around the parts, cut to the frame. Its corner is
    // (18, 18), as the empty part at (60, 5) does not count. At scale 0.5 the frame is 50 wide,
    // which leaves 32 by 32.
    const float right = std::min(110.f, whole.size().width), bottom = std::min(105.f, whole.size().height);
    ASSERT_EQ(image.size(), (Size{right - 18, bottom - 18})) << scale;
    for (const Rect& part : parts) {
      const Rect read = part.intersection({{}, whole.size()});
      for (int y = static_cast<int>(read.minY()); y < static_cast<int>(read.maxY()); ++y) {
        for (int x = static_cast<int>(read.minX()); x < static_cast<int>(read.maxX()); ++x) {
          ASSERT_EQ(image.pixel(x - 18, y - 18), whole.pixel(x, y)) << scale << ": " << x << ", " << y;
        }
      }
    }
  }
  EXPECT_TRUE(renderer().captureFrame(1, std::vector<Rect>{{{10, 10}, {0, 5}}}).bytes.empty());
}

TEST_F(Drawing, TheDesignAreaFillsTheWindowAndClipsFollowIt) {
  director().setDesignSize({100, 50});  // doubled, and cropped by 25 points on either side
  // In window points the clip starts at (40 - 25) * 2 = 30 and 10 * 2 = 20, and its sides are 20.
  put(ColorLayer::create(red, window), {-40, -10}, put(ClipNode::create({10, 10}), {40, 10}));
  EXPECT_EQ(inked(shot()), (Rect{{30, 20}, {20, 20}}));
}

TEST_F(Drawing, AFadeDarkensTheScene) {
  put(ColorLayer::create(white, window));
  director().replaceScene(make<Scene>(), 1);
  // The first half of the fade darkens the old scene, so a quarter of a second is half way to
  // black. One frame is worth 255 / 30 = 8.5, which the tolerance of 12 allows for.
  seconds(0.25);
  EXPECT_NEAR(pixelAt(shot(), 50, 50).r, 128, 12);
}

TEST_F(Drawing, GrayIgnoresTheNodesColourAndOpacity) {
  auto& sprite = put(spriteOf(quarters(20, 20)));
  sprite.setShading(Shading::gray);
  sprite.setColor(color::blue);
  sprite.setOpacity(0);
  const Image image = shot();
  // Gray weighs the channels: 0.299 of full red is 76, and 0.587 of full green is 150.
  EXPECT_THAT(pixelAt(image, 5, 15), isAbout({76, 76, 76, 255}));
  EXPECT_THAT(pixelAt(image, 15, 15), isAbout({150, 150, 150, 255}));
}

TEST_F(Drawing, ATurnedAndTrimmedFrameStandsUprightInItsPlaceAndFlipsWithinIt) {
  // The picture lies turned in its texture, and rect gives its upright size of 20 by 10. In the 40
  // by 40 box its centre is (20 + 5, 20 + 10), so its corner is (15, 25). Flipping mirrors the
  // offset as well: centre (15, 10), corner (5, 5).
  auto& sprite = put(Sprite::createWithFrame({.texture = Texture::fromImage(quarters(10, 20)),
                                              .rect = {{}, {20, 10}},
                                              .rotated = true,
                                              .offset = {5, 10},
                                              .untrimmedSize = {40, 40}}));
  Image image = shot();
  EXPECT_EQ(inked(image), (Rect{{15, 25}, {20, 10}}));
  EXPECT_THAT(pixelAt(image, 17, 33), isAbout(green));
  EXPECT_THAT(pixelAt(image, 17, 27), isAbout(red));

  sprite.setFlipX(true);
  sprite.setFlipY(true);
  image = shot();
  EXPECT_EQ(inked(image), (Rect{{5, 5}, {20, 10}}));
  EXPECT_THAT(pixelAt(image, 23, 7), isAbout(green));
}

TEST_F(Drawing, ConsecutiveSpritesOfOneTextureAreOneDrawCall) {
  const TexturePtr shared = Texture::fromImage(plainImage(2, 2, red));
  // These 20 make one call; the green sprite breaks the run, and the last one starts a third
  // although its texture was used before.
  for (int i = 0; i < 20; ++i) put(Sprite::createWithTexture(shared));
  put(spriteOf(plainImage(2, 2, green)));
  put(Sprite::createWithTexture(shared));
  shot();
  EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(Drawing, ACapturedNodeComesBackUprightWithItsAlpha) {
  Image picture = quarters(4, 2);
  // A pixel with alpha 80, its red already scaled by that, must come back unchanged. The width of
  // 4.9 is cut to the picture's 4.
  picture.setPixel(0, 0, {40, 0, 0, 80});
  const Owned<Sprite> sprite = spriteOf(picture);
  sprite->setAnchor(anchor::bottomLeft);
  EXPECT_EQ(renderer().capture(*sprite, {4.9f, 2}).bytes, picture.bytes);
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
  textureCache().add("frame", paintedImage(12, 12, [](int x, int y) {
                       // edges is 0 in the middle, 1 along a side and 2 in a corner, with borders
                       // 4 wide. At 80 by 40 the borders still measure 4: x 3 is the last column
                       // of the left one, and 76 the first of the right one.
                       const int edges = (x < 4 || x >= 8) + (y < 4 || y >= 8);
                       return std::array{blue, green, red}[edges];
                     }));
  put(NineSlice::create("frame", {80, 40}));
  const Image image = shot();
  EXPECT_EQ(inked(image), (Rect{{}, {80, 40}}));
  const std::tuple<int, int, Color4> expected[] = {{3, 3, red},     {76, 36, red}, {4, 3, green},
                                                   {76, 35, green}, {4, 4, blue},  {75, 35, blue}};
  for (const auto& [x, y, color] : expected) EXPECT_THAT(pixelAt(image, x, y), isAbout(color)) << x << ", " << y;
}

TEST_F(Drawing, ABarUncoversItsPictureFromTheMidpoint) {
  textureCache().add("bar", quarters(40, 20));
  auto& bar = put(Progress::create("bar", Progress::Type::bar));
  bar.setPercentage(25);
  // A quarter is shown of 40 by 20. The rate {1, 0} narrows the width to 10 around the midpoint:
  // from the left at 0, from 15 to 25 at 0.5, from the right at 1. {0, 1} keeps the width and
  // shows 5 of the height.
  const std::tuple<Point, Point, Rect> cases[] = {{{0, 0.5f}, {1, 0}, {{0, 0}, {10, 20}}},
                                                  {{0.5f, 0}, {0, 1}, {{0, 0}, {40, 5}}},
                                                  {{0.5f, 0.5f}, {1, 0}, {{15, 0}, {10, 20}}},
                                                  {{1, 0}, {1, 0}, {{30, 0}, {10, 20}}}};
  for (const auto& [midpoint, rate, shown] : cases) {
    bar.setMidpoint(midpoint);
    bar.setChangeRate(rate);
    EXPECT_EQ(inked(shot()), shown);
  }
  // Green is the picture's upper right quarter. Had the whole picture been squeezed into the 10
  // points, red would stand here.
  EXPECT_THAT(pixelAt(shot(), 31, 15), isAbout(green));
}

TEST_F(Drawing, ARadialProgressSweepsClockwiseFromTheTop) {
  textureCache().add("ring", plainImage(40, 40, white));
  auto& ring = put(Progress::create("ring"));
  // One point inside each eighth, clockwise from the top and clear of the borders between them;
  // every 12.5 percent uncovers one more.
  const std::pair<int, int> eighths[] = {{25, 35}, {35, 25}, {35, 15}, {25, 5}, {15, 5}, {5, 15}, {5, 25}, {15, 35}};
  for (const int shown : {0, 1, 3, 6, 8}) {
    ring.setPercentage(12.5f * static_cast<float>(shown));
    const Image image = shot();
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(pixelAt(image, eighths[i].first, eighths[i].second), i < shown ? white : black) << shown << ": " << i;
    }
  }
}

TEST_F(Drawing, AGlyphLabelPicksCellsByCharacterAndSkipsThoseItLacks) {
  textureCache().add("digits", quarters(20, 20));
  // The picture has four cells, read row by row from '0': red, green, blue, white. '/' comes
  // before '0' and '9' lies past the last cell, so both stay blank but keep their 10 points of
  // width.
  EXPECT_EQ(put(GlyphLabel::create("30/91", "digits", {10, 10}, '0')).size(), (Size{50, 10}));
  const Image image = shot();
  int x = 5;
  for (const Color4 expected : {white, red, black, black, green}) {
    EXPECT_THAT(pixelAt(image, x, 5), isAbout(expected)) << x;
    x += 10;
  }
}

TEST_F(Drawing, TextIsAlignedInItsBoxAndFollowsChanges) {
  auto& label = put(Label::create("Hi", "Helvetica", 20, window));
  EXPECT_TRUE((Rect{{0, 75}, {25, 25}}).contains(inked(shot()).centre()));
  label.setAlign(TextAlign::right);
  label.setVerticalAlign(VerticalAlign::bottom);
  EXPECT_TRUE((Rect{{75, 0}, {25, 25}}).contains(inked(shot()).centre()));
  label.setText("");
  EXPECT_TRUE(inked(shot()).empty());
}

TEST_F(Drawing, ALabelShowsItsLastTextAsANewLabelOfThatTextWould) {
  const Size box{300, 60};
  const std::string longText(60, 'W');
  const std::vector<std::vector<std::string>> histories{{"", "Hero 12"},
                                                        {"Hero 12", "", "Hero 12"},
                                                        {longText, "Hero 12"},
                                                        {"Hero 12", longText},
                                                        {"Hero 12", "Hero 13"}};
  for (const std::vector<std::string>& texts : histories) {
    auto& fresh = put(Label::create(texts.back(), "Helvetica", 20, box));
    const Image expected = shot();
    fresh.removeFromParent();
    auto& label = put(Label::create(texts.front(), "Helvetica", 20, box));
    for (const std::string& text : texts) {
      label.setText(text);
      // The shot makes the label paint this text before the next one is set, so anything left over
      // from a longer text would show in the comparison.
      shot();
    }
    EXPECT_EQ(shot().bytes, expected.bytes) << texts.front() << " .. " << texts.back();
    label.removeFromParent();
  }
}

TEST_F(Drawing, ChineseCharactersHaveGlyphsOfTheirOwn) {
  auto& label = put(Label::create("一", "Helvetica-Bold", 40));
  const Size stroke = inked(shot()).size;
  // This character is one flat stroke, and the next one is tall. A single box drawn for any
  // missing glyph would fail one of the two checks.
  EXPECT_GT(stroke.width, 5 * stroke.height);
  label.setText("国");
  EXPECT_GT(inked(shot()).size.height, 30);
}

TEST_F(Drawing, ANewTextOfTheSameSizeIsPaintedOverTheOldOneUnlessThePictureIsSharedOrChanged) {
  auto& clock = put(Label::create("12:00:00", "Helvetica", 20));
  shot();
  const Texture* picture = clock.texture().get();
  clock.setText("12:00:01");  // digits are equally wide
  // The same pointer means that the new text was painted into the texture already there.
  ASSERT_EQ(clock.texture().get(), picture);
  const Image later = shot();

  auto& fresh = put(Label::create("12:00:01", "Helvetica", 20));
  clock.setVisible(false);
  EXPECT_EQ(shot().bytes, later.bytes);

  // A sprite showing the same picture keeps its text.
  fresh.removeFromParent();
  auto& copy = put(Sprite::createWithTexture(clock.texture()));
  // The sprite holds the texture too, so the label must take a new one. The label is hidden at
  // this point, and the shot shows the sprite with the old text.
  clock.setText("12:00:02");
  EXPECT_NE(clock.texture().get(), picture);
  EXPECT_EQ(shot().bytes, later.bytes);

  // So does a label whose picture was replaced, say by a grey one; the new text shows in white again.
  copy.setVisible(false);
  clock.setVisible(true);
  clock.setTexture(Texture::fromImage(Image::blank(1, 1)));
  clock.setText("12:00:01");
  EXPECT_EQ(shot().bytes, later.bytes);
}

// Readying a screen before it is shown paints its texts, which is the game's own work and has its own budget beside the
// time for copies: the first goes in whatever it costs, so that every frame gets on.
TEST_F(Drawing, ReadyingPaintsTextsWithinTheBudgetOfOwnWorkAndOneAtLeast) {
  shot();
  for (const double ownSeconds : {0.0, 1.0}) {
    Node& screen = put(make<Node>());
    for (const char* text : {"Gold", "Diamonds", "Energy", "Level"})
      put(Label::create(text, "Helvetica", 20), {}, screen);
    // Starts at 1 to count the call that succeeds. Without time for own work one text gets in per
    // call, so four texts take 4 calls; the limit of 10 ends the loop if nothing gets on.
    int calls = 1;
    while (!renderer().prepare(screen, 1.0, ownSeconds) && calls < 10) ++calls;
    EXPECT_EQ(calls, ownSeconds > 0 ? 1 : 4) << ownSeconds;
    screen.removeFromParent();
  }
  Node& unready = put(make<Node>());
  put(Label::create("Gold", "Helvetica", 20), {}, unready);
  EXPECT_FALSE(renderer().prepare(unready, 0, 1.0)) << "nothing is copied without time for copies";
  EXPECT_TRUE(renderer().prepare(unready, 1.0, 0));
}

// Within a frame, what the frame did before counts against that budget: a frame that a reply kept busy paints no more
// than the one text that each frame gets in.
TEST_F(Drawing, ReadyingInAFrameCountsTheFramesOwnWorkBeforeIt) {
  shot();
  Node& screen = put(make<Node>());
  for (const char* text : {"Gold", "Diamonds"}) put(Label::create(text, "Helvetica", 20), {}, screen);
  const auto readyInAFrameBusyFor = [&screen](std::chrono::milliseconds before) {
    bool ready = false;
    // The waiting and the call to prepare share one callback, so 60 ms of the frame are gone when
    // prepare may use 50. One of the two texts gets in and the screen is not ready; the next frame
    // finds one left.
    scheduler().after(screen, "ready", 0, [&ready, &screen, before](float) {
      for (const auto until = std::chrono::steady_clock::now() + before; std::chrono::steady_clock::now() < until;) {
      }
      ready = renderer().prepare(screen, 1.0, 0.05);
    });
    director().step();
    return ready;
  };
  EXPECT_FALSE(readyInAFrameBusyFor(std::chrono::milliseconds(60)));
  EXPECT_TRUE(readyInAFrameBusyFor(std::chrono::milliseconds(0)));
}

/// Pictures in files, which a decoder thread may read.
class FilePictures : public Drawing {
 protected:
  void writePicture(const std::string& name, const Image& image) const {
    EXPECT_TRUE(writePng(image, folder.write(name, "").string()));
  }

  /// Draws a frame, which asks for the sprite's picture, and steps frames until that is in.
  static void drawUntilIn(const Sprite& sprite) {
    renderer().drawFrame();
    EXPECT_TRUE(framesUntil([&sprite] { return !sprite.texture()->awaitsDecoding(); })) << sprite.texture()->name();
  }

  MountedFolder folder;
};

// A picture that was shown and let go is read again by a decoder thread: it has its size at once, its place stays
// empty in the frames before it is in, and no frame reads its file.
TEST_F(FilePictures, APictureReadBeforeIsReadAgainOffTheMainThreadAndShownOnceItIsIn) {
  writePicture("art/red.png", plainImage(20, 20, red));
  textureCache().load("art/red.png");
  // Loaded once and dropped, so that the cache has met the file but no longer holds its picture.
  // That load may count as read in place, hence the base taken after it.
  textureCache().dropUnused();
  const std::size_t readBefore = textureCache().filesReadInPlace();

  Sprite& sprite = put(Sprite::create("art/red.png"));
  EXPECT_EQ(sprite.size(), (Size{20, 20}));
  renderer().drawFrame();
  // The decoder may be done already; its pixels still come in a frame of the main thread's.
  EXPECT_TRUE(sprite.texture()->unread()) << "drawn without its pixels";
  drawUntilIn(sprite);
  EXPECT_EQ(pixelAt(shot(), 5, 5), red);
  EXPECT_EQ(textureCache().filesReadInPlace(), readBefore);
}

// What is painted off the screen is kept, so a picture still to be read is read for it.
TEST_F(FilePictures, ACaptureReadsAPictureThatIsStillToBeRead) {
  writePicture("art/red.png", plainImage(20, 20, red));
  textureCache().load("art/red.png");
  textureCache().dropUnused();

  put(Sprite::create("art/red.png"));
  // No frames are stepped here to let a decoder finish, so the shot itself must see to the pixels.
  EXPECT_EQ(pixelAt(shot(), 5, 5), red);
}

// A sheet's description says how large its picture is, so its frames are there before the picture is read; a sheet
// whose description is wrong about that is drawn blank rather than out of place.
TEST_F(FilePictures, ASheetsPictureIsReadOffTheMainThreadWhenItsDescriptionSaysItsSize) {
  writePicture("art/sheet.png", paintedImage(16, 8, [](int x, int) { return x < 8 ? green : blue; }));
  const auto sheet = [](std::string_view size) {
    // fmt turns doubled braces into single ones, so the frame reads {{8,0},{8,8}}: the right half
    // of the sheet, which is blue.
    return plistText(
        fmt::format("<key>frames</key><dict><key>b.png</key><dict><key>frame</key><string>{{{{8,0}},{{8,8}}}}"
                    "</string></dict></dict><key>metadata</key><dict><key>textureFileName</key><string>"
                    "sheet.png</string><key>size</key><string>{}</string></dict>",
                    size));
  };
  folder.write("art/sheet.plist", sheet("{16,8}"));
  folder.write("art/wrong.plist", sheet("{32,8}"));
  ASSERT_TRUE(frameCache().addSheet("art/sheet.plist"));
  EXPECT_EQ(textureCache().filesReadInPlace(), 0U);

  drawUntilIn(put(Sprite::createWithFrameName("b.png")));
  EXPECT_EQ(pixelAt(shot(), 4, 4), blue);
  EXPECT_EQ(textureCache().filesReadInPlace(), 0U);

  // The sprite goes first, then the frames, then the texture, as dropUnused keeps what is still in
  // use. Otherwise the second sheet could find the picture already loaded.
  scene().removeAllChildren();
  frames(1);
  frameCache().clear();
  textureCache().dropUnused();
  ASSERT_TRUE(frameCache().addSheet("art/wrong.plist"));
  drawUntilIn(put(Sprite::createWithFrameName("b.png")));
  // The file is 16 wide where the description says 32: the sprite's wait ends, but its place stays
  // empty.
  EXPECT_EQ(pixelAt(shot(), 4, 4), black);
  EXPECT_FALSE(textureCache().isDecoding());
}

}  // namespace
}  // namespace engine
