/*
 * Runs the league's mecha factory and the shop opened from it. Both layers register their
 * listeners, ask the server for a list, then copy the answer and build a strip of cells over
 * several frames. A drawing counter lets steps queued for an earlier list fall away once a newer
 * one arrives. Taps on a cell send requests, and the answers patch the affected cell instead of
 * redrawing the strip. Closing the shop asks for the factory's list again, which redraws the
 * factory beneath it.
 */
#include "screens/adventure/coast/def_coast_factory_layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/coast_requests.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/coast_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

using coast::coastWord;

namespace {

constexpr float barLeast = 8;
// The least number of lines drawn: three mechas are followed by two empty berths, while seven
// mechas get seven lines.
constexpr int shownLines = 5;
/// The lines that a frame makes, a league's mechas with their figures.
constexpr int linesAFrame = 2;
/// A price from here up means that the mecha is not for sale.
constexpr int notForSale = 1000000;

// A uid of 0 means that nobody controls the mecha; otherwise the player's own id decides between
// Own and Other.
LeaMechaControl controlOf(int uid) {
  if (uid == 0) return LeaMechaControl::Free;
  return uid == Utility::getSelfId() ? LeaMechaControl::Own : LeaMechaControl::Other;
}

/// A negative uid leaves the line as it is.
void showControl(DefCoastLeaMechaCell& cell, int uid) {
  if (uid >= 0) cell.setControl(controlOf(uid));
}

}  // namespace

// A line of the factory

bool DefCoastLeaMechaCell::init() { return initLayerWithMapFile(routeTable().layoutOf(LayoutId::CoastFactoryMecha)); }

void DefCoastLeaMechaCell::setCoat(int coatItem) {
  coast::showCoastFigure(node("area_role"), coatItem, 0.8f, {0.5f, 0.1f});
}

// A negative level just clears the area, which is how an empty berth shows none.
void DefCoastLeaMechaCell::setLev(int lv) {
  Node* area = node("area_lev");
  area->removeAllChildren();
  if (lv < 0) return;
  coast::showMarkup(area, fmt::format("#ffff10lv:#ffffff{}", lv), piece::textSize, anchor::bottom, {0.5f, 0});
}

// An empty text stands for a mecha without a controller: both plates turn grey and the word for
// free takes the name's place. Any other text restores the normal look, so a cell can change back
// and forth.
void DefCoastLeaMechaCell::setName(std::string_view text) {
  const bool free = text.empty();
  for (std::string_view plate : {"spr_name_fra", "spr_body_status"}) {
    auto* sprite = node<Sprite>(plate);
    free ? Utility::setSpriteGrayTexture(sprite) : Utility::setSpriteNormalTexture(sprite);
  }
  setText("lab_name", free ? coastWord("word_mecha_free") : std::string(text));
}

void DefCoastLeaMechaCell::setExp(int exp, int upexp) {
  setText("lab_exp", fmt::format("{}/{}", exp, upexp));
  piece::fillBar(node<Sprite>("spr_exp_fra"), fillRatio(exp, upexp), barLeast);
}

void DefCoastLeaMechaCell::setDur(int durable) {
  constexpr int whole = 100;
  setText("lab_dur", fmt::format("{}%", durable));
  piece::fillBar(node<Sprite>("spr_dur_fra"), fillRatio(durable, whole), barLeast);
}

// Free shows the control button and Own the release button, both with the button's background.
// Other hides all three.
void DefCoastLeaMechaCell::setControl(LeaMechaControl state) {
  setVisible("btn_control", state == LeaMechaControl::Free);
  setVisible("btn_release", state == LeaMechaControl::Own);
  setVisible("btn_bg", state != LeaMechaControl::Other);
}

void DefCoastLeaMechaCell::setEmptyStatus() {
  node("area_role")->removeAllChildren();
  setLev(-1);
  // Greys the plates, but also writes the word for free, so the name has to be blanked after this
  // call and not before.
  setName("");
  setText("lab_name", "");
  node("area_exp")->removeAllChildren();
  node("area_dur")->removeAllChildren();
  // Other is used here because it hides the buttons: nobody can take an empty berth.
  setControl(LeaMechaControl::Other);
  for (std::string_view part : {"spr_exp_fra", "spr_dur_fra", "lab_exp", "lab_dur"}) setVisible(part, false);
}

// The factory

bool DefCoastFactoryLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastFactory))) return false;
  selected_ = 0;
  onTap("btn_close", &DefCoastFactoryLayer::handleClose);
  onTap("btn_help", &DefCoastFactoryLayer::handleHelp);
  onTap("btn_shop", [this] { openPopupOver(*this, LayerId::DefCoastShop, PopupOpenStyle::Dim); });

  // Widens the strip to the screen and shifts it left by half the gain, before the list is laid
  // over it. A strip of 960 on a screen of 1136 gains 176 and moves by 88.
  Node* strip = node("area_scrol");
  const float added = static_cast<float>(Utility::getScreenWidth()) - strip->width();
  strip->setSize({strip->width() + added, strip->height()});
  strip->setPosition(strip->x() - added / 2, strip->y());
  list_ = addListOver(strip, {.direction = ScrollDirection::Horizontal});

  animate();
  // The actions started by animate move things without end; this check brings back what has gone
  // past its limit.
  everyFrame("drift", [this](float) { update(); });
  listen(event::defCoastLeaMechaList, &DefCoastFactoryLayer::eventLeaMechaList);
  listen(event::defCoastControl, &DefCoastFactoryLayer::eventControl);
  // Taking and releasing share a handler, because both end in a new uid and name for one mecha.
  listen(event::defCoastRelease, &DefCoastFactoryLayer::eventControl);
  // The mecha's details that are open already show a later answer themselves.
  listen(event::defCoastMechaInfo,
         [this] { openPopupOverOnce(*this, LayerId::DefCoastMechaInfo, PopupOpenStyle::Dim, selected_ + 1); });
  // Sent once the listeners are in place, so that the answer finds them.
  CoastRequests::sendDefCoastLeaMechaList();
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::DefCoastFactory));
  Utility::checkTeach(*this);
  return true;
}

Owned<Scene> DefCoastFactoryLayer::sceneWithMechainfo() {
  Owned<Node> factory = createScreen<DefCoastFactoryLayer>();
  if (!factory) return nullptr;
  constexpr float resultDelay = 1.6f;
  // What it tells of is the training whose fight the player is back from: one begun here once it is open waits for
  // the factory that its own fight comes back to.
  factory->after("trained", resultDelay, [gained = takeCoastTrainingGain()](float) {
    // A negative gain means there is nothing to tell. Zero brings the level limit warning, and
    // more than zero tells the experience gained.
    if (gained < 0) return;
    if (gained > 0) {
      Utility::showInfo(coastWord("word_train_get_exp", gained));
    } else {
      Utility::showWarning(word("warningWord.plist", "defcoast_mecha_lv_limit"));
    }
  });
  // The factory is given away here, so the delayed message has to be set up before this line.
  Owned<Scene> scene = Utility::createScene(std::move(factory));
  if (scene) openPopupOn(*scene, LayerId::DefCoastMechaInfo, PopupOpenStyle::Dim, 1);
  return scene;
}

void DefCoastFactoryLayer::handleClose() { openPopupInsteadOf(*this, LayerId::DefCoast); }
void DefCoastFactoryLayer::handleHelp() { coast::openTextHelp(*this, "help_factory"); }

/// The fans turn, and the clouds and the three rows of wheels drift and come round again.
void DefCoastFactoryLayer::animate() {
  // A step of 10 every 0.1 seconds makes 100 a second, repeated for as long as the node runs.
  constexpr float fanStep = 10, fanSeconds = 0.1f;
  for (int fan = 1; fan <= 2; ++fan) {
    node(fmt::format("spr_fan{}", fan))->runAction(act::forever(act::rotateBy(fanSeconds, fanStep)));
  }
  constexpr float cloudSpeeds[] = {10, 20};
  for (int cloud = 1; cloud <= 2; ++cloud) {
    Node* shown = node(fmt::format("spr_cloud{}", cloud));
    shown->runAction(act::forever(act::moveBy(1, {cloudSpeeds[cloud - 1], 0})));
    clouds_.push_back(shown);
  }
  struct Row {
    std::string_view stem;
    float speed;
  };
  constexpr int wheelsARow = 30;
  for (const Row row : {Row{"spr_wheel_up", 10}, Row{"spr_wheel_down", -10}, Row{"spr_wheel_back", 8}}) {
    // This reference holds until the next emplace_back, which may move the rows, so it must not be
    // kept beyond this pass of the loop.
    WheelRow& wheels = wheelRows_.emplace_back(WheelRow{.rightward = row.speed > 0});
    for (int i = 0; i < wheelsARow; ++i) {
      Node* wheel = node(fmt::format("{}{}", row.stem, i));
      wheel->runAction(act::forever(act::moveBy(1, {row.speed, 0})));
      wheels.wheels.push_back(wheel);
    }
    // The starting places of the end wheels are the fixed limits that update measures against.
    // They are stored because the wheels themselves move away.
    wheels.firstX = wheels.wheels.front()->x();
    wheels.lastX = wheels.wheels.back()->x();
  }
}

void DefCoastFactoryLayer::update() {
  const float screenWidth = static_cast<float>(Utility::getScreenWidth());
  for (Node* cloud : clouds_) {
    // A cloud is moved once it is wholly past the right edge, and comes back wholly hidden on the
    // left. On a screen 1000 wide, a cloud of 200 goes from just over 1100 to -100.
    if (cloud->x() - cloud->width() / 2 > screenWidth) cloud->setPosition(-cloud->width() / 2, cloud->y());
  }
  for (const WheelRow& row : wheelRows_) {
    for (Node* wheel : row.wheels) {
      const float half = wheel->width() / 2;
      if (row.rightward) {
        // The overshoot is carried over, so a long frame loses no distance. With firstX 0, lastX
        // 870 and wheels 30 wide the limit is 885, and a wheel at 887 goes to 2.
        const float excess = wheel->x() - (row.lastX + half);
        if (excess >= 0) wheel->setPosition(row.firstX + excess, wheel->y());
      } else {
        // The mirror case for leftward rows: with the same numbers the limit is -15, and a wheel
        // at -17 has an excess of -2 and goes to 868.
        const float excess = wheel->x() - (row.firstX - half);
        if (excess <= 0) wheel->setPosition(row.lastX + excess, wheel->y());
      }
    }
  }
}

/// Every mecha of the league has a line, and empty berths fill the factory's first five. The answer's frame makes the
/// first lines, and the rest come a few a frame after it, so that no frame makes the whole strip; a list drawn anew
/// meanwhile leaves the rest of this one unmade.
void DefCoastFactoryLayer::eventLeaMechaList() {
  list_->removeAllSubNode(true);
  // A copy of the answer, which eventControl keeps up to date until the next list replaces it.
  mechas_ = client().coast.leaMechas;
  // These pointers lead to cells that the list has just removed, so they are dropped before
  // anything can read them.
  cells_.clear();
  const int drawing = ++drawing_;
  const int lines = std::max(static_cast<int>(std::ssize(mechas_)), shownLines);
  const auto addLines = [this, drawing, lines](int from) {
    if (drawing != drawing_) return;
    for (int line = from; line < std::min(from + linesAFrame, lines); ++line) addLine(line);
  };
  addLines(0);
  for (int from = linesAFrame; from < lines; from += linesAFrame) {
    staged::buildLater(*this, [addLines, from] { addLines(from); });
  }
}

void DefCoastFactoryLayer::addLine(int line) {
  auto cell = make<DefCoastLeaMechaCell>();
  cell->init();
  const DefCoastMechaMain* mecha = findAt(mechas_, line);
  // Past the last mecha the line becomes an empty berth. It gets no tap handlers and is not
  // entered in cells_.
  if (!mecha) {
    cell->setEmptyStatus();
    list_->addSubNode(std::move(cell));
    return;
  }
  cell->setCoat(mecha->cid);
  cell->setLev(mecha->lv);
  cell->setName(mecha->uname);
  cell->setExp(mecha->exp, mecha->upexp);
  cell->setDur(mecha->durable);
  showControl(*cell, mecha->uid);
  // The mecha's id is copied into the handler, because the record it comes from goes when mechas_
  // is replaced.
  cell->onTap("btn_control", [mid = mecha->mid] { CoastRequests::sendDefCoastControl(mid); });
  cell->onTap("btn_release", [mid = mecha->mid] { CoastRequests::sendDefCoastRelease(mid); });
  cell->onTap("area_role", [this, line] { selectLine(line); });
  // Mechas come before empty berths and are added in line order, so cells_[i] shows mechas_[i].
  // eventControl relies on this.
  cells_.push_back(list_->addSubNode(std::move(cell)));
}

void DefCoastFactoryLayer::selectLine(int line) {
  const DefCoastMechaMain* mecha = findAt(mechas_, line);
  if (!mecha) return;
  // Set before the request goes out, since the answer's listener opens the detail with selected_ +
  // 1, counted from 1.
  selected_ = line;
  CoastRequests::sendDefCoastMechaInfo(mecha->mid);
}

// Finds the mecha by its id and changes the local copy first, then its cell if that has been made.
// An id that is not in the list changes nothing.
void DefCoastFactoryLayer::eventControl() {
  const DefCoastFactory::Controlled& changed = client().coast.factory.controlled;
  for (int line = 0; line < std::ssize(mechas_); ++line) {
    if (mechas_[line].mid != changed.mid) continue;
    mechas_[line].uid = changed.uid;
    mechas_[line].uname = changed.uname;
    // A line still to be made is made from the mecha as it stands now.
    if (DefCoastLeaMechaCell* const* cell = findAt(cells_, line)) {
      (*cell)->setName(changed.uname);
      showControl(**cell, changed.uid);
    }
    return;
  }
}

// An offer of the shop

bool DefCoastShopMechaCell::init() { return initLayerWithMapFile(routeTable().layoutOf(LayoutId::CoastShopMecha)); }

void DefCoastShopMechaCell::setCoat(int coatItem) {
  coast::showCoastFigure(node("area_role"), coatItem, 0.6f, anchor::bottom);
}

void DefCoastShopMechaCell::setName(std::string_view text) { setText("lab_name", text); }

void DefCoastShopMechaCell::setHon(int hon) {
  auto* label = node<Label>("lab_hon");
  // Sets the colour each time, as setUnableBuy turns the same label red.
  label->setColor({139, 255, 0});
  label->setText(coastWord("word_shop_hon", hon));
}

void DefCoastShopMechaCell::setDesc(std::string_view text) {
  Node* area = node("area_desc");
  area->removeAllChildren();
  constexpr int descSize = 18;
  constexpr float spare = 10;
  // The text gets 10 more in height than the area and is centred on it, so it may reach 5 beyond
  // the top and the bottom.
  auto label = Utility::createWord(text, {area->width(), area->height() + spare}, engine::TextAlign::left, "Helvetica",
                                   descSize, {254, 212, 126});
  label->setVerticalAlign(engine::VerticalAlign::centre);
  piece::put(*area, std::move(label), anchor::centre, area->size().centre());
}

/// The icons fill the slots from the first, skipping the skills that have none.
void DefCoastShopMechaCell::setSkill(const std::vector<int>& skills) {
  // Moves on only when an icon was placed: if the second of three skills has none, the third goes
  // into sk1.
  int slot = 0;
  for (const int skill : skills) {
    Owned<Sprite> icon = Utility::createSkillIcon(skill);
    if (!icon) continue;
    Node* holder = find(fmt::format("sk{}", slot));
    // The layout has a slot for each of the six skills that an offer can name.
    if (!holder) break;
    Utility::addIconAcross(holder, std::move(icon));
    ++slot;
  }
}

void DefCoastShopMechaCell::setHadBuy(bool bought) {
  setText("lab_btnbuy", word("btnWord.plist", bought ? "btn_buy2" : "btn_buy"));
  setEnabled("btn_buy", !bought);
  setVisible("img_hadbuy", bought);
}

void DefCoastShopMechaCell::setUnableBuy() {
  auto* label = node<Label>("lab_hon");
  label->setColor({255, 0, 0});
  label->setText(coastWord("word_shop_mecha_nobuy"));
  // Resets the button's word and hides the bought mark, but also enables the button, so the
  // disabling has to follow.
  setHadBuy(false);
  setEnabled("btn_buy", false);
}

// The shop

bool DefCoastShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastShop))) return false;
  onTap("btn_close", &DefCoastShopLayer::handleClose);
  list_ = addListOver(node("area_mecha_scrol"), {.direction = ScrollDirection::Horizontal});
  listen(event::defCoastMechaList, &DefCoastShopLayer::eventMechaList);
  listen(event::defCoastBuyMecha, &DefCoastShopLayer::eventBuyMecha);
  CoastRequests::sendDefCoastMechaList();
  Utility::checkTeach(*this);
  return true;
}

/// The factory shows what was bought.
void DefCoastShopLayer::handleClose() {
  UILayer::handleClose();
  // Sent after the pop-up has closed itself; nothing of this layer is used here. The answer makes
  // the factory draw its list anew.
  CoastRequests::sendDefCoastLeaMechaList();
}

// Each offer's cell, with its figure, is made in a frame of its own after the answer's; a list drawn anew meanwhile
// starts again.
void DefCoastShopLayer::eventMechaList() {
  list_->removeAllSubNode(true);
  offers_ = client().coast.shopMechas;
  cells_.clear();
  const int drawing = ++drawing_;
  for (int i = 0; i < std::ssize(offers_); ++i) {
    staged::buildLater(*this, [this, i, drawing] {
      // The check has to come first: addOffer indexes offers_ directly, and a newer list may be
      // shorter than the one this step was queued for.
      if (drawing == drawing_) addOffer(i);
    });
  }
}

void DefCoastShopLayer::addOffer(int i) {
  const DefCoastShopMecha& offer = offers_[i];
  auto cell = make<DefCoastShopMechaCell>();
  cell->init();
  cell->setCoat(offer.cid);
  cell->setName(offer.name);
  cell->setHon(offer.hon);
  cell->setDesc(offer.desc);
  cell->setSkill(offer.skills);
  // An honour price of 999999 is still on sale, while 1000000 is not.
  if (offer.hon < notForSale) {
    cell->setHadBuy(offer.buy);
  } else {
    cell->setUnableBuy();
  }
  cell->onTap("btn_buy", [this, i, id = offer.id] {
    // Remembers which cell to mark, because eventBuyMecha reads no id from the answer.
    selected_ = i;
    CoastRequests::sendDefCoastBuyMecha(id);
  });
  cells_.push_back(list_->addSubNode(std::move(cell)));
}

void DefCoastShopLayer::eventBuyMecha() {
  if (DefCoastShopMechaCell* const* cell = findAt(cells_, selected_)) (*cell)->setHadBuy(true);
  // Cleared so that a further answer without a new tap marks no cell.
  selected_ = -1;
}
