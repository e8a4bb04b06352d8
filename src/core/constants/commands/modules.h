/*
 * Names the modules by which a command can be sorted before its action is looked at. To use them,
 * cut the command at its point and compare the whole first part: "pet1.evolve" gives "pet1", which
 * equals pet1 and not pet. Nothing here ties this list to the command texts at compile time, so a
 * new module has to be added by hand and spelt exactly as in its commands.
 */
#pragma once

#include <string_view>

// The game server's commands are in `cmd`, a header to each group of features under commands/, included where
// they are used.

/// A command's module is the whole text before its point.
namespace cmdModule {

inline constexpr std::string_view test = "test";
inline constexpr std::string_view rec = "rec";
inline constexpr std::string_view sys = "sys";
inline constexpr std::string_view iap = "iap";
inline constexpr std::string_view room = "room";
inline constexpr std::string_view tra = "tra";
inline constexpr std::string_view sla = "sla";
inline constexpr std::string_view bud = "bud";
inline constexpr std::string_view team = "team";
inline constexpr std::string_view lea = "lea";
inline constexpr std::string_view equ = "equ";
inline constexpr std::string_view item = "item";
inline constexpr std::string_view skill = "skill";
inline constexpr std::string_view acc = "acc";
inline constexpr std::string_view bat = "bat";
// The C library has a function exp in the global namespace. After using namespace cmdModule, a
// bare exp would be ambiguous wherever that function is declared, so write cmdModule::exp.
inline constexpr std::string_view exp = "exp";
inline constexpr std::string_view risk = "risk";
inline constexpr std::string_view lot = "lot";
inline constexpr std::string_view arena = "arena";
inline constexpr std::string_view arena1 = "arena1";
inline constexpr std::string_view pet = "pet";
inline constexpr std::string_view pet1 = "pet1";
inline constexpr std::string_view atlas = "atlas";
inline constexpr std::string_view tower = "tower";
inline constexpr std::string_view tour = "tour";
// "team" is a prefix of this text and "tour" its ending, and both are modules themselves, so a
// partial match could choose any of the three.
inline constexpr std::string_view teamTour = "teamtour";
inline constexpr std::string_view serTeamTour = "serteamtour";
inline constexpr std::string_view sr = "sr";
inline constexpr std::string_view card = "card";
inline constexpr std::string_view que = "que";
inline constexpr std::string_view chalTour = "chaltour";
inline constexpr std::string_view sig = "sig";
inline constexpr std::string_view turn = "turn";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view act = "act";
inline constexpr std::string_view mCard = "mcard";
inline constexpr std::string_view task = "task";
inline constexpr std::string_view phan = "phan";
inline constexpr std::string_view tree = "tree";
inline constexpr std::string_view coast = "coast";
// The capital is only in the name. The value is all lower case and == heeds case, so "dayTask"
// wouldn't match.
inline constexpr std::string_view dayTask = "daytask";
inline constexpr std::string_view amu = "amu";
inline constexpr std::string_view arch = "arch";
inline constexpr std::string_view auc = "auc";
inline constexpr std::string_view manor = "manor";
inline constexpr std::string_view door = "door";
inline constexpr std::string_view coat = "coat";
inline constexpr std::string_view wizard = "wizard";

}  // namespace cmdModule
