/*
 * Clears one news mark in the model, chosen by member pointer.
 */
#include "client/arena/arena_new.h"

#include "client/client.h"

void markArenaNewsSeen(bool ArenaNewInfo::*mark) { model().arenaNew.*mark = false; }
