/*
 * Runs the events screen: a list of activities on one side and the content of the chosen one on
 * the other. handleActivity empties the content and asks for the new one, either from the server,
 * whose answer arrives as an event, or as a page built here directly. Described activities become
 * an intro and a row for each line, others a single page scaled into the same area. Pictures are
 * read before anything is built, and pagesAskedFor_ numbers these waits so that a late one cannot
 * fill the content of another activity. refreshActivityContent passes new details to the rows
 * already shown.
 */
#include "screens/shop/activity/activity_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/activity_door.h"
#include "client/activity/activity_requests.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/countdown.h"
#include "client/items/info_popups.h"
#include "client/player/player_queries.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/config/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/state/app_flags.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/shop/activity/activity_eat_layer.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "screens/shop/activity/activity_kinds.h"
#include "screens/shop/activity/activity_mammon_layer.h"
#include "screens/shop/activity/activity_vip_box_layer.h"
#include "screens/shop/activity/month_card2_layer.h"
#include "screens/shop/day_task/achieve_layer.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/content_panel.h"
#include "ui/screen/create_screen.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"
#include "widgets/vip_offer.h"

namespace {

// Marks the frame round the chosen picture, so that handleActivity can find and remove it when the
// choice moves on.
constexpr int frameTag = 999;
constexpr Color nameColor{243, 205, 158};
// Smaller than the other texts, so that a name of two words fits under its picture without sliding.
constexpr int nameSize = 18;
constexpr float nameHeight = 0.2f;  // of the picture
constexpr Color headingColor{250, 167, 11};
constexpr Color timeTitleColor{31, 189, 206};
constexpr int headingSize = 24, textSize = 20;
constexpr float introMargin = 25, introGap = 10;
constexpr float headingAt = 0.36f;  // of the bar's width
constexpr Color counterColor = engine::color::white;

std::string activityWord(std::string_view key) { return Utility::getWordWithFile("activityWord.plist", key); }

constexpr std::string_view headingPicture = "notice/a-1.png";

/// A bar with a heading on it, as the intro and the lines of an activity begin.
Owned<Sprite> headingBar(std::string_view key) {
  // The text is placed by the bar's own width and height, so it keeps its place on a picture of
  // another size.
  Owned<Sprite> bar = piece::image(headingPicture);
  piece::put(*bar, piece::text(activityWord(key), headingSize, headingColor), anchor::centre,
             {bar->width() * headingAt, bar->height() / 2});
  return bar;
}

const std::vector<Activity>& activities() { return client().activity.activities; }

constexpr std::string_view chosenFrame = "notice/choose.png";

std::string activityIconFile(const Activity& activity) {
  return Utility::findLocalizationFile(Utility::getImagePath(fmt::format("notice/act_icon_{}.png", activity.icon)),
                                       folder::localization);
}

}  // namespace

// Lists what the screen draws before any activity has been answered, plus the layouts and signs
// common to all rows. What a single activity needs beyond that is read later, in
// createActivityContent and showPageOnceRead.
void ActivityLayer::preload(PreloadList& list) {
  for (const Activity& activity : activities()) list.addFiles({activityIconFile(activity)});
  list.addImages({std::string(chosenFrame), std::string(headingPicture)});
  // The rows of an activity's lines, as the first one shows, and of the falling prices'.
  list.addLayout(routeTable().layoutOf(LayoutId::ActivityRow));
  list.addImages(ActivityItemLayer::pictures());
  list.addLayout(routeTable().layoutOf(LayoutId::ActivityDropRow));
}

// The order matters: the lists must exist before they are filled, and the listeners must stand
// before the first activity is chosen at the end, since that choice sends the request whose answer
// they handle.
bool ActivityLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Activity))) return false;
  setSwallowTouches(false);
  coverFather();
  onTap("btn_close", &ActivityLayer::handleClose);
  onTap("btn_vip", [this] { openPopupOver(*this, LayerId::Vip); });
  setVisible("btn_vip", !g_isNoCharge);

  list_ = addListOver(node("list_bg"));
  content_ = addListOver(node("content_bg"));
  initActivityList();
  refreshCounters();

  listen(event::initActivityContent, &ActivityLayer::createActivityContent);
  listen(event::refreshActivityContent, &ActivityLayer::refreshActivityContent);
  listen(event::checkBoxInfo, [this] {
    // A box that the VIP screen over this one asked for is its own.
    const ItemList& boxes = client().bag.boxItems;
    // An empty list is checked first because back() on it is undefined. The last box is the one
    // shown.
    if (visible() && !boxes.empty()) Utility::createItemInfoLayer(this, boxes.back());
  });
  listen(event::activityMonthCard, [this] {
    Middle::setFlurryEvent("click_monthCard");
    // The player may have moved to another activity before the answer came; its page must not land
    // there.
    if (currentType_ == activityType::storeMonthCard) showPage(LayerId::MonthCard);
  });
  listen(event::activityMonthCard2, [this] {
    Middle::setFlurryEvent("click_monthCard");
    if (currentType_ == activityType::earnedMonthCard) showPage(createScreen<MonthCard2Layer>());
  });
  listen(event::refreshRoleInfo, &ActivityLayer::eventRefreshGold);
  listen(event::fail, &ActivityLayer::event_fail);
  // Closing the wheel leaves no page behind it, so the screen moves on to a neighbouring activity.
  listen(event::turnClose, &ActivityLayer::handlePrevActivity);
  listen(event::eventKeyArchItemGot, [this](const ItemRef& item) {
    if (item && visible()) Utility::createItemInfoLayer(this, item);
  });

  // Without a wanted type the first activity is opened. Otherwise the first of that type is looked
  // up and turned into its index; if there is none, the screen stays open with a warning and no
  // content.
  if (first_.type == anyActivity) {
    handleActivity(0);
  } else if (const auto chosen = std::ranges::find(activities(), first_.type, &Activity::type);
             chosen != activities().end()) {
    handleActivity(static_cast<int>(chosen - activities().begin()));
  } else {
    Utility::showWarningWithKey("not_open");
  }
  Utility::checkTeach(*this);
  return true;
}

// Builds one entry in cells_ for each activity, in the same order, so that an index means the same
// in both.
void ActivityLayer::initActivityList() {
  for (std::size_t index = 0; index < activities().size(); ++index) {
    const Activity& activity = activities()[index];
    Owned<Sprite> icon = piece::pictureIfAny(activityIconFile(activity));
    // An empty entry holds the place of an activity without a picture. Skipping it would shift the
    // frame of every later activity by one.
    if (!icon) {
      cells_.emplace_back();
      continue;
    }
    Sprite* cell = list_->addSubNode(std::move(icon));
    Utility::createMarqueeWord(cell, activity.name, font::plain, nameSize, nameColor,
                               {.anchor = {0.5f, nameHeight}, .pause = 1, .speed = 20});
    list_->addTouchCallFunc(cell, [this, index = static_cast<int>(index)] { handleActivity(index); });
    cells_.emplace_back(cell);
  }
}

// Switches to the activity at this index. The ids are stored and the old content emptied before
// anything is asked for, because the event handlers and the delayed builders read currentId_ and
// currentType_ to decide what to show.
void ActivityLayer::handleActivity(int index) {
  forgetMyActivityRequest();
  if (index < 0 || index >= static_cast<int>(activities().size())) return;
  // A copy, so that the steps below do not depend on the client's list staying as it is.
  const Activity activity = activities()[static_cast<std::size_t>(index)];
  // Tapping the chosen activity again does nothing, which spares a reload. The wheel is the
  // exception: it opens as a popup over this screen, so a second tap has to open it again.
  if (index == selected_ && activity.type != activityType::wheel) return;

  // What the player asked for in another activity plays nothing here.
  dropActivityClaim();
  currentId_ = activity.id;
  currentType_ = activity.type;
  emptyContent();
  Middle::setFlurryEvent("click_activity", "act_id", activity.id);
  askForContent(activity.id, activity.type);

  // On the first choice there is nothing to leave. selected_ still names the old activity here, so
  // its frame and its exit request must be dealt with before the assignment below.
  if (selected_ >= 0) {
    if (Node* old = valueAt(cells_, selected_).get()) old->removeChildByTag(frameTag);
    activityExit(selected_);
  }
  selected_ = index;
  // An activity without a picture has no cell to frame.
  if (Node* cell = valueAt(cells_, index).get()) {
    Utility::addChildInCenterPos(cell, piece::image(chosenFrame))->setTag(frameTag);
  }
  // Leaving or entering the bet changes whether the diamonds are written here, so the counters are
  // set again.
  refreshCounters();
}

// Goes one back, or forward from the first: 4 leads to 3, 0 leads to 1. With fewer than two
// activities there is no neighbour to go to.
void ActivityLayer::handlePrevActivity() {
  if (currentType_ != activityType::wheel || activities().size() < 2) return;
  handleActivity(selected_ == 0 ? 1 : selected_ - 1);
}

// Described types only send a request here, and their content comes with createActivityContent.
// The rest open a page or popup themselves, or wait for a month card event.
void ActivityLayer::askForContent(int id, int type) {
  if (const DescribedKind* kind = describedKind(type)) {
    // Base info already held for this id means that the activity was opened before, so the shorter
    // way of asking again is used instead of init.
    const bool known = client().activity.getActivityBaseInfoById(id).has_value();
    return (known ? kind->getInfo : kind->init)(id);
  }
  switch (type) {
    // Nothing is shown yet: the listeners in init for the two month card events build these pages.
    case activityType::storeMonthCard: return ActivityRequests::sendActivityGetInfo9();
    case activityType::earnedMonthCard: return ActivityRequests::sendActivityMonthCard();
    case activityType::checkin: Middle::setFlurryEvent("click_sign"); return showPage(LayerId::Checkin);
    case activityType::cards: Middle::setFlurryEvent("click_card"); return showPage(LayerId::Card);
    case activityType::quiz: Middle::setFlurryEvent("click_question"); return showPage(LayerId::Question);
    case activityType::wheel:
      // The content was already emptied, so below the required level the player sees the warning
      // over an empty area.
      if (Utility::getCurLevel() < g_turn_iReqLevel)
        return Utility::showWarning(word("warningWord.plist", "turn_lv_limit", g_turn_iReqLevel));
      Middle::setFlurryEvent("click_turn");
      // On the next frame: chosen first, the wheel is chosen while this screen is built, before it has its place.
      return after("wheel", 0, [this](float) { openPopupOver(*this, LayerId::Turn); });
    case activityType::meal:
      Middle::setFlurryEvent("click_eat");
      // The meal is built straight from its class and has no pictures to add beyond its layout.
      return showPageOnceRead(routeTable().layoutOf(LayoutId::ActivityEat), {},
                              [] { return createScreen<ActivityEatLayer>(); });
    case activityType::dailyStars:
      Middle::setFlurryEvent("click_star");
      return showPage(LayerId::Achieve, DayTasksOpening{.opneDayStar = true});
    case activityType::wishingTree: Middle::setFlurryEvent("click_wishing_tree"); return showPage(LayerId::WishingTree);
    default: return;  // nothing to show
  }
}

// Tells the server that the player leaves, for the three types that have such a request. It goes
// by the index of the old activity, since currentType_ already names the new one when
// handleActivity calls it.
void ActivityLayer::activityExit(int index) {
  const Activity* activity = findAt(activities(), index);
  if (!activity) return;
  switch (activity->type) {
    case activityType::priceDrop: return ActivityRequests::sendActivityExit11(activity->id);
    case activityType::groupBuy: return ActivityRequests::sendActivityExit12(activity->id);
    case activityType::panicBuy: return ActivityRequests::sendActivityExit13(activity->id);
    default: return;
  }
}

// The exit request goes out before the base class closes the screen, while the selection is still
// at hand.
void ActivityLayer::handleClose() {
  fire(event::checkUnlockFunction);
  activityExit(selected_);
  UILayer::handleClose();
}

// Raising the number makes every page still waiting for its pictures out of date, so it is dropped
// when they arrive. The page is removed on its own because it hangs on the area itself, not in the
// list, and rows_ must not keep entries for rows that are gone.
void ActivityLayer::emptyContent() {
  ++pagesAskedFor_;
  content_->removeAllSubNode(true);
  if (page_) page_->removeFromParent();
  page_ = nullptr;
  rows_.clear();
}

// The VIP screen over this one asks about its own activity too; whatever the answer, the content is built anew whole.
void ActivityLayer::createActivityContent() {
  // Types that the server does not describe have built their page already, and an answer meant for
  // another screen must not wipe it.
  const DescribedKind* kind = describedKind(currentType_);
  if (!kind) return;
  emptyContent();
  const auto info = client().activity.getActivityBaseInfoById(currentId_);
  if (!info) return;
  if (currentType_ == activityType::bet) {
    // The bet draws digits and a cross that its layout may not name, so they are added to what is
    // read first. The callback lets the panel write the diamond counter itself, which
    // refreshCounters leaves alone during a bet.
    PreloadList reels;
    reels.addImages({std::string(ActivityMammonLayer::reelDigits), std::string(ActivityMammonLayer::reelCross)});
    return showPageOnceRead(routeTable().layoutOf(LayoutId::ActivityMammon), std::move(reels), [this, id = info->id] {
      return createScreen<ActivityMammonLayer>(id, [this](int diamonds) { refreshDiamond(diamonds); });
    });
  }
  if (currentType_ == activityType::vipBoxes) {
    PreloadList offers;
    preloadVipOffer(offers);
    return showPageOnceRead(routeTable().layoutOf(LayoutId::ActivityVipBoxes), std::move(offers),
                            [id = info->id] { return createScreen<ActivityVipBoxLayer>(id); });
  }
  // A line's souls burn in flames that are drawn at once: the lines come once their pictures are in.
  PreloadList pictures;
  for (const ActivityDetail& detail : info->details) ActivityItemLayer::preload(pictures, detail);
  // The wait takes a number of its own: if it gets 6 and the player then picks another activity,
  // emptyContent makes it 7 and this callback does nothing. The info is fetched again inside, so
  // that the rows are built from the state at that moment and not from the one before the wait.
  whenPicturesRead(pictures.imageFiles(), guard([this, chosen = ++pagesAskedFor_] {
                     const auto shown = client().activity.getActivityBaseInfoById(currentId_);
                     if (chosen == pagesAskedFor_ && shown) createRows(*shown);
                   }));
}

// Lays out the intro, the heading and then the rows from top to bottom. Rows keep the order of the
// details, which refreshActivityContent relies on to pair them by index.
void ActivityLayer::createRows(const ActivityBaseInfo& info) {
  createActivityIntro(info);
  createActivityGetTitle();
  // The kind depends on the type alone. Price drops have no entry in that table and use their own
  // row class; any other type without an entry shows the intro and heading but no rows.
  const RowKind* kind = rowKindOf(currentType_);
  for (const ActivityDetail& detail : info.details) {
    Owned<ActivityItemLayer> row;
    if (currentType_ == activityType::priceDrop) {
      row = createScreen<ActivityDropItemLayer>();
    } else if (kind) {
      row = createScreen<ActivityItemLayer>(*kind);
    }
    if (!row) continue;
    ActivityItemLayer* added = content_->addSubNode(std::move(row));
    // The list owns the row by now, so only the returned pointer may be used; the local owner was
    // emptied by the move.
    added->initLayer(detail, info.id);
    rows_.emplace_back(added);
  }
}

// Stacks the bar, the remaining time and the description downwards from 0, so the positions are
// negative. With a bar of 40, a time title of 24 and a text of 100, the time stands at -50, the
// text at -84, and the whole is 84 + 100 + 10 = 194 high.
void ActivityLayer::createActivityIntro(const ActivityBaseInfo& info) {
  const float width = content_->width();
  auto intro = make<UILayer>();
  intro->setSwallowTouches(false);
  Owned<Sprite> bar = headingBar("actIntro");
  const float barHeight = bar->height();
  piece::put(*intro, std::move(bar), anchor::topLeft, {0, 0});

  const float timeTop = -(barHeight + introGap);
  Label* timeTitle = piece::put(*intro, piece::text(activityWord("actTimeTitle"), textSize, timeTitleColor),
                                anchor::topLeft, {introMargin, timeTop});
  Label* time = piece::put(*intro, piece::text("", textSize), anchor::topLeft,
                           {introMargin + timeTitle->width() + introGap, timeTop});
  Countdown left;
  left.start(info.time);
  // The countdown is captured by value, because the label goes on asking for it after this
  // function has returned.
  ticking::activityCountdown(*time, [left] { return left; });

  const float textTop = timeTop - timeTitle->height() - introGap;
  Layer* text =
      piece::put(*intro,
                 Utility::createDiffColorWord(activityWord("actDescribeTitle") + info.desc, font::plain, textSize,
                                              anchor::topLeft, static_cast<int>(width - 2 * introMargin)),
                 anchor::topLeft, {introMargin, textTop});
  // Can only be set now that the wrapped text has a height, and must be set before the list takes
  // the intro in.
  intro->setSize({width, -textTop + text->height() + introGap});
  content_->addSubNode(std::move(intro));
}

void ActivityLayer::createActivityGetTitle() {
  auto holder = make<UILayer>();
  Owned<Sprite> bar = headingBar("actGetTitle");
  holder->setSize(bar->size());
  piece::put(*holder, std::move(bar), anchor::topLeft, {0, 0});
  content_->addSubNode(std::move(holder));
}

// Shows a registered screen inside the content area instead of as a popup. An id without a route
// is ignored. The builder keeps its own copy of the argument, since it runs only after the
// pictures are read.
void ActivityLayer::showPage(LayerId id, const RouteArgument& argument) {
  const PopupRoute* route = routeTable().find(id);
  if (!route) return;
  PreloadList pictures;
  if (route->readAhead) route->readAhead(pictures, argument);
  showPageOnceRead(routeTable().layoutOf(id), std::move(pictures),
                   [route, argument] { return route->build(argument, nullptr); });
}

// Of several pages asked for in quick succession only the last is built, as each request raises
// the number that the earlier ones compare with.
void ActivityLayer::showPageOnceRead(std::string_view layout, PreloadList pictures,
                                     std::function<Owned<UILayer>()> build) {
  pictures.addLayout(layout);
  whenPicturesRead(pictures.imageFiles(), guard([this, build = std::move(build), chosen = ++pagesAskedFor_] {
                     if (chosen == pagesAskedFor_) showPage(build());
                   }));
}

// A page that an answer shows again, as the month card's, takes the place of the one that it showed before.
void ActivityLayer::showPage(Owned<UILayer> page) {
  // A page that could not be built leaves the one already shown in place.
  if (!page) return;
  if (page_) page_->removeFromParent();
  if (auto* panel = dynamic_cast<ContentPanel*>(page.get())) panel->embed();
  Node* area = node("content_bg");
  const Size room = area->size();
  // Capped at 1, so a small page is never enlarged. A page of 800 by 500 in a room of 600 by 400
  // gets the smaller of 0.75 and 0.8, which fits both ways.
  const float scale = std::min({1.f, room.width / page->width(), room.height / page->height()});
  // Shrunk about its origin, its upper left corner, which stays at the top of the area.
  page->setAnchor(anchor::bottomLeft);
  page->setScale(scale);
  // Centred by the scaled width: a page 500 wide at scale 0.8 takes 400 of 600 and starts at 100.
  page->setPosition({(room.width - page->width() * scale) / 2, room.height});
  page_ = area->addChild(std::move(page));
}

// The rows must be refreshed before the claim is dropped below, since each one reads it to decide
// whether to play its rewards.
void ActivityLayer::refreshActivityContent() {
  // The bet and the VIP boxes are described too, but show a panel of their own and have no rows to
  // refresh.
  if (describedKind(currentType_) && currentType_ != activityType::bet && currentType_ != activityType::vipBoxes) {
    if (const auto info = client().activity.getActivityBaseInfoById(currentId_)) {
      for (std::size_t index = 0; index < rows_.size(); ++index) {
        ActivityItemLayer* row = rows_[index].get();
        // If the new info has fewer details than there are rows, the surplus rows stay as they
        // were drawn.
        const ActivityDetail* detail = findAt(info->details, static_cast<int>(index));
        if (row && detail) row->refreshLayer(*detail);
      }
    }
  }
  // A granted claim has played, here or nowhere.
  dropActivityClaim(true);
  refreshCounters();
}

void ActivityLayer::refreshCounters() {
  Utility::refreshLabWithNum(node("lab_gold"), client().getMyIntVar(var::gold), counterColor);
  // During a bet the diamonds belong to the panel, which reports them through its callback;
  // writing the client's amount here would overwrite what it shows.
  if (currentType_ != activityType::bet) refreshDiamond(client().getMyIntVar(var::diamond));
  Utility::refreshLabWithNum(node("lab_coupon"), Utility::getCouponCount(), counterColor);
}

void ActivityLayer::refreshDiamond(int diamonds) {
  Utility::refreshLabWithNum(node("lab_dia"), diamonds, counterColor);
}

// For a bet the whole refresh is skipped, gold and coupons included; they catch up with the next
// refreshCounters.
void ActivityLayer::eventRefreshGold() {
  if (currentType_ != activityType::bet) refreshCounters();
}

// Nothing will be granted after a failure, so the claim is dropped and a later refresh cannot
// match it to a row.
void ActivityLayer::event_fail() {
  forgetMyActivityRequest();
  dropActivityClaim();
}
