#pragma once

#include <string>
#include <string_view>

#include "client/arena/arena_new.h"
#include "ui/screen/ui_layer.h"

class ScrollLayer;

/// The player's recent fights in the honour arena: who fought whom, how it went and how long ago. Each can be watched
/// again; a message that the other side left can be read and answered; a lost fight can be avenged, free the first
/// time and then for a rising price.
class PreloadList;

class ArenaNewBattleRecordLayer : public UILayer {
 public:
  /// The rows and their marks, which its loader reads before the records come.
  static void preload(PreloadList& list);
  bool init() override;

  /// The sentence of a fight's outcome, its marks filled with the other side's name and the honour.
  static std::string resultText(const ArenaNewBattleRecord& record);
  /// How long ago, in the one largest unit that is not 0; under a minute reads as one.
  static std::string ageText(int seconds);

 private:
  void event_getBattleRecord();
  void createBattleInfo(const ArenaNewBattleRecord& record, int index);
  void handleCheckBattle(int index);
  void handleCheckRevenge(int index);
  void handleMsg(int index);
  void handleRevenge(int index);
  void event_getMsg();
  void createWriteMailLaer(std::string_view name, std::string_view text);

  ScrollLayer* list_ = nullptr;
};
