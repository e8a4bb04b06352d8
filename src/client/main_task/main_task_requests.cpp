/*
 * Passes the caller's command on unchanged and without parameters.
 */
#include "client/main_task/main_task_requests.h"

#include "client/request.h"

void MainTaskRequests::sendMainTask(std::string_view command) { send(command); }
