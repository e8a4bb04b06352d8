#pragma once

#include "client/coast/mecha.h"
#include "net/reply.h"

namespace NetPort {

DefCoastMechaMain getLeagueMechaFromObj(const Reply& mecha);
DefCoastShopMecha getShopMechaFromObj(const Reply& mecha);
/// All but the terms of a reveal, which stand beside the object.
DefCoastMechaInfo getMechaInfoFromObj(const Reply& mecha);

/// A training sends only what it has changed.
void updateTrainedMecha(const Reply& mecha, DefCoastMechaInfo& info);
/// An upgrade sends the fighting values and the one part.
void updateUpgradedMecha(const Reply& mecha, DefCoastMechaInfo& info);

}  // namespace NetPort
