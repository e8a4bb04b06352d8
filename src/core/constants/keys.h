#pragma once

// The keys of requests and replies are in `key`. Those of one group of features have a header of their own; the rest
// are common. A key that is a word of C++ has a name close to it: "auto" is `key::automatic`.

#include "core/constants/keys/activities.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/constants/keys/growth.h"
#include "core/constants/keys/inventory.h"
#include "core/constants/keys/session.h"
#include "core/constants/keys/social.h"
