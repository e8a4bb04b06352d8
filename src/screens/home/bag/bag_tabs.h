#pragma once

/// The three bags that share the bag screen's grid.
enum class BagTab { Items = 0, Amulets = 1, Glyphs = 2 };

/// Where one bag differs from the others. Requests count pages from 1.
struct BagTabRules {
  int (*ownedPages)();
  /// With the next one for sale.
  int (*shownPages)();
  int (*nextPagePrice)();
  void (*fetchPage)(int page);
  void (*sortPage)(int page);
  void (*buyPage)();
};

const BagTabRules& rulesOf(BagTab tab);
