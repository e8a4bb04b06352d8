#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "platform/engine/resource/plist.h"

namespace engine {

/// What a reader of one kind of file makes of it once it is parsed, so that the thread that parses files ahead makes
/// that too: nothing for a file of another kind. It runs on that thread, and must touch nothing but the file.
using PlistDigest = std::function<std::any(std::string_view path, const Plist& contents)>;

/// The one digest that files read ahead from now on are given. Main thread only.
void digestPlistsWith(PlistDigest digest);

/// What the digest made of contents that `cachedPlist` handed out, once: nothing when they were not read ahead, were
/// read before the digest was set, or were taken already. Main thread only.
std::any takeDigest(const Plist& contents);

}  // namespace engine
