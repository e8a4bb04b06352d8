#pragma once

/// One line of a box's contents, or of what an opened box gave.
struct BoxItem {
  int id = 0;
  int num = 0;
  int icon = 0;
  int nid = 0;  ///< name id
};

/// A reward of an activity, the wishing tree, a level, an auction or the totem. Id 0 is no reward.
struct ActivityItem {
  int id = 0;
  int icon = 0;
  int nid = 0;  ///< name id
  int qty = 0;
  int bagqty = 0;  ///< how many the player already holds
  int lv = 0;
  int attr = 0;
  bool received = false;

  void initItme() { *this = {}; }
};

/// An offer of the tomb's shop or of the door's.
struct ArchShopData {
  int id = 0;
  int num = 0;
  int price = 0;
  int lv = 0;
  int nid = 0;  ///< name id
  int icon = 0;
};
