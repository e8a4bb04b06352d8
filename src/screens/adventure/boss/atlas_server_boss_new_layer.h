#pragma once

#include "screens/adventure/boss/atlas_server_boss_layer.h"

class ScrollList;

/// The boss room across servers in which a party's owner of the level may fill free places with mercenaries that the
/// server offers for gold, look at them and send them away again.
class AtlasServerBossNewLayer : public AtlasServerBossLayer {
 public:
  bool init() override;

 protected:
  void event_refresh_userlist() override;
  bool isMercenary(int uid) const override;
  void kickMember(const RoomMember& member) override;
  void checkMember(const RoomMember& member) override;

 private:
  void refreshHireButton();
  void handleHireMercenary();
  void showHirePanel(bool shown);
  void event_refresh_mercenary_list();
  void handleHire(const LUser& mercenary);
  void handelCheckMer(int mercenaryId);

  Node* hireButton = nullptr;
  Node* hireLabel = nullptr;
  ScrollList* mercenaryList = nullptr;
  /// The mercenaries on offer show where the parties do.
  bool hirePanelShown = false;
};
