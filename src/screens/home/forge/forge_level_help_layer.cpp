/*
 * Shows a fixed introduction to synthesis in one list, and in a second list the text of whichever
 * topic tab is chosen. Both go through the same helper, which swaps a list's whole content for one
 * label.
 */
#include "screens/home/forge/forge_level_help_layer.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "client/tutorial/tutorial_openers.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "screens/home/forge/forge_looks.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

constexpr Color introColor{255, 207, 131}, topicColor{50, 0, 0};

// The gems' answer is made of two entries joined by a line break. A value outside the enum falls
// through the switch and gives an empty text.
std::string helpText(SynthesisTopic topic) {
  const auto help = [](std::string_view key) { return word("helperWord.plist", key); };
  switch (topic) {
    case SynthesisTopic::Coats: return help("faq5_content_a5");
    case SynthesisTopic::Pets: return help("faq6_content_a7");
    case SynthesisTopic::Gems: return help("faq12_content_a1") + "\n" + help("faq12_content_a2");
  }
  return {};
}

// The label takes its width from the list, so the list must have its size by now. The old content
// goes first, which keeps one paragraph in the list however often the tabs are tapped.
void showParagraph(ScrollList& list, std::string_view text, Color color) {
  auto label =
      Utility::createWord(text, {list.width(), 0}, engine::TextAlign::left, font::plain, piece::textSize, color);
  label->setAnchor(anchor::topLeft);
  list.removeAllSubNode(true);
  list.addSubNode(std::move(label));
}

}  // namespace

bool ForgeLevelHelpLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ForgeLevelHelp))) return false;
  onTap("btn_close", &ForgeLevelHelpLayer::handleClose);
  // Has to be set before the first `handleTag`, which dereferences it.
  topicList_ = addListOver(node("content_bg"));
  showParagraph(*addListOver(node("content_bg2")), forgeWord("froge_syn_intro"), introColor);

  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (const auto topic : {SynthesisTopic::Coats, SynthesisTopic::Pets, SynthesisTopic::Gems}) {
    // The enum's number is part of the node's name: `Gems` is 2 and gives "btn_tag2".
    const std::string tab = fmt::format("btn_tag{}", static_cast<int>(topic));
    addTab(tab, look, [this, topic] { handleTag(topic); });
    if (topic == firstTopic_) selectedInTouchGroup(tab);
  }
  // The loop only marks the opening tab, and its text is filled in here.
  handleTag(firstTopic_);
  Utility::checkTeach(*this);
  return true;
}

void ForgeLevelHelpLayer::handleTag(SynthesisTopic topic) { showParagraph(*topicList_, helpText(topic), topicColor); }
