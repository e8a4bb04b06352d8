/*
 * Sends a transformation command, with an empty parameter object when the id is negative; 0 still
 * counts as an id.
 */
#include "client/henshin/henshin_requests.h"

#include "client/request.h"
#include "core/constants/keys/common.h"

void HenshinRequests::sendHenshin(std::string_view command, int id) {
  send(command, id >= 0 ? sfs::Object{{key::id, id}} : sfs::Object{});
}
