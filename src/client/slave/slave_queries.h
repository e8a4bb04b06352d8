#pragma once

enum class SlaveStatus { Free = 0, Slave = 1, Master = 2 };

namespace Utility {

/// Whoever has a master is a slave, even with slaves of their own.
SlaveStatus getMyStatusInSlave();

}  // namespace Utility
