#pragma once

#include "core/constants/events/activities.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"

// The events of the bus are in `event`, a header to each group of features. Each is declared with the type of what
// it carries: `Event<int>`, or `Event<>` for nothing.
