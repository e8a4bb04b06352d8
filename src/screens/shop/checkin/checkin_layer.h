#pragma once

#include <array>

#include "ui/screen/content_panel.h"

/// The month's calendar: a check-in a day, missed days made up for diamonds, and five boxes that open at so many
/// check-ins. The events screen shows it as one of its pages.
class PreloadList;

class CheckinLayer : public ContentPanel {
 public:
  static constexpr int days = 30;
  static constexpr int boxSlots = 5;

  /// The calendar's cells and digits and the mark of a collected box, which its loader reads before the month comes.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  /// What changed, and so what is drawn again.
  enum class Change { Info, Signed, MadeUp, BoxCollected };

  void touchSign();
  void touchAgSign();
  void touchBoxIcon(int boxId);
  void touchBoxGet(int boxId);
  void eventRefresh_Sign();
  void eventRefresh_agSign() { eventRefresh_GetInfo(Change::MadeUp); }
  void eventRefresh_recRew() { eventRefresh_GetInfo(Change::BoxCollected); }
  void eventRefresh_GetInfo(Change change);
  void showBoxes(bool bind);
  /// The cell of a day, drawn anew with its picture.
  void repaintCell(int day, std::string_view picture, bool ticked);

  Node* calendar_ = nullptr;
  Point firstCell_;
};
