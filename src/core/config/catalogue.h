#pragma once

#include <array>
#include <vector>

// What this build sells and converts. The built-in lists hold until a data file overrides them.

/// The number that the servers and the data files know this build's platform by.
inline constexpr int platformNumber = 9;

/// One way of buying diamonds.
struct Product {
  float price = 0;
  float diamonds = 0;
};
using ProductTable = std::array<Product, 8>;

inline constexpr ProductTable builtInProducts{
    {{0.99F, 60}, {4.99F, 300}, {9.99F, 600}, {19.99F, 1200}, {49.99F, 3050}, {99.99F, 6200}, {10, 105}, {20, 215}}};

/// By product index.
inline ProductTable s_fPrice = builtInProducts;

/// The coats of conversion types 0 to 3, and the pets (type 4). The coats of the fourth list can evolve.
extern std::vector<int> g_coatid_1, g_coatid_2, g_coatid_3, g_coatid_4, g_petid;

namespace DataBase {

/// These go back to the built-in ids.
void initCoatId();
void initPetId();

void readCoatPetId();
void readPrice();

}  // namespace DataBase
