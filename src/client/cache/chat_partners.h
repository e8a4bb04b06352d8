#pragma once

#include <string>
#include <vector>

struct PrivateChat;

/// Somebody with whom the player has talked in private.
struct PriObject {
  int id = -1;
  std::string name;
};

// The last five partners on this device, whatever the role.
namespace DataBase {

/// Notes the other side of the line. One who is listed already keeps their place.
void savePriObject(const PrivateChat& line);
/// Oldest first.
std::vector<PriObject> readAllPriObject();

}  // namespace DataBase
