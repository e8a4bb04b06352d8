#pragma once

#include <string>

#include "client/auction/auction.h"
#include "ui/screen/ui_layer.h"

// What the auction's rows and its bid pop-up show alike.

/// The currency's picture in the middle of the holder, made smaller to fit its width if need be.
void showCurrency(Node* holder, int currency);
/// The item's picture on `button`, which shows a box's contents when tapped and is greyed for anything else.
void showOfferIcon(UILayer& screen, std::string_view button, const ActivityItem& item);
/// "Name x2".
std::string offerName(const ActivityItem& item);
