#pragma once

#include <memory>

#include "platform/engine/audio/audio.h"

namespace sandbox {

/// The desktop's sound output; a silent one when there is no device.
std::unique_ptr<engine::AudioOutput> openSpeaker();

}  // namespace sandbox
