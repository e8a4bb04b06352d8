#pragma once

#include <vector>

#include "client/model_state.h"

struct SignBox {
  int id = 0;
  int nid = 0;  ///< name id
  int icon = 0;
  int rec = 0;  ///< 1 ahead, 2 ready, 3 collected
  int cnt = 0;  ///< check-ins needed
};

/// The daily check-in.
struct SignInfo : ModelState {
  std::vector<int> signTimes;  ///< the days checked in, as cells of the calendar from 0
  int curTime = 0;             ///< today's cell
  int signCount = 0;
  int agCount = 0;       ///< "agcnt": missed days that can be made up
  int dia = 0;           ///< the price of making one up
  bool canSign = false;  ///< "sign"
  std::vector<SignBox> boxes;
};
