#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

using LogListener = std::function<void(std::string_view line)>;

/// Writes one line to the platform log. Safe on any thread. Standard error gets it from a thread of its own a few
/// milliseconds later, and at the latest as the process exits.
void writeLog(std::string_view line);

/// Writes the lines that standard error is still to get, before the caller writes there itself.
void flushLog();

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
  writeLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs that the resources lack something which the code needs: `reportMissing("picture", path)`. The caller then
/// carries on without it. A probe for something optional does not report.
void reportMissing(std::string_view kind, std::string_view name);

/// Sends the log somewhere else than standard error, or back there when empty. Answers the previous listener.
LogListener setLogListener(LogListener listener);

/// Hears every `reportMissing`; the tests fail on them. Answers the previous listener.
LogListener setMissListener(LogListener listener);

}  // namespace engine
