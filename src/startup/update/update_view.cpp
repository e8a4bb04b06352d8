/*
 * Draws a loading bar below the window's centre, with a percentage on it, a line about the package
 * and the installed version in a corner. The constructor builds the fixed parts and sets 0 percent
 * last, because that needs the bar, the digits and the percent sign. The package line appears with
 * the first showDownloadZipInfo.
 */
#include "startup/update/update_view.h"

#include <fmt/format.h>
#include <utility>

#include "core/constants/resources.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "startup/loading_bar.h"
#include "ui/text/color_words.h"

namespace {

constexpr float belowWindowCentre = 250;
constexpr int textSize = 20;

constexpr Size digitCell{30, 42};
constexpr float digitScale = 0.5f;
// Half the drawn width of a digit: 30 * 0.5 / 2 = 7.5.
constexpr float halfDigit = digitCell.width * digitScale / 2;
constexpr Rect percentSignCell{{330, 0}, digitCell};

constexpr double kilo = 1024;

}  // namespace

UpdateView::UpdateView(std::string_view installedVersion) : centre_(size().centre() - Point{0, belowWindowCentre}) {
  bar_ = addLoadingBar(*this, centre_);

  const std::string strip = Utility::getImagePath("public/num-1.png");
  digits_ = addChild(GlyphLabel::create("", strip, digitCell, '0'));
  digits_->setAnchor(anchor::centre);
  digits_->setScale(digitScale);
  digits_->setPosition(centre_ - Point{halfDigit, 0});
  percentSign_ = addChild(Sprite::createOrEmpty(strip));
  percentSign_->setTextureRect(percentSignCell);
  percentSign_->setScale(digitScale);

  Label* version = addChild(Label::create(fmt::format("V{}", installedVersion), font::plain, textSize));
  version->setAnchor(anchor::bottomRight);
  version->setPosition(width() - 5, 5);
  updateProgressInfo(0);
}

// Keeps digits and sign centred together as the number grows. For "42" the digits span -22.5 to
// 7.5 around the centre, and the sign, centred at 2 * 7.5 = 15, spans 7.5 to 22.5.
void UpdateView::updateProgressInfo(int percent) {
  const std::string text = std::to_string(percent);
  bar_->setPercentage(static_cast<float>(percent));
  digits_->setText(text);
  percentSign_->setPosition(centre_ + Point{static_cast<float>(text.size()) * halfDigit, 0});
}

void UpdateView::showDownloadZipInfo(double bytes, int number, int count) {
  const std::string text = fmt::format("#55262c{}#ff0000 ({}/{})", getZipInfoDescription(bytes), number, count);
  // Stores the new text while comparing the old, so the label is rebuilt only when the wording
  // changes.
  if (std::exchange(packageText_, text) == text) return;
  if (packageInfo_) packageInfo_->removeFromParent();
  packageInfo_ = addChild(Utility::createDiffColorWord(text, font::plain, textSize, anchor::centre));
  packageInfo_->setPosition(centre_ - Point{0, 40});
}

// 1572864 bytes are 1536 kilobytes and read "1.5M"; 51200 bytes read "50.0K". Below a tenth of a
// kilobyte the caption stands alone.
std::string UpdateView::getZipInfoDescription(double bytes) {
  const std::string caption = word("autoUpdateWord.plist", "update_progress");
  const double kilobytes = bytes / kilo;
  if (kilobytes >= kilo) return fmt::format("{} {:.1f}M", caption, kilobytes / kilo);
  return kilobytes >= 0.1 ? fmt::format("{} {:.1f}K", caption, kilobytes) : caption;
}
