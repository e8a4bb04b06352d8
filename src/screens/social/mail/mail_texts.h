#pragma once

#include <string>

#include "client/mail/mail.h"

// How the mailbox words each mail.

/// A system mail of type 2004 asks the player for a gift of diamonds; its text begins with the asker's name.
inline constexpr int giftWishMail = 2004;

std::string mailTitle(const SystemMessage& mail);
std::string mailText(const SystemMessage& mail);
/// The asker of a gift wish, whose name its text begins with.
std::string giftWisher(const SystemMessage& mail);
