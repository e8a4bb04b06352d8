#pragma once

#include "client/activity/activity_requests.h"
#include "client/arena/arena_requests.h"
#include "client/atlas/atlas_requests.h"
#include "client/bag/bag_requests.h"
#include "client/battle/battle_requests.h"
#include "client/card/card_requests.h"
#include "client/chaltour/chaltour_requests.h"
#include "client/chat/chat_requests.h"
#include "client/coast/coast_requests.h"
#include "client/day_task/day_task_requests.h"
#include "client/forge/forge_requests.h"
#include "client/friends/friends_requests.h"
#include "client/henshin/henshin_requests.h"
#include "client/league/league_requests.h"
#include "client/lottery/lottery_requests.h"
#include "client/mail/mail_requests.h"
#include "client/main_task/main_task_requests.h"
#include "client/mercenary/mercenary_requests.h"
#include "client/pet/pet_requests.h"
#include "client/player/player_requests.h"
#include "client/purchase/purchase_requests.h"
#include "client/question/question_requests.h"
#include "client/risk/risk_requests.h"
#include "client/rooms/rooms_requests.h"
#include "client/session/session_requests.h"
#include "client/shop/shop_requests.h"
#include "client/sign/sign_requests.h"
#include "client/skill/skill_requests.h"
#include "client/slave/slave_requests.h"
#include "client/soul/soul_requests.h"
#include "client/star/star_requests.h"
#include "client/tour/tour_requests.h"
#include "client/tower/tower_requests.h"
#include "client/training/training_requests.h"
#include "client/tree/tree_requests.h"
#include "client/turn/turn_requests.h"

/// The requests of the older features, as `client()` offers them. Each is a plain function, so `ClientDelegate::sendX`
/// serves as an unowned call-back. Unless it says otherwise, it shows the waiting overlay until its reply has been
/// handled.
struct ClientRequests : ActivityRequests,
                        ArenaRequests,
                        AtlasRequests,
                        BagRequests,
                        BattleRequests,
                        CardRequests,
                        ChaltourRequests,
                        ChatRequests,
                        CoastRequests,
                        DayTaskRequests,
                        ForgeRequests,
                        FriendsRequests,
                        HenshinRequests,
                        LeagueRequests,
                        LotteryRequests,
                        MailRequests,
                        MainTaskRequests,
                        MercenaryRequests,
                        PetRequests,
                        PlayerRequests,
                        PurchaseRequests,
                        QuestionRequests,
                        RiskRequests,
                        RoomsRequests,
                        SessionRequests,
                        ShopRequests,
                        SignRequests,
                        SkillRequests,
                        SlaveRequests,
                        SoulRequests,
                        StarRequests,
                        TourRequests,
                        TowerRequests,
                        TrainingRequests,
                        TreeRequests,
                        TurnRequests {};
