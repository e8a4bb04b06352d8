#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "client/client.h"
#include "client/coast/coast.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "tests/support/game/by_hand.h"
#include "ui/screen/help_button.h"

/// The veteran's league on the coast of the practice server: five teams of three, and three mechas.
class CoastTest : public ByHand {
 protected:
  /// The veteran has been to the coast, and seen its guides.
  CoastTest() {
    for (HelpType guide : {HelpType::DefCoast, HelpType::DefCoastFactory}) {
      DataBase::saveHelpAutoPopup(static_cast<int>(guide), HelpPopup::shown);
    }
  }

  static constexpr std::string_view words = "defCoastWord.plist";

  template <class... Values>
  static std::string coastWord(std::string_view key, const Values&... values) {
    return word(words, key, values...);
  }
  static std::string warning(std::string_view key) { return word("warningWord.plist", key); }

  /// The map, after the summary has come.
  void openMap() {
    open(LayerId::DefCoast);
    settle();
  }
};
