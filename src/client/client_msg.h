#pragma once

#include <map>

#include "client/amulet/amulet_requests.h"
#include "client/arch/arch_requests.h"
#include "client/auction/auction_requests.h"
#include "client/door/door_requests.h"
#include "client/forge/evolution_requests.h"
#include "client/items/item_info_requests.h"
#include "client/items/item_ref.h"
#include "client/manor/manor_requests.h"
#include "client/mercenary/hiring_requests.h"
#include "client/player/back_reward_requests.h"
#include "client/tour/team_tour_requests.h"
#include "client/wizard/wizard_requests.h"

/// The newer features' requests. Their state is in `client()`, like that of the older ones.
class ClientMsg : public AmuletRequests,
                  public ArchRequests,
                  public AuctionRequests,
                  public BackRewardRequests,
                  public DoorRequests,
                  public EvolutionRequests,
                  public HiringRequests,
                  public ItemInfoRequests,
                  public ManorRequests,
                  public TeamTourRequests,
                  public WizardRequests {
 public:
  static ClientMsg& shared();

  std::map<int, ItemRef> itemCache;  ///< by item id: the descriptions fetched or made for the item pop-up
  std::map<int, int> itemCounts;     ///< by item id: how many the player holds, as "item.getnum" last said
};

inline ClientMsg& clientMsg() { return ClientMsg::shared(); }
