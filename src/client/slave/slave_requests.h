#pragma once

#include <string_view>

/// Slaves and masters.
struct SlaveRequests {
  static void sendSlaveGetInfo();
  static void sendSlaveGetDefeated();
  static void sendSlaveGetFriend();
  static void sendSlaveRescue(int uid, std::string_view name, int masterId);

  // As a master
  static void sendSlaveCatch(int uid);
  static void sendSlaveComfort(int uid);
  static void sendSlaveTorture(int uid);
  static void sendSlaveRelease(int uid);
  static void sendSlaveBuyCage();

  // As a slave
  static void sendSlaveFlatter();
  static void sendSlaveResist();
  static void sendSlaveRansom();
  static void sendSlaveEscape();
};
