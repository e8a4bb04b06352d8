/*
 * Runs one side's bars for hp, sp and fury, its texts and its row of head icons. The constructor
 * puts bars in place of pictures of the layout and collects the icons. `showHero` has to come
 * before values are shown, because it sets the maxima that the percentages are worked out from.
 * After that, values are either set at once or slid to. The bars also serve as a store:
 * `hasHpLeft` and `carryOver` read the fighter's state back from them.
 */
#include "battle/scene/team_status.h"

#include <fmt/format.h>

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "platform/engine/action/sprite_actions.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/progress.h"
#include "ui/screen/ui_layer.h"
#include "widgets/icons.h"

namespace {

/// A bar that slides from 100 starts again from 0, so a full one stays just below.
constexpr double fullBar = 99.99;
constexpr float slideSeconds = 0.5f;

/// The first icon nodes of a layout stand where their icons' centres go; any further ones are frames around them.
constexpr std::size_t headIconSlots = 3;
constexpr float fighterIconScale = 0.7f, teamIconScale = 0.4f;

std::string fraction(int value, int maximum) { return fmt::format("{}/{}", value, maximum); }

/// Hides a picture of the layout, and puts a bar of it in its place that grows out of `midpoint`.
Progress* replaceByBar(Sprite& picture, Point midpoint, Point changeRate) {
  // The bar takes over the picture's parent and z, so it lies between the same neighbours.
  Progress* bar =
      picture.parent()->addChild(Progress::createWithFrame(picture.frame(), Progress::Type::bar), picture.z());
  bar->setAnchor(picture.anchor());
  bar->setPosition(picture.position());
  bar->setMidpoint(midpoint);
  bar->setChangeRate(changeRate);
  picture.setVisible(false);
  return bar;
}

}  // namespace

// 50 of 200 gives 24.9975, as the scale ends at 99.99. `fullBar` is a double, so the product
// cannot overflow an int.
float TeamStatus::Gauge::percentageOf(int value) const { return safeRatio(value * fullBar, maximum); }

void TeamStatus::Gauge::show(int value) {
  // A slide still running would go on to overwrite the percentage set here.
  bar->stopAllActions();
  bar->setPercentage(percentageOf(value));
  label->setText(fraction(value, maximum));
}

void TeamStatus::Gauge::slideTo(int value) {
  // `full` is a marker that stands for the maximum, whatever that is for this hero. A value above
  // the maximum fills the bar no further than 99.99, though the label shows it as given.
  if (value == full) value = maximum;
  bar->runAction(act::progressTo(slideSeconds, std::min(percentageOf(value), static_cast<float>(fullBar))));
  label->setText(fraction(value, maximum));
}

// Takes the share from the bar as it stands, so in the middle of a slide the result lies between
// the old value and the new.
int TeamStatus::Gauge::shownShareOf(int whole) const {
  return clampToInt(bar->percentage() / 100 * static_cast<float>(whole));
}

// The gauges are made in the initialiser list from `screen_` and `side_`, so those two must be
// declared before them in the class.
TeamStatus::TeamStatus(UILayer& screen, Side side, std::size_t teamSize)
    : screen_(screen), side_(side), hp_(makeGauge("hp_bar", "lab_hp")), sp_(makeGauge("sp_bar", "lab_sp")) {
  makePowerBar();
  collectIcons(teamSize);
}

TeamStatus::Gauge TeamStatus::makeGauge(std::string_view barName, std::string_view labelName) {
  // The bar shrinks towards the outer edge of the screen; the change rate {1, 0} lets its width
  // vary and not its height.
  const Point outerEnd = side_ == Side::Left ? anchor::bottomLeft : anchor::bottomRight;
  Progress* bar = replaceByBar(*screen_.node<Sprite>(sidedName(barName, side_)), outerEnd, {1, 0});
  bar->setPercentage(fullBar);
  return {bar, screen_.node<Label>(sidedName(labelName, side_))};
}

void TeamStatus::makePowerBar() {
  // Grows upwards from the bottom, with the rate {0, 1}.
  powerBar_ = replaceByBar(*screen_.node<Sprite>(sidedName("icon_power", side_)), anchor::bottom, {0, 1});
}

void TeamStatus::collectIcons(std::size_t teamSize) {
  // A side has as many icons as the layout gives it, numbered from 0.
  while (Node* icon = screen_.find(fmt::format("icon_{}_{}", numberOf(side_), teamIcons_.size()))) {
    // Icons beyond the size of the team are hidden but still collected, since the size of the list
    // supplies the next number to look for.
    icon->setVisible(teamIcons_.size() < teamSize);
    // Taking the absolute value first leaves an icon mirrored that the layout has already
    // mirrored.
    if (side_ == Side::Right) icon->setScaleX(-std::abs(icon->scaleX()));
    teamIcons_.push_back(icon);
  }
}

void TeamStatus::showHero(const BattleHero& hero) {
  screen_.setText(sidedName("lab_name", side_), hero.sName);
  screen_.setText(sidedName("lab_level", side_), fmt::format("lvl: {}", hero.iLevel));
  // Neither fight layout need show the fury as a number.
  screen_.setText(screen_.find(sidedName("lab_fp", side_)), fraction(hero.iCurFp, hero.iMaxFp));
  // The maxima go first, because `show` divides by them.
  hp_.maximum = hero.iMaxHp;
  sp_.maximum = hero.iMaxSp;
  maxFp_ = hero.iMaxFp;
  hp_.show(hero.iCurHp);
  sp_.show(hero.iCurSp);
}

void TeamStatus::showValues(HeroValues values) {
  hp_.show(values.hp);
  sp_.show(values.sp);
  // Remembered so that a later `changeFpValue` with the same value starts no slide.
  lastFp_ = values.fp;
  if (powerBar_) powerBar_->setPercentage(powerPercentage(values.fp));
}

void TeamStatus::resetHeadIcon(std::span<const BattleHero> team, int current) {
  for (Node* icon : teamIcons_) icon->removeAllChildren();
  for (std::size_t place = 0; place < std::min(team.size(), teamIcons_.size()); ++place) {
    // Counts on from the current fighter and wraps around: in a team of 3 with `current` 1, the
    // places get turns 1, 2 and 3, so members 1, 2 and 0. Turn 3 has passed the end of the team,
    // so member 0, who comes before the current one, is turned grey. An empty team never gets
    // here, so the remainder has no zero divisor.
    const std::size_t turn = current + place;
    Sprite* head = teamIcons_[place]->addChild(Utility::createCoatHeadIcon(team[turn % team.size()].iCoatId));
    head->setScale(place == 0 ? fighterIconScale : teamIconScale);
    if (place >= headIconSlots) head->setPosition(teamIcons_[place]->size().centre());
    if (turn >= team.size()) Utility::setSpriteGrayTexture(head);
  }
}

void TeamStatus::emptyPower() {
  screen_.node(sidedName("icon_power_effect", side_))->removeAllChildren();
  // With no last value, the next `changeFpValue` counts as a change whatever it brings.
  lastFp_.reset();
  if (!powerBar_) return;
  powerBar_->stopAllActions();
  powerBar_->setPercentage(0);
}

float TeamStatus::powerPercentage(int value) const {
  // The product is made in 64 bits, as 30,000,000 * 100 would not fit in 32. The division drops
  // the fraction, so 1 of 3 gives 33.
  return maxFp_ == 0 ? 0 : static_cast<float>(std::int64_t{value} * 100 / maxFp_);
}

void TeamStatus::changeFpValue(int value) {
  // The exchange stands first, so the value is remembered even when there is no bar or no maximum
  // to show it with.
  if (std::exchange(lastFp_, value) == value || !powerBar_ || maxFp_ == 0) return;
  powerBar_->runAction(act::progressTo(slideSeconds, powerPercentage(value)));
  if (g_isShowDebug) showPowerFigure(value);
}

void TeamStatus::showPowerFigure(int value) {
  constexpr int figureTag = 99, figureSize = 20;
  const bool isLeft = side_ == Side::Left;
  auto figure = Utility::createWord(std::to_string(value), font::plain, figureSize, engine::color::white);
  figure->setAnchor(isLeft ? anchor::right : anchor::left);
  figure->setTag(figureTag);
  // The new figure has the tag but is not a child yet, so this removes the last one. The figure
  // then stands just outside the bar, on the side's outer end.
  powerBar_->removeChildByTag(figureTag);
  Utility::addChildByAnchorPos(powerBar_, std::move(figure), isLeft ? anchor::left : anchor::right);
}

// Goes by the bar and not by the last value set, so it stays true until a slide to 0 has arrived.
bool TeamStatus::hasHpLeft() const { return hp_.bar->percentage() > 0; }

// Call it when the slides are over, or the hero gets values from the middle of one. The shares are
// taken of the hero's own maxima.
void TeamStatus::carryOver(BattleHero& hero) const {
  hero.iCurHp = hp_.shownShareOf(hero.iMaxHp);
  hero.iCurSp = sp_.shownShareOf(hero.iMaxSp);
}
