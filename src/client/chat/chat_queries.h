#pragma once

namespace Utility {

/// The number of the oldest public line that is held; 0 without any.
int getFirstLocalChatId();

}  // namespace Utility
