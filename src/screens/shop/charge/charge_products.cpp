/*
 * Decides from the sales channel which kind of top-up is shown and how the shared product table
 * differs there. Each group of channels has one row in a constant table; a channel without a row
 * keeps the products as they are and has no text-message layout. Adjusting writes straight into
 * s_fPrice, where a price of 0 marks a product as not offered.
 */
#include "screens/shop/charge/charge_products.h"

#include <array>
#include <charconv>
#include <vector>

#include "core/bridge/middle.h"
#include "core/config/catalogue.h"
#include "core/text.h"

namespace {

constexpr int anyAmountChannels[] = {800039, 800000};
constexpr int molPointsChannel = 800036;

/// How one group of channels changes the product table.
struct ChannelProducts {
  std::vector<int> channels;
  bool sms = false;
  /// Products that are not offered.
  std::vector<int> withdrawn = {};
  /// Prices, then diamonds, from the first product on.
  std::vector<float> prices = {};
  std::vector<float> diamonds = {};
};

const std::vector<ChannelProducts>& channelTable() {
  // Static, so the row pointers that rowOf hands out stay valid.
  static const std::vector<ChannelProducts> table{
      {.channels = {12}, .sms = true},
      {.channels = {120, 266, 13}, .sms = true, .withdrawn = {0, 2, 3, 4, 5}},
      {.channels = {32, 777, 56, 778}, .sms = true, .withdrawn = {0}},
      {.channels = {oneMobileChannel}, .prices = {99, 299, 999, 1999, 4999, 9999}},
      {.channels = {noPriceChannel}, .diamonds = {20, 50, 100, 200, 500, 1200}},
  };
  return table;
}

const ChannelProducts* rowOf(int channel) {
  for (const ChannelProducts& row : channelTable())
    for (const int listed : row.channels)
      if (listed == channel) return &row;
  return nullptr;
}

}  // namespace

int salesChannel() { return Utility::toInt(Middle::getChannel()); }

// A channel listed nowhere gets the list of products.
TopUpKind topUpKindOf(int channel) {
  for (const int listed : anyAmountChannels)
    if (listed == channel) return TopUpKind::AnyAmount;
  return channel == molPointsChannel ? TopUpKind::MolPoints : TopUpKind::Products;
}

bool hasSmsLayout(int channel) {
  const ChannelProducts* row = rowOf(channel);
  return row && row->sms;
}

// Sets fixed values, so repeating it for the same channel changes nothing further. Products beyond
// the end of a row's list keep their values.
void adjustProducts(int channel) {
  const ChannelProducts* row = rowOf(channel);
  if (!row) return;
  for (const int index : row->withdrawn) s_fPrice.at(index).price = 0;
  for (std::size_t index = 0; index < row->prices.size(); ++index) s_fPrice.at(index).price = row->prices[index];
  for (std::size_t index = 0; index < row->diamonds.size(); ++index) s_fPrice.at(index).diamonds = row->diamonds[index];
}

std::string fractionDigits(float price) {
  // The float's own shortest text: through a double, 0.99 would be 0.9900000095...
  std::array<char, 32> text{};
  // The fixed format rules out an exponent: 100000 is written in full, not as "1e+05".
  const auto written = std::to_chars(text.data(), text.data() + text.size(), price, std::chars_format::fixed);
  const std::string_view shown(text.data(), written.ptr);
  const auto point = shown.find('.');
  return point == std::string_view::npos ? "0" : std::string(shown.substr(point + 1));
}
