#pragma once

#include <string>

// What the top-up screens offer on each sales channel.

/// The device's sales channel.
int salesChannel();

enum class TopUpKind {
  /// A list of products, with tabs for friends where the layout has them.
  Products,
  /// One button; the store chooses the amount.
  AnyAmount,
  /// The MOL Points e-wallet and card.
  MolPoints,
};
TopUpKind topUpKindOf(int channel);

/// The channels that sell by text message show their products in a list that closes up over those not offered.
bool hasSmsLayout(int channel);
/// Adjusts the product table for the channel, in place: later screens read the prices that this leaves.
void adjustProducts(int channel);

inline constexpr int oneMobileChannel = 800038, noPriceChannel = 800040, noWebTopUpChannel = 800032,
                     webTopUpChannel = 600004;

/// The digits after the point of a price as its shortest text writes them, so that 1.05 gives "05"; "0" for a whole
/// price.
std::string fractionDigits(float price);
