/*
 * Sends the hiring commands for three separate groups: system mercenaries, those of a cross-server
 * room, and the team. The groups look alike but name their parameters differently, so a call
 * cannot be moved from one to another by changing the command alone. No function here updates the
 * line-up in the model.
 */
#include "client/mercenary/hiring_requests.h"

#include "client/request.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"

void HiringRequests::sendBuddyChange() { send(cmd::budChange); }
void HiringRequests::sendBuddySysInfo(bool init) { send(cmd::budSysInfo, {{key::init, init}}); }
// Both slots go out in a single command, so the swap is one request rather than a fire and a hire.
void HiringRequests::sendBuddySysExchange(int slot1, int slot2) {
  send(cmd::budSysExchange, {{key::pos1, slot1}, {key::pos2, slot2}});
}
void HiringRequests::sendBuddySysHire(int id, int slot) { send(cmd::budSysHire, {{key::id, id}, {key::pos, slot}}); }
// Names the slot and not the mercenary, unlike the cross-server room, which dismisses by id.
void HiringRequests::sendBuddySysFire(int slot) { send(cmd::budSysFire, {{key::pos, slot}}); }
// The id goes under key::mid here, whereas hiring a system mercenary sends it under key::id.
void HiringRequests::sendBuddyMerInfo(int id, int level) { send(cmd::budMerInfo, {{key::mid, id}, {key::lv, level}}); }

void HiringRequests::sendServerRoomMerInfo(bool init) { send(cmd::srMerInfo, {{key::init, init}}); }
// Takes no slot, in contrast to the hires for the other two groups.
void HiringRequests::sendServerRoomHire(int id) { send(cmd::srHire, {{key::mid, id}}); }
void HiringRequests::sendServerRoomFire(int id) { send(cmd::srFire, {{key::mid, id}}); }

void HiringRequests::sendTeamChange() { send(cmd::teamChange); }
void HiringRequests::sendTeamSysInfo() { send(cmd::teamSysInfo); }
void HiringRequests::sendTeamSysExchange(int slot1, int slot2) {
  send(cmd::teamSysExchange, {{key::pos1, slot1}, {key::pos2, slot2}});
}
void HiringRequests::sendTeamSysHire(int id, int slot) { send(cmd::teamSysHire, {{key::id, id}, {key::pos, slot}}); }
void HiringRequests::sendTeamSysFire(int slot) { send(cmd::teamSysFire, {{key::pos, slot}}); }
void HiringRequests::sendTeamUserInfo() { send(cmd::teamUserInfo); }
// Places belong to the player's own sets in the line-up; sendTeamSysExchange swaps the hired
// mercenaries with the same two keys but another command.
void HiringRequests::sendTeamUserExchange(int place1, int place2) {
  send(cmd::teamUserExchange, {{key::pos1, place1}, {key::pos2, place2}});
}
void HiringRequests::sendTeamSkillInfo() { send(cmd::teamSkillInfo); }
// The slot goes out as a single number, although the model's skills are described as three rows of
// six.
void HiringRequests::sendTeamEquipSkill(int skillId, int slot) {
  send(cmd::teamEquipSkill, {{key::id, skillId}, {key::pos, slot}});
}
void HiringRequests::sendTeamUnequipSkill(int slot) { send(cmd::teamUnequipSkill, {{key::pos, slot}}); }
void HiringRequests::sendTeamBuddyFight(int uid) { send(cmd::teamBuddyFight, {{key::uid, uid}}); }
