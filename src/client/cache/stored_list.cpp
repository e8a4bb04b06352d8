#include "client/cache/stored_list.h"

#include "core/state/app_flags.h"

Record openRoleRecord(std::string_view suffix) { return Record(fmt::format("{}{}", g_iCurUid, suffix)); }
