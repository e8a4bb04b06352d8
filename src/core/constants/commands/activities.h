#pragma once

#include <string_view>

namespace cmd {

// Timed activities
inline constexpr std::string_view actGetList = "act.getlist";
inline constexpr std::string_view actInit1 = "act.init1";
inline constexpr std::string_view actGetInfo1 = "act.getinfo1";
inline constexpr std::string_view actRec1 = "act.rec1";
inline constexpr std::string_view actInit2 = "act.init2";
inline constexpr std::string_view actGetInfo2 = "act.getinfo2";
inline constexpr std::string_view actRec2 = "act.rec2";
inline constexpr std::string_view actInit3 = "act.init3";
inline constexpr std::string_view actGetInfo3 = "act.getinfo3";
inline constexpr std::string_view actRec3 = "act.rec3";
inline constexpr std::string_view actInit4 = "act.init4";
inline constexpr std::string_view actGetInfo4 = "act.getinfo4";
inline constexpr std::string_view actRec4 = "act.rec4";
inline constexpr std::string_view actInit5 = "act.init5";
inline constexpr std::string_view actGetInfo5 = "act.getinfo5";
inline constexpr std::string_view actRec5 = "act.rec5";
inline constexpr std::string_view actInit6 = "act.init6";
inline constexpr std::string_view actGetInfo6 = "act.getinfo6";
inline constexpr std::string_view actRec6 = "act.rec6";
inline constexpr std::string_view actInit7 = "act.init7";
inline constexpr std::string_view actGetInfo7 = "act.getinfo7";
inline constexpr std::string_view actRec7 = "act.rec7";
inline constexpr std::string_view actInit8 = "act.init8";
inline constexpr std::string_view actGetInfo8 = "act.getinfo8";
inline constexpr std::string_view actRec8 = "act.rec8";
inline constexpr std::string_view actGetInfo9 = "act.getinfo9";
inline constexpr std::string_view actRec9 = "act.rec9";
inline constexpr std::string_view actInit10 = "act.init10";
inline constexpr std::string_view actGetInfo10 = "act.getinfo10";
inline constexpr std::string_view actRec10 = "act.rec10";
inline constexpr std::string_view actInit11 = "act.init11";
inline constexpr std::string_view actGetInfo11 = "act.getinfo11";
inline constexpr std::string_view actExit11 = "act.exit11";
inline constexpr std::string_view actDrop11 = "act.drop11";
inline constexpr std::string_view actRec11 = "act.rec11";
inline constexpr std::string_view actInit12 = "act.init12";
inline constexpr std::string_view actGetInfo12 = "act.getinfo12";
inline constexpr std::string_view actExit12 = "act.exit12";
inline constexpr std::string_view actRec12 = "act.rec12";
inline constexpr std::string_view actInit13 = "act.init13";
inline constexpr std::string_view actGetInfo13 = "act.getinfo13";
inline constexpr std::string_view actExit13 = "act.exit13";
inline constexpr std::string_view actRec13 = "act.rec13";

// Month cards
inline constexpr std::string_view mCardInit = "mcard.init";
inline constexpr std::string_view mCardGetInfo = "mcard.getinfo";
inline constexpr std::string_view mCardBuy = "mcard.buy";
inline constexpr std::string_view mCardRec = "mcard.rec";

// Check-in
inline constexpr std::string_view sigGetInfo = "sig.getinfo";
inline constexpr std::string_view sigSign = "sig.sign";
inline constexpr std::string_view sigAgSign = "sig.agsign";
inline constexpr std::string_view sigRecRew = "sig.recrew";

// The wishing tree
inline constexpr std::string_view treeInit = "tree.init";
inline constexpr std::string_view treeGetInfo = "tree.getinfo";
inline constexpr std::string_view treeWater = "tree.water";
inline constexpr std::string_view treeWish = "tree.wish";
inline constexpr std::string_view treeRec = "tree.rec";

// Card draws
inline constexpr std::string_view cardGetCard = "card.getcard";
inline constexpr std::string_view cardDraw = "card.draw";

// The quiz
inline constexpr std::string_view queGetQuestion = "que.getquestion";
inline constexpr std::string_view queAnswer = "que.answer";
inline constexpr std::string_view queRefresh = "que.refresh";
inline constexpr std::string_view queGetPara = "que.getpara";

// The turn lottery
inline constexpr std::string_view turnInit = "turn.init";
inline constexpr std::string_view turnGetInfo = "turn.getinfo";
inline constexpr std::string_view turnGetNotice = "turn.getnotice";
inline constexpr std::string_view turnDivine = "turn.divine";
inline constexpr std::string_view turnGetReward = "turn.getreward";

// Daily tasks
inline constexpr std::string_view dayTaskGetInfo = "daytask.getinfo";
inline constexpr std::string_view dayTaskRec = "daytask.rec";

}  // namespace cmd
