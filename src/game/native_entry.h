#pragma once

#include <filesystem>

#include "platform/engine/base/geometry.h"

/// The way into the game, for the Java side and the desktop host alike. Whoever comes in here owns the GL context and
/// the loop, and calls everything on the one thread that runs the game.
namespace NativeEntry {

/// Before `init`. Also reads the launch settings that come with the resources.
void setFolders(std::filesystem::path resources, std::filesystem::path writable);

/// Launches the game in a window of so many pixels. Once it runs, this does nothing.
void init(engine::Size window);

/// These do nothing before the launch.
void enterBackground();
void enterForeground();

}  // namespace NativeEntry
