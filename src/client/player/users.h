#pragma once

#include <string>

/// A player or a mercenary as lists show them. Each list fills only what its reply carries.
struct LUser {
  int id = 0;
  int icon = 0;  ///< the coat's look
  std::string name;
  bool isMe = false;
  int score = 0;  ///< reputation, in the ranking
  int rank = 0;
  int level = 0;
};

/// A member of a boss room, or an opponent in the old arena.
struct UserBase {
  int id = 0;
  std::string name;
  int level = 0;
  int icon = 0;
};

/// Somebody who asks to become a friend or to join the league.
struct Invitation {
  int uid = 0;
  std::string name;
  int icon = 0;
  int level = 0;
  std::string time;  ///< month and day of a friend request, as shown
};
