/*
 * Repeats the fight for the chosen stage, one request at a time. doWipe() turns the chosen option
 * into fightsLeft_ and sends the first request; each event::wipeContinue then leads, after a short
 * pause, to handleContinueWipe(), which counts down and sends the next while fights and energy
 * last. The gains gather in the client state and are redrawn from there on
 * event::refreshAtlasWipe. The start button is off during a run and comes back when it ends or
 * fails.
 */
#include "screens/adventure/atlas/atlas_wipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "client/atlas/atlas.h"
#include "client/atlas/atlas_requests.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "screens/adventure/atlas/wipe_report.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/rewards.h"

namespace {

/// The fights of each option.
constexpr int whileEnergyLasts = 0;
// The order is that of the layout's rows 1 to 3. Row 4 is the auto-sell box, so a further option
// would collide with it.
constexpr std::array fightCounts{whileEnergyLasts, 4, 20};

constexpr Color chosenColor{186, 74, 2};
constexpr float pauseBetweenFights = 0.1f;

int fightsOf(int option) {
  if (fightCounts[option] != whileEnergyLasts) return fightCounts[option];
  // With 47 energy and a cost of 5 this gives 9 fights; with 3 energy the 0 is raised to 1. The
  // inner bound keeps a cost of 0 from dividing by zero.
  return std::max(Utility::getCurEnergy() / std::max(g_atlas_iEnergyLevel, 1), 1);
}

// A chapter missing from the table counts as having 0 stages, so no level of it passes.
bool isOnMap(MapStage stage) { return stage.level >= 0 && stage.level < valueAt(iLevelCount, stage.chapter, 0); }

}  // namespace

bool AtlasWipe::init() {
  atlasLayer_ = dynamic_cast<AtlasLayer*>(father());
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AtlasWipe))) return false;
  clearWipeResults();

  resultList_ = addListOver(node("layer_info"));
  bindOptions();
  autoSell_.bindBox(*this, "bg_choose4", "btn_choose4", Choice::tickBox(), [this](bool sells) { showAutoSell(sells); });
  onTap("btn_close", &AtlasWipe::doClose);
  onTap("btn_wipe", &AtlasWipe::doWipe);

  listen(event::refreshAtlasWipe, &AtlasWipe::event_refreshinfo);
  listen(event::wipeContinue, [this] { after("next_fight", pauseBetweenFights, [this] { handleContinueWipe(); }); });
  // After a failure no further fight is scheduled here, so the button has to be freed at this
  // point.
  listen(event::fail, [this] { setEnabled("btn_wipe", true); });
  Utility::checkTeach(*this);
  return true;
}

void AtlasWipe::bindOptions() {
  const int count = static_cast<int>(fightCounts.size());
  // A row is chosen by a tap anywhere on it; its dot follows.
  options_.bind(*this, Choice::numbered("bg_choose", 1, count), Choice::filled(chosenColor),
                [this](int option) { dots_.choose(option); });
  dots_.bind(*this, Choice::numbered("btn_choose", 1, count), Choice::dot());
  for (int option = 0; option < count; ++option) {
    // The energy option has no fixed number to fill in and keeps the layout's text; 4 and 20 go
    // into lab_choose2 and lab_choose3.
    if (fightCounts[option] == whileEnergyLasts) continue;
    setText(fmt::format("lab_choose{}", option + 1), word("atlasWord.plist", "wipe2", fightCounts[option]));
  }
  // The first option starts chosen: Start fights at once.
  options_.choose(0);
  dots_.choose(0);
}

void AtlasWipe::showAutoSell(bool sells) {
  const Choice::Look row = Choice::filled(chosenColor);
  (sells ? row.pressed : row.released)(node("bg_choose4"));
}

void AtlasWipe::doWipe() {
  const std::optional<int> chosen = options_.chosen();
  if (!chosen || !isOnMap(chosenStage())) return;
  fightsLeft_ = fightsOf(*chosen);
  // Emptied and redrawn before the first answer, so the gains of an earlier run don't mix with the
  // new ones.
  clearWipeResults();
  event_refreshinfo();
  Middle::setFlurryEvent("atlas_autofight", "stage", chosenStage().number(), "wipecount", fightsLeft_, "autosell",
                         autoSell_.ticked());
  // Switched off only if a request went out; otherwise no event would follow to switch it on
  // again.
  if (fightOnce()) setEnabled("btn_wipe", false);
}

void AtlasWipe::handleContinueWipe() {
  // Counts the fight just finished. With 4 chosen, the first three calls leave 3, 2 and 1 and send
  // another; the fourth leaves 0 and stops without asking for energy.
  const bool goesOn = --fightsLeft_ > 0 && fightOnce();
  if (!goesOn) setEnabled("btn_wipe", true);
}

bool AtlasWipe::fightOnce() {
  if (!Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) return false;
  // The box is read anew for each fight, so a tick changed during a run counts from the next
  // request on.
  AtlasRequests::sendAtlasRepeatFight(chosenStage().number(), autoSell_.ticked());
  return true;
}

void AtlasWipe::event_refreshinfo() {
  if (resultList_) showWipeReport(*resultList_, client().atlas.atlasWipeResults);
}

void AtlasWipe::doClose() {
  // The stage is still the chosen one, so the stage map comes back with its strip resting there.
  if (atlasLayer_) atlasLayer_->openOverMap(LayerId::AtlasLevel);
  handleClose();
  Utility::showLevelUp(nullptr);
}
