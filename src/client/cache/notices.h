#pragma once

#include <string>

// The signed-in role's notices, kept on the device so that they are there before the server sends anything new.
// Reading replaces the client model's list.
namespace DataBase {

void saveAllPopupNoticeList();
void readAllPopupNoticeList();
/// The largest id among the saved pop-up notices; 0 when there are none.
int readPopupNoticeListLastId();

/// Also sets the mail model's news.
void saveNotice(std::string text, int time);
void readNotice();

/// The lottery's notice board: the last 20 lines.
void saveAllTurnNotice();
void readAllTurnNotice();

/// The player's own last 10 lottery prizes.
void saveMyAllTurnReward();
void readMyAllTurnReward();

}  // namespace DataBase
