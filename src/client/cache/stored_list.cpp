#include "client/cache/stored_list.h"

#include "client/client.h"
#include "client/session/session.h"

Record openRoleRecord(std::string_view suffix) { return Record(fmt::format("{}{}", client().session.iCurUid, suffix)); }
