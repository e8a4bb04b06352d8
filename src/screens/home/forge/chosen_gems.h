#pragma once

#include <array>
#include <optional>

struct EmhItem;

/// A gem that waits in an open slot to be embedded.
struct ChosenGem {
  /// 0 for none.
  int id = 0;
  int level = 0;
  /// Of one that was dragged there. Any will do for one that was chosen by colour and level.
  std::optional<int> position = {};
};

/// The gems chosen for a piece's three slot records. One gem of the bag never waits in two slots.
class ChosenGems {
 public:
  using Records = std::array<ChosenGem, 3>;

  const Records& records() const { return records_; }

  void setChooseGem(int record, int id, int level) { records_[record] = {id, level}; }
  /// Chooses that very gem. Another slot gives its choice up if no gem is left for it.
  void place(int record, const EmhItem& gem);
  void clear(int record) { records_[record] = {}; }

  /// Where the gem to embed lies; nothing when the bag no longer has it.
  std::optional<int> positionFor(int record) const;

 private:
  Records records_;
};
