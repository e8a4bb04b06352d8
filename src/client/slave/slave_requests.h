#pragma once

#include <string_view>

/// Slaves and masters.
namespace SlaveRequests {
void sendSlaveGetInfo();
void sendSlaveGetDefeated();
void sendSlaveGetFriend();
void sendSlaveRescue(int uid, std::string_view name, int masterId);

// As a master
void sendSlaveCatch(int uid);
void sendSlaveComfort(int uid);
void sendSlaveTorture(int uid);
void sendSlaveRelease(int uid);
void sendSlaveBuyCage();

// As a slave
void sendSlaveFlatter();
void sendSlaveResist();
void sendSlaveRansom();
void sendSlaveEscape();
}  // namespace SlaveRequests
