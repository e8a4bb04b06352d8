/*
 * Keeps a framed list hidden near a button and slides it out and back. `open` fills the list and
 * `close` leaves its lines in place; both set `open_` first and then hand the target to `slideTo`.
 * The end of the slide reads `open_` to decide whether the panel stays visible.
 */
#include "widgets/browse_panel.h"

#include <utility>

#include "core/node_builders.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "ui/list/list_over.h"
#include "ui/prompt/frames.h"
#include "ui/screen/ui_layer.h"

namespace {

/// The filling of a framed panel, within its border.
constexpr int panelFillTag = 2233;
constexpr float slideSeconds = 0.2f;

}  // namespace

BrowsePanel::BrowsePanel(UILayer& screen, Node& button, Options options)
    : screen_(screen), button_(button), options_(options) {
  Owned<Layer> panel = Utility::createBg(options_.size, false);
  panel->setPosition(button_.position() + Point{options_.offset, -options_.size.height});
  panel->setVisible(false);
  Node* fill = panel->childByTag(panelFillTag);
  // A frame without a filling child still gets its list, laid over the whole panel.
  list_ = addListOver(fill ? fill : panel.get());
  panel_ = button_.parent()->addChild(std::move(panel), button_.z() + 1);
}

void BrowsePanel::open(const std::vector<std::string>& lines) {
  if (open_) return;
  open_ = true;
  list_->removeAllSubNode(true);
  for (const std::string& line : lines) {
    list_->addSubNode(Utility::createWord(line, {list_->width(), 0}, engine::TextAlign::left, "Helvetica",
                                          options_.fontSize, options_.color));
  }
  panel_->setVisible(true);
  // With the button at x 300 and an offset of 100, the panel rests at 200 when out and at 400 when
  // closed.
  slideTo(button_.x() - options_.offset);
}

void BrowsePanel::close() {
  if (!open_) return;
  open_ = false;
  slideTo(button_.x() + options_.offset);
}

void BrowsePanel::slideTo(float x) {
  screen_.setEnabled(&button_, false);
  // Drops a slide still under way along with its final call, so only the newest slide frees the
  // button and sets the visibility.
  panel_->stopAllActions();
  panel_->runAction(act::sequence(act::moveTo(slideSeconds, {x, panel_->y()}), act::call([this] {
                                    screen_.setEnabled(&button_, true);
                                    panel_->setVisible(open_);
                                  })));
}
