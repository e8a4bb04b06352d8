/*
 * Holds the ways of opening a screen that need more than a plain template: a choice between
 * screens, a request sent first or a state to set. The feature table points to these functions,
 * and enterFeature calls them once the gate has let the player through. Those that open a pop-up
 * on the opener share openOver.
 */
#include "client/features/feature_doors.h"

#include "client/atlas/atlas.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/league/league.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/question/question.h"
#include "client/question/question_requests.h"
#include "client/session/session.h"
#include "client/tour/tour.h"
#include "client/tower/tower_requests.h"
#include "client/training/training_requests.h"
#include "ui/prompt/prompts.h"

namespace featureDoor {

void openOver(Node* opener, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (opener && opener->visibleInTree()) return openPopupOn(*opener, id, style, std::move(argument));
  openPopup(id, style, std::move(argument));
}

void achievements(Node* opener) { openOver(opener, LayerId::Achieve, PopupOpenStyle::Pop); }

void arena(Node* /*opener*/) { openScene(client().systemBuff.arena ? SceneId::ArenaNew : SceneId::Arena); }

void furthestStage(Node* /*opener*/) {
  // The choice comes before the scene opens, so that the stage is already set when it does.
  chooseStage(furthestPlayableStage());
  openScene(SceneId::AtlasLevel);
}

void worldMap(Node* /*opener*/) { openScene(SceneId::Atlas, SceneId::None, MapEntry::Plain); }

void goldExchange(Node* opener) {
  if (Utility::getCurLeftExGoldTimes() >= 1 && model().session.chargeEnabled) {
    return openOver(opener, LayerId::ExGold, PopupOpenStyle::Plain);
  }
  // Runs only once the player confirms, so it keeps the opener in a Handle and asks for the
  // pointer then. The VIP screen still goes through its own gate.
  const auto enterVip = [opener = Handle<Node>(opener)] { enterFeature(Feature::Vip, opener.get()); };
  Utility::showConfirmCallFun(word("warningWord.plist", "exgold_no_times"), Callback::unowned(enterVip));
}

void league(Node* opener) {
  // An id below 1 means no league, and leads to the list of leagues.
  const bool isMember = model().getMyLeagueId() >= 1;
  const LayerId id = isMember ? LayerId::League : LayerId::LeagueRank;
  // The league screen opens on its members; the list of leagues takes nothing.
  const RouteArgument argument = isMember ? RouteArgument(LeagueTab::Members) : RouteArgument();
  opener ? openPopupInsteadOf(*opener, id, PopupOpenStyle::Plain, argument)
         : openPopup(id, PopupOpenStyle::Plain, argument);
}

void notices(Node* opener) { openOver(opener, LayerId::Notice, PopupOpenStyle::Pop); }

void quiz(Node* opener) {
  // A price of 0 counts as not yet known, so each opening asks again until one is set.
  if (model().question.refreshPrice == 0) QuestionRequests::sendQuestionGetPara();
  openOver(opener, LayerId::Question, PopupOpenStyle::Drop);
}

void rankList(Node* opener) {
  // The pop-up takes the arena switch as a number, 0 or 1.
  openOver(opener, LayerId::ArenaRankList, PopupOpenStyle::Pop, static_cast<int>(client().systemBuff.arena));
}

void serverTournament(Node* /*opener*/) {
  tourServer::rememberTab(1);
  openScene(SceneId::TourServer, SceneId::Home);
}

void tower(Node* /*opener*/) { TowerRequests::sendTowerGetInfo(); }

void trainingRoom(Node* opener) {
  TrainingRequests::sendTrainRoom();
  covering<LayerId::TrainRoom>(opener);
}

}  // namespace featureDoor
