/*
 * Offers one kind of food for the pet on a single plot, and sends the requests to feed it, to draw
 * another food or to call the best one. The kind comes from the client's farm state, so a new draw
 * shows once the refresh event has run. The energies depend on the plot's level and are filled in
 * once, at init.
 */
#include "screens/growth/pet/pet_food_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/positions.h"
#include "client/client.h"
#include "client/pet/farm.h"
#include "client/pet/pet_requests.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/vip.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/pet.h"
#include "core/constants/events/growth.h"
#include "ui/router/route_table.h"

namespace {

constexpr int bestFood = 4;
constexpr int refreshCard = 10035, callCard = 10036;

const TuneCounts& cards() { return client().player.tuneCounts; }

constexpr std::string_view chosenFood = "xiulian/x-8.png", otherFood = "xiulian/x-9.png";

}  // namespace

void PetFoodLayer::preload(PreloadList& list) { list.addImages({std::string(chosenFood), std::string(otherFood)}); }

bool PetFoodLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::PetFood))) return false;
  onTap("btn_close", &PetFoodLayer::handleClose);
  onTap("btn_feed", &PetFoodLayer::handleFeed, "pet_feed.wav");
  onTap("btn_refresh", &PetFoodLayer::handelRefreshFood);
  onTap("btn_call", &PetFoodLayer::handleCall);
  // The server draws the food.
  foods_.bind(*this, Choice::numbered("food_bg", 0, foodKinds), Choice::pictures(chosenFood, otherFood));
  refreshCallButton();
  listen(event::refreshFoodCall, &PetFoodLayer::event_refresh);
  event_refresh();
  showEnergies();
  Utility::checkTeach(*this);
  return true;
}

void PetFoodLayer::refreshCallButton() {
  // Either a sufficient VIP level or a card for the call makes the button visible.
  setVisible("btn_call", Utility::getVipLevel() >= g_pet_iVipLevelCall || cards().pet2 >= 1);
}

void PetFoodLayer::event_refresh() {
  curFood_ = client().farm.food;
  refreshCallButton();
  foods_.choose(curFood_);
  for (int kind = 0; kind < foodKinds; ++kind) {
    setVisible(fmt::format("eng_bg{}", kind), kind == curFood_);
  }
  // This has to follow refreshCallButton, which may have just shown the button; with the best food
  // on offer there is nothing left to call.
  if (curFood_ == bestFood) setVisible("btn_call", false);
}

/// Filled once: a plot that the farm does not have shows nothing.
void PetFoodLayer::showEnergies() {
  const FarmLand* land = findAt(client().farm.lands, plot_.plot);
  if (!land) return;
  // Levels count from 1 and the table from 0, so level 1 reads entry 0.
  const int energy = valueAt(g_pet_vLand, safeSubtract(land->lv, 1));
  for (int kind = 0; kind < foodKinds; ++kind) {
    setText(fmt::format("lab_eng{}", kind),
            fmt::format("+{}", safeAdd(energy, safeMultiply(energy, valueAt(g_pet_vFood, kind)) / 100)));
  }
}

void PetFoodLayer::handleFeed() {
  // The plot is looked up again at the tap. If the farm does not have it, nothing is sent, but the
  // layer closes all the same.
  if (findAt(client().farm.lands, plot_.plot)) PetRequests::sendPetFeed(position::pet(plot_.set), plot_.plot);
  handleClose();
}

void PetFoodLayer::handelRefreshFood() {
  if (curFood_ >= bestFood) return;
  const Callback send{*this, &PetFoodLayer::sendRefreshFood};
  // A card is offered before diamonds, so the price is worked out only for a player without one.
  if (cards().pet1 >= 1) return Utility::showConfirmCallFunUseCard(refreshCard, send);
  // The price grows with the number of refreshes and stops at the maximum. With a base of 10, a
  // step of 5 and a maximum of 30, the third refresh counted gives 25 and the fifth gives 30.
  const int price =
      std::min(g_pet_iPriceMax, safeAdd(g_pet_iPriceRefresh, safeMultiply(g_pet_iPriceAdd, client().farm.refresh)));
  Utility::confirmPrice("pet_4", send, price);
}

void PetFoodLayer::sendRefreshFood() { PetRequests::sendPetRefreshFood(); }

void PetFoodLayer::handleCall() {
  const auto send = [] { PetRequests::sendPetCallFood(); };
  if (cards().pet2 >= 1) return Utility::showConfirmCallFunUseCard(callCard, {*this, send});
  Utility::confirmPrice({"pet_3", "btn_im_yes"}, {*this, send}, g_pet_iPriceCall);
}
