/*
 * Turns each wishing-tree action into one command for the server; only collecting a reward carries
 * an argument, the reward's number under `key::type`.
 */
#include "client/tree/tree_requests.h"

#include "client/request.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/common.h"

void TreeRequests::sendTreeInit() { send(cmd::treeInit); }
void TreeRequests::sendTreeGetInfo() { send(cmd::treeGetInfo); }
void TreeRequests::sendTreeWater() { send(cmd::treeWater); }
void TreeRequests::sendTreeWish() { send(cmd::treeWish); }
void TreeRequests::sendTreeRec(int reward) { send(cmd::treeRec, {{key::type, reward}}); }
