/*
 * Names a record by the signed-in role's id and a suffix, such as "12_mail", and opens it in one
 * of three ways. The id is looked up at each call, so the session must hold it beforehand.
 */
#include "client/cache/stored_list.h"

#include "client/client.h"
#include "client/session/session.h"

namespace {

std::string roleRecordName(std::string_view suffix) { return fmt::format("{}{}", client().session.iCurUid, suffix); }

}  // namespace

Record openRoleRecord(std::string_view suffix) { return Record(roleRecordName(suffix)); }

Record readRoleRecord(std::string_view suffix) { return Record::forReading(roleRecordName(suffix)); }

Record replaceRoleRecord(std::string_view suffix) { return Record::forReplacing(roleRecordName(suffix)); }
