/*
 * Checks the pixel formulas of the grey, inverted and tinted textures, then how sprites take on
 * such looks and lose them again. The texture tests use pictures of one colour, so a single pixel
 * speaks for the whole. The sprite tests build a figure with a head and a cape that share one
 * picture, change the look of one part or of all, and expect the normal look to restore just what
 * the look had changed.
 */
#include "core/sprite_looks.h"

#include "core/engine_names.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/running_scene.h"

namespace {

using namespace Utility;

Color4 pixelOf(const engine::TexturePtr& texture) { return texture->image().pixel(0, 0); }

TEST(TextureEffects, EachEffectHasItsFormula) {
  addFlatPicture("white.png", 1, 1, {255, 255, 255, 255});
  addFlatPicture("red.png", 1, 1, {255, 0, 0, 255});
  addFlatPicture("half.png", 1, 1, {100, 20, 0, 128});
  EXPECT_EQ(pixelOf(getGrayTexture("white.png")), (Color4{255, 255, 255, 255}));
  // Pure red gives 28 here but 76 as a grey sprite: the two greys weigh the channels differently
  // and cannot stand in for each other.
  EXPECT_EQ(pixelOf(getGrayTexture("red.png")), (Color4{28, 28, 28, 255}));
  EXPECT_EQ(pixelOf(getGraySpriteWithFile("red.png")->texture()), (Color4{76, 76, 76, 255}));
  // Channels are subtracted from the alpha, not from 255: 128 - 100 is 28 and 128 - 20 is 108.
  EXPECT_EQ(pixelOf(getOppositionTexture("half.png")), (Color4{28, 108, 128, 128}));
  EXPECT_EQ(pixelOf(getColorTexture("half.png", {255, 0, 0})), (Color4{128, 0, 0, 128}));
}

TEST(TextureEffects, EveryTintHasItsOwnTextureAndLeadsBackToThePicture) {
  const auto plain = addFlatPicture("btn_gray.png");
  const auto tinted = getColorTexture("btn_gray.png", {1, 11, 1});
  // The digits of both colours run together as 1111, so a texture name built without separators
  // would mix them up.
  EXPECT_NE(tinted, getColorTexture("btn_gray.png", {11, 1, 1}));
  // Effects do not pile up: inverting the tinted texture and tinting it again leads back to the
  // very same texture.
  EXPECT_EQ(tinted, getColorTexture(getOppositionTexture(tinted->name())->name(), {1, 11, 1}));
  EXPECT_EQ(getTexture(tinted->name()), plain);
}

class SpriteLooks : public RunningScene {
 protected:
  engine::TexturePtr plain = addFlatPicture("part.png");
  // Must stay ahead of head and cape, since members are initialized in this order and both are
  // added to it.
  Node& figure = add();
  Sprite* head = figure.addChild(Sprite::create("part.png"));
  Sprite* cape = figure.addChild(Sprite::create("part.png"));
};

TEST_F(SpriteLooks, GreyIsOneTwinThatShowsTheCurrentPicture) {
  setSpriteGrayTexture(head);
  setSpriteNormalTexture(head);
  EXPECT_FALSE(isSpriteGray(head));
  EXPECT_EQ(head->opacity(), 255);

  const auto other = addFlatPicture("other.png");
  resetSpriteTexture(head, "other.png");
  setSpriteChildrenGrayTexture(head, true);
  ASSERT_TRUE(isSpriteGray(head));
  // Made grey for the second time, the head still has one child, the twin, while its own opacity
  // drops to 0.
  ASSERT_EQ(head->childCount(), 1);
  EXPECT_EQ(head->opacity(), 0);
  EXPECT_EQ(head->childByTag<GraySprite>(grayTwinTag)->texture(), other);
}

TEST_F(SpriteLooks, TheNormalLookEndsAFlashEvenOnAPartHiddenMeanwhile) {
  setSpriteChildrenOppositionTexture(&figure, false);
  ASSERT_NE(cape->texture(), plain);
  cape->setVisible(false);
  setSpriteChildrenNormalTexture(&figure, false);
  EXPECT_EQ(head->texture(), plain);
  EXPECT_EQ(cape->texture(), plain);
}

TEST_F(SpriteLooks, ABlackoutIsUndoneButASpriteThatIsMeantToBeBlackStaysSo) {
  cape->setColor(engine::color::black);
  setSpriteColorTexture(head, engine::color::black);
  // The repeat must not take black for the colour to go back to.
  setSpriteColorTexture(head, engine::color::black);
  EXPECT_EQ(head->color(), engine::color::black);
  EXPECT_EQ(head->texture(), plain);

  setSpriteChildrenNormalTexture(&figure, false);
  EXPECT_EQ(head->color(), engine::color::white);
  // This black was set directly on the sprite, so there is no look to undo.
  EXPECT_EQ(cape->color(), engine::color::black);
}

TEST_F(SpriteLooks, AFadeGoesDownThroughWhatIsVisible) {
  Node* feather = head->addChild(make<Node>());
  Node* clasp = cape->addChild(make<Node>());
  cape->setVisible(false);
  setSpriteChildrenFadeTo(&figure, 0.1f, 40, false);
  seconds(0.2);
  EXPECT_EQ(feather->opacity(), 40);
  // The clasp hangs under the hidden cape, so the fade never reaches it; the false above leaves
  // out the figure itself.
  EXPECT_EQ(clasp->opacity(), 255);
  EXPECT_EQ(figure.opacity(), 255);
}

}  // namespace
