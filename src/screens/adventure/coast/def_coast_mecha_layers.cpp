/*
 * Shows one mecha in detail from the record at client().coast.mechaInfo, together with the pop-ups
 * that upgrade a part, repair the mecha or start a training fight. Taps send a request through
 * CoastRequests; the answer comes back as an event, and the handler redraws what it concerns from
 * the model, so the model must hold the new values before the event is raised. The upgrade and
 * repair events are heard both by the detail layer and by the pop-up above it, and each refreshes
 * its own nodes. The helpers at the top and the two status functions turn raw numbers into words,
 * colours and bar lengths.
 */
#include "screens/adventure/coast/def_coast_mecha_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/coast_requests.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/item_ids.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/coast_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

using coast::coastWord;
using coast::titleColour;

namespace {

constexpr float barLeast = 6;
constexpr int wholeDurability = 100;
// These mark the nodes that code adds to a layout's holder, so that a redraw can find and remove
// just those. flag_hp can hold a number and an arrow at once, so the two tags must differ.
constexpr int arrowTag = 100, valueTag = 101;
constexpr int attributeSize = 16, descSize = 18;

/// From sound to nearly broken.
constexpr std::array<std::string_view, 5> statusColours{"#30d105", "#966efa", "#fab419", "#fa6464", "#c80f0f"};

std::string attWord(int attr) { return word("attWord.plist", fmt::format("label_{}", attr)); }

/// What a part raises, and by how much.
std::string partDesc(int attr, int val) {
  // A "#rrggbb" colours the text that follows it: the attribute's name takes the first colour, the
  // amount stands out in the second, and the closing bracket returns to the first.
  return fmt::format("#e2cfa5( {}{}#ffad00 {}#e2cfa5 )", coastWord("word_mecha_add_attr"), attWord(attr), val);
}

// A reference to the model's own record and not a copy: a button's callback that calls this again
// at the tap gets the values of that moment.
const DefCoastMechaInfo& shownMecha() { return client().coast.mechaInfo; }

// The last two digits of the id choose the picture, without padding: 1203 gives
// mecha_unit_icon3.png and 1212 gives mecha_unit_icon12.png. The remainder of a negative id keeps
// its sign, so callers must sort that case out before they ask for a file.
std::string unitIcon(int id) { return Utility::getImagePath(fmt::format("haian/mecha_unit_icon{}.png", id % 100)); }
constexpr std::string_view weakArrow = "haian/jiantou.png";

/// "name: value", the name in the title's colour.
std::string titled(std::string_view key, std::string_view value) {
  return fmt::format("{}{}#ffffff{}", titleColour, coastWord(key), value);
}

void showMechaName(UILayer& screen, const DefCoastMechaInfo& mecha) {
  coast::showMarkup(screen.node("area_mecha_name"), titled("word_mecha_name", mecha.name), piece::textSize,
                    anchor::left, anchor::left);
}

// Durability is counted out of 100, so the same number serves as the percentage and as the bar's
// share: 73 writes "73%" and passes 73 of 100 to the bar.
void showDurabilityBar(UILayer& screen, std::string_view label, std::string_view bar, int durable) {
  screen.setText(label, fmt::format("{}%", durable));
  piece::fillBar(screen.node<Sprite>(bar), fillRatio(durable, wholeDurability), barLeast);
}

}  // namespace

MechaStatus mechaStatus(int durable) {
  // The place of a threshold in this list is the value of the status, so the list must keep
  // falling and match the order of MechaStatus. 80 gives Sound, 79 and 60 give Scratched, 59 gives
  // Dented, 20 gives Battered and 19 gives Wrecked.
  constexpr std::array thresholds{80, 60, 40, 20};
  // A negative durability counts as Sound. Without this line it would pass every threshold by and
  // come out as Wrecked.
  if (durable < 0) return MechaStatus::Sound;
  for (int status = 0; status < std::ssize(thresholds); ++status) {
    if (durable >= thresholds[status]) return static_cast<MechaStatus>(status);
  }
  return MechaStatus::Wrecked;
}

UnitTrainStatus unitTrainStatus(const DefCoastMechaEqu& part, int lvup) {
  // The limit is tested before the experience: a part at level 10 with a limit of 10 is AtLimit
  // even when its experience is full. Below the limit, experience equal to what is needed is
  // already enough for Ready.
  if (part.lv >= lvup) return UnitTrainStatus::AtLimit;
  return part.exp >= part.upexp ? UnitTrainStatus::Ready : UnitTrainStatus::Gaining;
}

// A part

bool DefCoastMechaUnit::init() { return initLayerWithMapFile(routeTable().layoutOf(LayoutId::CoastMechaUnit)); }

// Empties the area first, so a redraw replaces the old picture. A negative remainder, or a picture
// that cannot be had, leaves the area empty.
void DefCoastMechaUnit::setIcon(int id) {
  Node* area = node("area_icon");
  area->removeAllChildren();
  if (id % 100 < 0) return;
  if (Owned<Sprite> icon = piece::pictureIfAny(unitIcon(id))) {
    Utility::addChildInCenterPos(area, std::move(icon));
  }
}

void DefCoastMechaUnit::setName(std::string_view name, int lv) {
  setText("lab_name", fmt::format("{} LV{}", name, lv));
}

void DefCoastMechaUnit::setExp(int exp, int upexp) {
  setText("lab_prog", fmt::format("{}/{}", exp, upexp));
  piece::fillBar(node<Sprite>("img_prog"), fillRatio(exp, upexp));
}

void DefCoastMechaUnit::setDesc(int attr, int val) {
  coast::showMarkup(node("area_desc"), partDesc(attr, val), descSize, anchor::bottomLeft, {0, 0});
}

// Sets all three nodes on each call, so exactly one of them shows whatever state the line was in
// before.
void DefCoastMechaUnit::setStatus(UnitTrainStatus state) {
  setVisible("btn_add", state == UnitTrainStatus::Gaining);
  setVisible("btn_upgrade", state == UnitTrainStatus::Ready);
  setVisible("lab_lv_limit", state == UnitTrainStatus::AtLimit);
}

// The detail

void DefCoastMechaInfoLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::CoastMechaUnit));
  list.addImages({std::string(weakArrow)});
  // Reads the model at the moment of the call, so the mecha's record has to be there before
  // preloading starts. Parts with a negative remainder are passed over, just as setIcon draws
  // nothing for them.
  for (const DefCoastMechaEqu& part : shownMecha().equs) {
    if (part.id % 100 >= 0) list.addFiles({unitIcon(part.id)});
  }
  for (const int skill : shownMecha().skills) list.addFiles({Utility::skillIconFile(skill)});
  preloadFigure(list, {.coatId = itemId::coatLookOf(shownMecha().cid)});
}

bool DefCoastMechaInfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastMechaInfo))) return false;
  onTap("btn_close", &DefCoastMechaInfoLayer::handleClose);
  onTap("btn_repair", [] { CoastRequests::sendDefCoastRepairInfo(); });
  onTap("btn_train", [] { CoastRequests::sendDefCoastInitTrain(); });
  // The list must exist before drawMecha runs below, since that empties it and queues the parts
  // for it.
  parts_ = addListOver<ScrollLayer>(node("area_scrol"));

  listen(event::defCoastTrain, &DefCoastMechaInfoLayer::drawMecha);
  listen(event::defCoastReveal, &DefCoastMechaInfoLayer::eventReveal);
  listen(event::defCoastUpgradeInfo, &DefCoastMechaInfoLayer::eventUpgradeInfo);
  listen(event::defCoastUpgradeSkill, &DefCoastMechaInfoLayer::eventUpgradeSkill);
  // The pop-up that is open already shows a later answer itself.
  listen(event::defCoastRepairInfo,
         [this] { openPopupOverOnce(*this, LayerId::DefCoastMechaRepair, PopupOpenStyle::Dim, plantOrder_); });
  listen(event::defCoastRepair, &DefCoastMechaInfoLayer::eventRepair);
  listen(event::defCoastInitTrain,
         [this] { openPopupOverOnce(*this, LayerId::DefCoastMechaTrain, PopupOpenStyle::Dim); });
  drawMecha();
  Utility::checkTeach(*this);
  return true;
}

/// The factory shows what has changed.
void DefCoastMechaInfoLayer::handleClose() {
  UILayer::handleClose();
  // Sent after the base class has closed the layer; the call is static and needs nothing from this
  // object.
  CoastRequests::sendDefCoastLeaMechaList();
}

// Redraws the whole mecha, both at the start and after a training result. The values are drawn at
// once, while the part panels are only queued here and follow through addUnit.
void DefCoastMechaInfoLayer::drawMecha() {
  const DefCoastMechaInfo& mecha = shownMecha();
  coast::showCoastFigure(node("area_role"), mecha.cid, 0.8f, anchor::centre);
  coast::showMarkup(node("area_lv"), fmt::format("#fdb400lv:#ffffff{}", mecha.lv), piece::textSize, anchor::bottom,
                    {0.5f, 0});
  drawGrowth();
  showMechaName(*this, mecha);
  // An empty uname means that nobody controls the mecha, and a plain word takes the place of the
  // titled name.
  coast::showMarkup(node("area_control_name"),
                    mecha.uname.empty() ? coastWord("word_nobody") : titled("word_control_name", mecha.uname),
                    piece::textSize, anchor::left, anchor::left);
  drawFighting();

  // Counts the icons placed, not the skills read: if the second of three skills has no icon, the
  // first and third take sk0 and sk1 and no gap is left.
  int slot = 0;
  for (const int skill : mecha.skills) {
    Owned<Sprite> icon = Utility::createSkillIcon(skill);
    if (!icon) continue;
    // The layout has a slot for each of the six skills that a mecha can have.
    Node* holder = find(fmt::format("sk{}", slot));
    // The layout sets how many icons fit; the first slot it lacks ends the loop.
    if (!holder) break;
    holder->removeAllChildren();
    Utility::addIconAcross(holder, std::move(icon));
    ++slot;
  }

  // Each part's panel is a layout of its own, made in a frame of its own after this one; the mecha drawn anew meanwhile
  // starts them again.
  parts_->removeAllSubNode(true);
  // These are bare pointers to panels that the list owns, so they must go together with the list's
  // contents or they would point at destroyed nodes.
  units_.clear();
  // Each queued build keeps the number of its own drawing. If drawing 1 still has parts waiting
  // when the mecha is drawn again, the counter becomes 2 and the waiting builds do nothing, so no
  // part appears twice.
  const int drawing = ++drawing_;
  for (int index = 0; index < std::ssize(mecha.equs); ++index) {
    staged::buildLater(*this, [this, index, drawing] {
      if (drawing == drawing_) addUnit(index);
    });
  }
}

// Panels must be added in the order of mecha.equs, because the same index finds the part in the
// model and its panel in units_.
void DefCoastMechaInfoLayer::addUnit(int index) {
  // The panel that was last until now gets its line back, as another one follows it.
  if (!units_.empty()) units_.back()->setVisible("area_line", true);
  auto unit = make<DefCoastMechaUnit>();
  unit->init();
  unit->onTap("btn_add", [this, index] { handleReveal(index); });
  unit->onTap("btn_upgrade", [this, index] { handleUpgrade(index); });
  // The panel has to be in units_ before drawUnit is called, which looks it up there by index.
  units_.push_back(parts_->addSubNode(std::move(unit)));
  drawUnit(index);
  // The last one has no line under it.
  units_.back()->setVisible("area_line", false);
}

// The experience and the durability bar, kept apart from drawMecha so that a repair can refresh
// them without building the parts again.
void DefCoastMechaInfoLayer::drawGrowth() {
  const DefCoastMechaInfo& mecha = shownMecha();
  setText("lab_exp", fmt::format("{}/{}", mecha.exp, mecha.upexp));
  piece::fillBar(node<Sprite>("spr_grop_exp"), fillRatio(mecha.exp, mecha.upexp), barLeast);
  showDurabilityBar(*this, "lab_dur", "spr_grop_dur", mecha.durable);
}

/// A worn mecha's health and attack show in red.
void DefCoastMechaInfoLayer::drawFighting() {
  const DefCoastMechaInfo& mecha = shownMecha();
  // Any status but Sound counts as worn, which means a durability from 0 to 79.
  const bool worn = mechaStatus(mecha.durable) != MechaStatus::Sound;
  constexpr Color red{255, 0, 0}, white{255, 255, 255};
  // The number ends just inside the flag's right edge, where a worn mecha's arrow begins.
  const auto flag = [this](std::string_view name, int value, Color colour) {
    constexpr float inset = 5;
    Node* holder = node(name);
    // Takes away only the earlier number. The arrow that drawCondition may have put on the same
    // holder has a tag of its own and is left alone.
    if (Node* shown = holder->childByTag<Node>(valueTag)) shown->removeFromParent();
    Label* number = piece::put(*holder, piece::text(std::to_string(value), piece::textSize, colour), anchor::right,
                               {holder->width() - inset, holder->height() / 2});
    number->setTag(valueTag);
  };
  flag("flag_hp", mecha.hp, worn ? red : white);
  flag("flag_sp", mecha.sp, white);

  struct Line {
    std::string_view node;
    int attr;
    int value;
  };
  const auto show = [this](std::string_view area, std::string_view text) {
    coast::showMarkup(node(area), text, attributeSize, anchor::left, anchor::left);
  };
  // Attack is a range, so 120 and 150 read "120~150", and its numbers turn red when the mecha is
  // worn.
  show("area_att",
       fmt::format("{}{}{}{}~{}", titleColour, attWord(5), worn ? "：#ff0000" : "：#ffffff", mecha.min, mecha.max));
  // The number picks only the label from attWord.plist; the value comes from its own field, so the
  // two must be kept paired by hand.
  for (const Line line :
       {Line{"area_spe", 4, mecha.spe}, Line{"area_def", 8, mecha.def}, Line{"area_bre", 9, mecha.bre},
        Line{"area_cri", 14, mecha.cri}, Line{"area_dod", 15, mecha.dod}, Line{"area_hit", 16, mecha.hit},
        Line{"area_tou", 17, mecha.tou}}) {
    show(line.node, fmt::format("{}{}：#ffffff{}", titleColour, attWord(line.attr), line.value));
  }
  // Called from here so that whoever redraws the values also refreshes the status word and the
  // arrows, and the red numbers and the arrows agree.
  drawCondition();
}

void DefCoastMechaInfoLayer::drawCondition() {
  // One number picks both the colour and the word: durability 55 is status 2, which takes the
  // third colour and "word_mechastatus2". A new status therefore needs an entry in statusColours,
  // or at() throws.
  const int status = static_cast<int>(mechaStatus(shownMecha().durable));
  coast::showMarkup(node("area_order"),
                    fmt::format("{}{}{}{}", titleColour, coastWord("word_mecha_status"), statusColours.at(status),
                                coastWord(fmt::format("word_mechastatus{}", status))),
                    piece::textSize, anchor::left, anchor::left);
  for (std::string_view marked : {"flag_hp", "area_att"}) {
    Node* holder = node(marked);
    // The old arrow goes before the status is looked at, so a mecha repaired to Sound loses its
    // arrows and a worn one never collects a second.
    if (Node* arrow = holder->childByTag<Node>(arrowTag)) arrow->removeFromParent();
    if (status == 0) continue;
    if (Owned<Sprite> arrow = Sprite::create(Utility::getImagePath(weakArrow))) {
      arrow->setTag(arrowTag);
      // Anchored by its left edge at the holder's full width, the arrow stands just outside the
      // holder, beside the number.
      piece::put(*holder, std::move(arrow), anchor::left, {holder->width(), holder->height() / 2});
    }
  }
}

// Does nothing if the part or its panel is not there. That happens when an answer arrives before
// the panel's frame has come; addUnit then draws it from the model anyway.
void DefCoastMechaInfoLayer::drawUnit(int index) {
  const DefCoastMechaEqu* part = findAt(shownMecha().equs, index);
  DefCoastMechaUnit* const* unit = findAt(units_, index);
  if (!part || !unit) return;
  (*unit)->setIcon(part->id);
  (*unit)->setName(part->name, part->lv);
  (*unit)->setExp(part->exp, part->upexp);
  (*unit)->setDesc(part->attr, part->val);
  (*unit)->setStatus(unitTrainStatus(*part, shownMecha().lvup));
}

void DefCoastMechaInfoLayer::handleReveal(int index) {
  const DefCoastMechaInfo& mecha = shownMecha();
  const DefCoastMechaEqu* part = findAt(mecha.equs, index);
  if (!part) return;
  // The price is the cost of one times the count: 5 and 3 ask for 15. The mecha's and the part's
  // ids are copied when the prompt opens, so the confirmed request names the part that was tapped.
  Utility::confirmPrice("defcoast_unit_add_need",
                        {*this, [mid = mecha.mid, id = part->id] { CoastRequests::sendDefCoastReveal(mid, id); }},
                        mecha.dia * mecha.count);
}

void DefCoastMechaInfoLayer::eventReveal() {
  const DefCoastMechaInfo& mecha = shownMecha();
  const DefCoastFactory::Reveal& revealed = client().coast.factory.reveal;
  const auto part = std::ranges::find(mecha.equs, revealed.sid, &DefCoastMechaEqu::id);
  // An answer for a part that this mecha lacks, or one without a gain, shows nothing and redraws
  // nothing.
  if (part == mecha.equs.end() || !revealed.gained) return;
  Utility::showInfo(word("infoWord.plist", "defcoast_unit_streng", *revealed.gained));
  // The iterator's distance from the start is the part's index, and only that line is drawn again,
  // from the model and not from the answer.
  drawUnit(static_cast<int>(part - mecha.equs.begin()));
}

void DefCoastMechaInfoLayer::handleUpgrade(int index) {
  const DefCoastMechaEqu* part = findAt(shownMecha().equs, index);
  if (!part) return;
  // Kept until the answer arrives, because eventUpgradeInfo gets no argument that tells it which
  // part was asked about.
  chosenPart_ = index;
  CoastRequests::sendDefCoastUpgradeInfo(shownMecha().mid, part->id);
}

void DefCoastMechaInfoLayer::eventUpgradeInfo() {
  // chosenPart_ starts at -1, which finds no part, so an answer before any tap opens nothing. The
  // pop-up keeps its own copy of the part.
  if (const DefCoastMechaEqu* part = findAt(shownMecha().equs, chosenPart_)) {
    openPopupOver(*this, LayerId::DefCoastMechaUpgrade, PopupOpenStyle::Dim, *part);
  }
}

/// Only a result for the mecha on show changes it.
void DefCoastMechaInfoLayer::eventUpgradeSkill() {
  const DefCoastMechaInfo& mecha = shownMecha();
  const DefCoastMechaInfo& result = client().coast.factory.upgradedMecha;
  if (result.mid != mecha.mid) return;
  // The result only tells which parts to redraw; drawUnit takes their values from the mecha on
  // show. The fighting values follow, since a part adds to an attribute.
  for (const DefCoastMechaEqu& upgraded : result.equs) {
    for (int index = 0; index < std::ssize(mecha.equs); ++index) {
      if (mecha.equs[index].id == upgraded.id) drawUnit(index);
    }
  }
  drawFighting();
}

void DefCoastMechaInfoLayer::eventRepair() {
  const DefCoastFactory::Repair& repair = client().coast.factory.repair;
  // A repair of another mecha is passed over. For this one both halves are redrawn, because new
  // durability moves the bar and may also change the status, the red numbers and the arrows.
  if (repair.mid != shownMecha().mid) return;
  drawGrowth();
  drawFighting();
}

// The upgrade

bool DefCoastMechaUpgradeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastMechaUpgrade))) return false;
  onTap("btn_close", &DefCoastMechaUpgradeLayer::handleClose);
  const DefCoastFactory::UpgradeInfo& next = client().coast.factory.upgradeInfo;
  // Fills one half of the comparison: side 1 is the part as it is, side 2 the next level with the
  // value from upgradeInfo. A part at level 4 shows LV4 beside LV5. The part is the copy taken at
  // opening, so both halves stay as they were when the model changes.
  const auto side = [this](int n, int lv, int val) {
    Node* icon = node(fmt::format("img_icon{}", n));
    icon->removeAllChildren();
    // Here a negative remainder falls back to picture 0, where the part's line in the detail shows
    // none.
    if (Owned<Sprite> picture = piece::pictureIfAny(unitIcon(std::max(0, part_.id % 100)))) {
      Utility::addChildInCenterPos(icon, std::move(picture));
    }
    setText(fmt::format("lab_name{}", n), fmt::format("{} LV{}", part_.name, lv));
    coast::showMarkup(node(fmt::format("area_desc{}", n)), partDesc(part_.attr, val), piece::textSize, anchor::centre,
                      anchor::centre);
  };
  side(1, part_.lv, part_.val);
  side(2, part_.lv + 1, next.val);
  setText("lab_hon", coastWord("word_unit_upgrade_hot", next.hon));
  onTap("btn_upgrade", [this] { CoastRequests::sendDefCoastUpgradeSkill(shownMecha().mid, part_.id); });
  listen(event::defCoastUpgradeSkill, [this] {
    // The closing is handed to the prompt as its callback instead of being done here.
    Utility::showWarningCallFunWithKey("defcoast_unit_upgrade_fin", {*this, [this] { handleClose(); }});
  });
  Utility::checkTeach(*this);
  return true;
}

// The repair

bool DefCoastMechaRepairLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastMechaRepair))) return false;
  onTap("btn_close", &DefCoastMechaRepairLayer::handleClose);
  const DefCoastMechaInfo& mecha = shownMecha();
  const DefCoastFactory::RepairInfo& price = client().coast.factory.repairInfo;
  coast::showMarkup(node("area_order"),
                    fmt::format("{}{}#ffffff{}", titleColour, coastWord("word_plant_num"), plantOrder_),
                    piece::textSize, anchor::left, anchor::left);
  setText("lab_repair", fmt::format("{}/{}", price.userval, price.needval));
  showMechaName(*this, mecha);
  coast::showCoastFigure(node("area_role"), mecha.cid, 0.8f, {0.5f, 0.7f});
  showDurability(mecha.durable);
  // Each step turns a fan by 10 in 0.1 seconds and repeats for ever, a steady 100 a second.
  constexpr float fanStep = 10, fanSeconds = 0.1f;
  for (int fan = 1; fan <= 2; ++fan) {
    node(fmt::format("spr_fan{}", fan))->runAction(act::forever(act::rotateBy(fanSeconds, fanStep)));
  }
  onTap("btn_repair", [] { CoastRequests::sendDefCoastRepair(shownMecha().mid); });
  listen(event::defCoastRepair, &DefCoastMechaRepairLayer::eventRepair);
  Utility::checkTeach(*this);
  return true;
}

void DefCoastMechaRepairLayer::showDurability(int durable) {
  showDurabilityBar(*this, "lab_prog", "spr_prog", durable);
}

void DefCoastMechaRepairLayer::eventRepair() {
  const DefCoastFactory& factory = client().coast.factory;
  // What the member has comes from the repair's answer, while what is needed still comes from the
  // earlier repairInfo.
  setText("lab_repair", fmt::format("{}/{}", factory.repair.userval, factory.repairInfo.needval));
  // Only the bar depends on the mecha being the one on show; the spark and the reputation gained
  // are shown for any repair answer.
  if (factory.repair.mid == shownMecha().mid) showDurability(factory.repair.durable);
  Node* area = node("area_role");
  Owned<ActionSprite> spark = ActionSprite::spriteWithActionFile("skill18-att.act");
  spark->setPosition(area->size().centre());
  area->addChild(std::move(spark))->playAni(PlayMode::Once);
  Utility::showOpenBoxItem({{.id = itemId::reputation, .num = factory.repair.repu}});
}

// The training

bool DefCoastMechaTrainLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastMechaTrain))) return false;
  onTap("btn_close", &DefCoastMechaTrainLayer::handleClose);
  const auto& choices = client().coast.factory.trainChoices;
  // n counts from 1 because the layout's names, the words and the request all do; only the array
  // is read from 0.
  for (int n = 1; n <= std::ssize(choices); ++n) {
    const DefCoastTrainChoice& choice = choices[n - 1];
    setText(fmt::format("lab_dif_name{}", n), coastWord(fmt::format("word_train_difname{}", n)));
    setText(fmt::format("lab_use{}", n), choice.price);
    setText(fmt::format("lab_get{}", n), choice.repu);
    setText(fmt::format("lab_hon{}", n), fmt::format("{} +{}", coastWord("word_train_hon"), choice.hon));
    // Charged at the tap: the prices stand beside the buttons.
    onTap(fmt::format("btn_dif{}", n), [this, n] {
      // The hand-off is asked for before the request is sent, so it is in place by the time the
      // answer can arrive.
      askForFight(*this, SceneId::DefCoastMechaTrain);
      CoastRequests::sendDefCoastTrain(shownMecha().mid, n);
    });
  }
  Utility::checkTeach(*this);
  return true;
}
