#pragma once

#include "core/engine_names.h"

// The details of the player's own items, with buttons that wear, take off, sell, drop, use and show them. An empty
// position opens nothing, and a button does nothing once its item has left the position.

struct BagItemContext {
  /// The set that the item is compared with, and put on in.
  int set = 0;
  /// The page, from 1, that the server is to send again after the item is used; 0 for the whole bag.
  int requestPage = 0;
};

void showBagItemDetails(Node& screen, int position, BagItemContext context = {});
void showWornItemDetails(Node& screen, int position);
/// Without buttons.
void showPlainItemDetails(Node& screen, int position);
