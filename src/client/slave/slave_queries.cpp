#include "client/slave/slave_queries.h"

#include "client/client.h"
#include "client/slave/slave.h"

SlaveStatus Utility::getMyStatusInSlave() {
  const SlaveState& state = model().slave;
  // The master is tested before the slaves, and ids below 1 count as no master.
  if (state.masterInfo.id >= 1) return SlaveStatus::Slave;
  return state.slaves.empty() ? SlaveStatus::Free : SlaveStatus::Master;
}
