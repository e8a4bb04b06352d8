/*
 * Shows a run's oxygen on whichever screen it is given, by putting a progress bar in the place of
 * that screen's water picture. The constructor does the swap once; after that refresh must be
 * called whenever the spirit changes, for the gauge does not listen for events itself. The tap
 * handler holds the gauge's own address, so a gauge must stay where it was built.
 */
#include "screens/adventure/tomb/oxygen_gauge.h"

#include <fmt/format.h>

#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/arch/spirit.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/vip.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";
constexpr std::string_view bonusDigits = "public/num2-1.png";

void showBonus(Node& icon) {
  const int bonus = client().arch.archInfo.p9;
  icon.setVisible(bonus != 0);
  if (bonus == 0) return;
  constexpr float digitsScale = 0.5f;
  // The glyph after the nine is the sheet's percent sign.
  auto digits = GlyphLabel::create(fmt::format("{};", bonus), Utility::getImagePath(bonusDigits), {30, 42}, '0');
  digits->setScale(digitsScale);
  digits->setPosition(10, 10);
  icon.addChild(std::move(digits));
}

}  // namespace

void OxygenGauge::preload(PreloadList& list) { list.addImages({std::string(bonusDigits)}); }

OxygenGauge::OxygenGauge(UILayer& screen) : screen_(screen) {
  auto* water = screen.node<Sprite>("icon_water");
  auto bar = Progress::createWithFrame(water->frame(), Progress::Type::bar);
  // A midpoint at the bottom and a change in height alone make the bar fill upwards: at 40 percent
  // the lower 40 percent of the picture shows.
  bar->setMidpoint({0.5f, 0});
  bar->setChangeRate({0, 1});
  bar->setPosition(water->position());
  bar->setAnchor(water->anchor());
  bar->setScale(water->scaleX(), water->scaleY());
  bar->setPercentage(100);
  // Parent and depth are read while the sprite still hangs in the tree, for the bar needs both
  // once it is gone.
  Node* parent = water->parent();
  const int z = water->z();
  water->removeFromParent();
  bar_ = parent->addChild(std::move(bar), z);
  screen.node("icon_o2")->setZ(z + 1);
  showBonus(*screen.node("icon_o2_up"));
  screen.setVisible("btn_reset_container", Utility::getVipLevel() >= client().arch.archInfo.p7);
  screen.onTap("btn_reset_o2", [this] { handleResetTime(); });
}

void OxygenGauge::refresh() {
  screen_.setText("label_info", word(archWords, "consumeLabel", Utility::getArchNeedEng()));
  if (bar_) bar_->setPercentage(static_cast<float>(Utility::getArchSpiritePer()));
  screen_.setText("label_status", Utility::getArchSpiriteDesc());
}

/// The server keeps count of the refills, and answers a second one with its own refusal.
void OxygenGauge::handleResetTime() {
  // The order decides which warning is given: refill already used, oxygen full (level 0), then VIP
  // level below p7. Past these, p6 is the price to confirm.
  const ArchInfo& info = client().arch.archInfo;
  if (info.reset != 0) return Utility::showWarning(word(archWords, "warming_has_reset_02"));
  if (Utility::getArchSpiriteLevel() == 0) return Utility::showWarning(word(archWords, "warming_o2_full"));
  if (Utility::getVipLevel() < info.p7) return Utility::showWarning(word(archWords, "warming_reset_02", info.p7));
  Utility::confirmPrice("confirm_reset_02", Callback::unowned(ArchRequests::sendArchTimeReset), info.p6);
}
