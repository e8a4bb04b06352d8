#pragma once

#include <string_view>

namespace key {

inline constexpr std::string_view add = "add";
inline constexpr std::string_view addDia = "adddia";
inline constexpr std::string_view batCnt = "batcnt";
inline constexpr std::string_view batRec = "batrec";
inline constexpr std::string_view betStage = "betstage";
inline constexpr std::string_view bList = "blist";
inline constexpr std::string_view boxId = "boxid";
inline constexpr std::string_view bPlayer = "bplayer";
inline constexpr std::string_view buff = "buff";
inline constexpr std::string_view buffVal = "buffval";
inline constexpr std::string_view cage = "cage";
inline constexpr std::string_view cageAdd = "cageadd";
inline constexpr std::string_view canSign = "cansign";
inline constexpr std::string_view card1 = "card1";
inline constexpr std::string_view card2 = "card2";
inline constexpr std::string_view cCount = "ccount";
inline constexpr std::string_view com = "com";
inline constexpr std::string_view eight = "eight";
inline constexpr std::string_view final = "final";
inline constexpr std::string_view flatter = "flatter";
inline constexpr std::string_view fn = "fn";
inline constexpr std::string_view ft = "ft";
inline constexpr std::string_view getPrize = "getprize";
inline constexpr std::string_view group = "group";
inline constexpr std::string_view honBox = "honbox";
inline constexpr std::string_view icon1 = "icon1";
inline constexpr std::string_view icon2 = "icon2";
inline constexpr std::string_view isBet = "isbet";
inline constexpr std::string_view isSign = "issign";
inline constexpr std::string_view isStart = "isstart";
inline constexpr std::string_view list1 = "list1";
inline constexpr std::string_view loseHon = "losehon";
inline constexpr std::string_view loseRepu = "loserepu";
inline constexpr std::string_view masterId = "masterid";
inline constexpr std::string_view oppList = "opplist";
inline constexpr std::string_view quart = "quart";
inline constexpr std::string_view rank1 = "rank1";
inline constexpr std::string_view rank2 = "rank2";
inline constexpr std::string_view rankBox = "rankbox";
inline constexpr std::string_view ranks = "ranks";
inline constexpr std::string_view ransom = "ransom";
inline constexpr std::string_view rCount = "rcount";
inline constexpr std::string_view recId = "recid";
inline constexpr std::string_view ref = "ref";
inline constexpr std::string_view refDia = "refdia";
inline constexpr std::string_view revCnt = "revcnt";
inline constexpr std::string_view revenge = "revenge";
inline constexpr std::string_view revenged = "revenged";
inline constexpr std::string_view rfName = "rfname";
inline constexpr std::string_view round = "round";
inline constexpr std::string_view rTime = "rtime";
inline constexpr std::string_view rWinner = "rwinner";
inline constexpr std::string_view season = "season";
inline constexpr std::string_view semi = "semi";
inline constexpr std::string_view shameDia = "shamedia";
inline constexpr std::string_view isSigned = "signed";
inline constexpr std::string_view signed1 = "signed1";
inline constexpr std::string_view slaveId = "slaveid";
inline constexpr std::string_view sList = "slist";
inline constexpr std::string_view slogan = "slogan";
inline constexpr std::string_view sName1 = "sname1";
inline constexpr std::string_view sName2 = "sname2";
inline constexpr std::string_view stake = "stake";
inline constexpr std::string_view tor = "tor";
inline constexpr std::string_view torture = "torture";
inline constexpr std::string_view userId1 = "userid1";
inline constexpr std::string_view winHon = "winhon";
inline constexpr std::string_view winner = "winner";
inline constexpr std::string_view winRepu = "winrepu";

}  // namespace key
