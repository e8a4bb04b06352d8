/*
 * Declares the parser that brings the model's skill state up to date.
 */
#pragma once

#include "net/reply.h"

namespace NetPort {

void updateSkillInfo(const Reply& info);

}  // namespace NetPort
