/*
 * Registers the shop's screens in the route table: what builds each one, its layout, what is read
 * ahead, and samples of how it is opened. Rows and panels that are not screens are added as bare
 * layouts under their own ids. The top-up screen is the one whose class varies as well as its
 * layout, so its layout, builder and preload all have to follow the same topUpKindOf. Those
 * choices sit in functions handed to the table, so the sales channel and the switches are read
 * when the table calls them and not at registration.
 */
#include "screens/shop/shop_routes.h"

#include "client/activity/activity_door.h"
#include "screens/shop/activity/activity_kinds.h"
#include "screens/shop/activity/activity_layer.h"
#include "screens/shop/activity/month_card_layer.h"
#include "screens/shop/card/card_layer.h"
#include "screens/shop/charge/charge_any_layers.h"
#include "screens/shop/charge/charge_layer.h"
#include "screens/shop/charge/charge_products.h"
#include "screens/shop/checkin/checkin_layer.h"
#include "screens/shop/day_task/achieve_layer.h"
#include "screens/shop/exchange/exchange_layer.h"
#include "screens/shop/exchange/exchange_shop_layer.h"
#include "screens/shop/first_charge/first_charge_layer.h"
#include "screens/shop/gold/ex_gold_layer.h"
#include "screens/shop/help/help_layer.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "screens/shop/question/question_layer.h"
#include "screens/shop/stores/item_shop_layer.h"
#include "screens/shop/stores/shop_layer.h"
#include "screens/shop/tree/wishing_tree_layer.h"
#include "screens/shop/turn/turn_layer.h"
#include "screens/shop/vip/vip_new_layer.h"
#include "ui/router/route_table.h"
#include "widgets/text_rows.h"

namespace {

/// In front of whatever the screen below has raised, such as a chosen tab.
constexpr int helpZ = 100;

/// The top-up screen depends on the sales channel, and where there is a store, on whether gifts are sold.
std::string chargeLayout(const RouteSwitches& switches) {
  // The kind of top-up decides first, and only a channel that sells products goes on to the checks
  // below the switch.
  const int channel = salesChannel();
  switch (topUpKindOf(channel)) {
    case TopUpKind::AnyAmount: return "charge_new.map";
    case TopUpKind::MolPoints: return "charge_new1.map";
    case TopUpKind::Products: break;
  }
  // This comes before the gift switch: a channel with an SMS layout gets friend-new-2.map even
  // when switches.present is set.
  if (hasSmsLayout(channel)) return "friend-new-2.map";
  return switches.present ? "friend-new-1.map" : "charge.map";
}

// Has to make the same choice as chargeLayout, since each class looks up its nodes in the layout
// picked there. A new TopUpKind needs a case in both; without one it would end up as the product
// screen.
Owned<UILayer> buildCharge(const RouteArgument& argument, Node* father) {
  switch (topUpKindOf(salesChannel())) {
    case TopUpKind::AnyAmount: return RouteTable::build<ChargeAnyAmountLayer>(argument, father);
    case TopUpKind::MolPoints: return RouteTable::build<ChargeMolPointsLayer>(argument, father);
    case TopUpKind::Products: break;
  }
  return RouteTable::build<ChargeLayer>(argument, father);
}

// The argument for the samples of GiftCharge and WantCharge, which are both opened for a
// particular player.
LUser sampleFriend() { return {.id = 2002, .icon = 20006, .name = "Brenna", .level = 40}; }

/// The sample of a page that only the events screen shows: the sweep opens that screen on the page's activity.
RouteSample pageOfEvents(int type, std::vector<RouteSample::Answer> answers) {
  // The type is captured by value because the function is called long after this one has returned.
  // For the quiz it gives FirstActivity{activityType::quiz}, so the events screen opens on that
  // page.
  return {
      .answers = std::move(answers), .shownBy = LayerId::Activity, .shownWith = [type] { return FirstActivity{type}; }};
}

}  // namespace

// Layers ask the table for their layout in init, as QuestionLayer and ItemShopLayer do with
// layoutOf, so a screen has to be added here before it can be opened.
void addShopRoutes(RouteTable& routes) {
  routes.add(LayerId::Charge, buildCharge).layout(chargeLayout).readsAhead([](PreloadList& list) {
    // The other two kinds build a different class, for which ChargeLayer's preload would read
    // resources in vain.
    if (topUpKindOf(salesChannel()) == TopUpKind::Products) ChargeLayer::preload(list);
  });
  routes.add<GiftChargeLayer>(LayerId::GiftCharge)
      .layout([](const RouteSwitches&) -> std::string {
        // The gift screen varies only in its layout; the same class serves channels with and
        // without SMS.
        return hasSmsLayout(salesChannel()) ? "mail-new-3.map" : "mail-new-2.map";
      })
      .sample({.argument = sampleFriend});
  routes.add<FirstChargeLayer>(LayerId::FirstCharge).layout("firstcharge.map");
  routes.add<ExGoldLayer>(LayerId::ExGold).layout("exgold.map");
  routes.add<ExGoldBatchLayer>(LayerId::ExGoldBatch).layout("exgold_batch.map").sample({.over = LayerId::ExGold});
  routes.add<VIPNewLayer>(LayerId::Vip)
      .layout("vip_new.map")
      .readsAhead([](PreloadList& list) {
        Utility::preloadContentBgs(list);
        // Looked up when the list is being filled, not while routes are being added, so the
        // VipOffer layout may be registered after this route.
        list.addLayout(routeTable().layoutOf(LayoutId::VipOffer));
      })
      .sample({.answers = {{"act.init8"}}});
  // The goods come from the server after init has asked for them, so the sample carries an answer
  // to fill the shelves.
  routes.add<ItemShopLayer>(LayerId::ItemShop)
      .layout("itemshop.map")
      .readsAhead({LayoutId::GoldBar})
      .sample({.answers = {{"item.shop"}}});
  routes.add<ShopLayer>(LayerId::Shop)
      .layout("shop.map")
      .readsAhead({LayoutId::GoldBar})
      .sample({.answers = {{"equ.shop"}}});
  routes.add<WantChargeLayer>(LayerId::WantCharge).layout("mail-new-1.map").sample({.argument = sampleFriend});
  routes.add<HelpLayer>(LayerId::Help).atZ(helpZ).readsAhead(HelpLayer::preload).sample({.argument = [] {
    return HelpType();
  }});
  // Opened with nothing, or with the question whose answer it shows first.
  routes
      .add(LayerId::Helper,
           [](const RouteArgument& argument, Node* father) {
             // An argument that holds no FaqQuestion is replaced by a default one, so the layer is
             // built with a FaqQuestion either way.
             return RouteTable::build<HelperLayer>(argument.get<FaqQuestion>() ? argument : FaqQuestion(), father);
           })
      .layout("helper.map")
      .readsAhead(HelperLayer::preload)
      .wants.reset();
  // A layout without a layer: it is registered under a LayoutId, which a screen can look up for
  // its rows and a route can name in readsAhead, as GoldBar and ExchangeGood are.
  routes.addLayout(LayoutId::HelperRow, [](const RouteSwitches&) { return "helper_item.map"; });
  routes.add<SoulExchangeLayer>(LayerId::SoulExchange)
      .layout("exchange_main.map")
      .readsAhead({LayoutId::ExchangeGood})
      .sample({.answers = {{"exp.getbag"}, {"exp.exchangeinfo"}}});
  // Shares exchange_main.map with SoulExchange, so a change to that layout has to suit both
  // layers.
  routes.add<CouponExchangeLayer>(LayerId::CouponExchange)
      .layout("exchange_main.map")
      .readsAhead(preloadExchangeGoods)
      .sample({.answers = {{"item.coupon"}}});
  routes.add<ExchangeShopLayer>(LayerId::ExchangeShop)
      .layout("exchange_shop.map")
      .readsAhead(ExchangeShopLayer::preload)
      .sample({.answers = {{"item.coupon"}, {"door.getshop"}}, .argument = [] { return ExchangeTab::Warrior; }});
  routes.add<ContentLayer>(LayerId::Content).layout("notice.map").sample({.argument = [] { return ArticleTexts(); }});
  routes.add<CardLayer>(LayerId::Card)
      .layout("activity_card.map")
      .readsAhead(CardLayer::preload)
      .sample(pageOfEvents(activityType::cards, {{"card.getcard"}}));
  // The events screen opens the tasks as its page, with that page's layout; opened with nothing, they are a screen of
  // their own, as from the home's button. Both are met.
  routes
      .add(LayerId::Achieve,
           [](const RouteArgument& argument, Node* father) {
             // As with the helper, the layer is handed a DayTasksOpening in both cases and need
             // not deal with an empty argument.
             return RouteTable::build<AchieveLayer>(argument.get<DayTasksOpening>() ? argument : DayTasksOpening(),
                                                    father);
           })
      .layout("achieve.map")
      .readsAhead(AchieveLayer::preload)
      .sample(pageOfEvents(activityType::dailyStars, {{"daytask.getinfo"}}))
      .sample({.answers = {{"daytask.getinfo"}}})
      .wants.reset();
  // A second layout for the tasks, under an id of its own, so that the Achieve route keeps
  // achieve.map.
  routes.addLayout(LayoutId::DailyTasks, [](const RouteSwitches&) { return "activity_renwu2.map"; });
  // Sampled as a screen of its own, unlike the cards or the wishing tree, which are sampled
  // through the events screen.
  routes.add<TurnLayer>(LayerId::Turn)
      .layout("roulette.map")
      .readsAhead(TurnLayer::preload)
      .sample({.answers = {{"turn.init"}}});
  routes.add<TurnMyRewardListLayer>(LayerId::TurnMyRewardList).layout("roulette-reward.map");
  routes.add<WishingTreeLayer>(LayerId::WishingTree)
      .layout("wish.map")
      .readsAhead(WishingTreeLayer::preload)
      .sample(pageOfEvents(activityType::wishingTree, {{"tree.init"}}));
  // A page of the events screen, and a pop-up of its own from the home.
  routes.add<QuestionLayer>(LayerId::Question)
      .layout("activity_question.map")
      .sample(pageOfEvents(activityType::quiz, {{"que.getpara"}, {"que.getquestion"}}))
      .sample({.answers = {{"que.getpara"}, {"que.getquestion"}}});
  // The samples made by pageOfEvents name this route in shownBy and so depend on it. Its own
  // sample passes a FirstActivity without a type, where theirs name the page to open.
  routes.add<ActivityLayer>(LayerId::Activity)
      .layout("activity_main.map")
      .readsAhead(ActivityLayer::preload)
      .sample({.answers = {{"act.getlist"}}, .argument = [] { return FirstActivity(); }});
  routes.add<MonthCardLayer>(LayerId::MonthCard)
      .layout("activity_monthCard.map")
      .sample(pageOfEvents(activityType::storeMonthCard, {{"act.getinfo9"}}));
  routes.addLayout(LayoutId::ActivityEat, [](const RouteSwitches&) { return "activity_eat.map"; });
  routes.add<CheckinLayer>(LayerId::Checkin)
      .layout("activity_qiandao.map")
      .readsAhead(CheckinLayer::preload)
      .sample(pageOfEvents(activityType::checkin, {{"sig.getinfo"}}));
  routes.addLayout(LayoutId::ActivityDropRow, [](const RouteSwitches&) { return "activity_drop_item.map"; });
  routes.addLayout(LayoutId::ActivityRow, [](const RouteSwitches&) { return "activity_item.map"; });
  routes.addLayout(LayoutId::ActivityMammon, [](const RouteSwitches&) { return "activity_cat.map"; });
  routes.addLayout(LayoutId::ActivityVipBoxes, [](const RouteSwitches&) { return "activity_vip1.map"; });
  // Not the layout of the MonthCard route: that one is activity_monthCard.map, without the suffix.
  routes.addLayout(LayoutId::ActivityMonthCards, [](const RouteSwitches&) { return "activity_monthCard-new1.map"; });
  routes.addLayout(LayoutId::AchieveRow, [](const RouteSwitches&) { return "achieve_item.map"; });
}
