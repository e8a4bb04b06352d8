/*
 * Shows people in a paged grid beside a row of mercenary slots, and turns taps into menus and
 * drags into drops. The people, occupants and badges come from listed, occupantOf and badgeOf,
 * which are asked anew at each tap or drag. drawPage takes a snapshot of the list,
 * drawPageOverFrames reads pictures and makes figures over several frames, and showPage puts them
 * all up together and sets shownFirst_, by which taps find their person. Slots are drawn one by
 * one, each drawing numbered so that a late one gives way to a newer. build loads the layout and
 * must come before the rest.
 */
#include "screens/growth/mercenary/mercenary_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "client/bag/worn.h"
#include "client/friends/friends_requests.h"
#include "client/mail/mail.h"
#include "client/player/player_queries.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "ui/action/tab_looks.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"
#include "widgets/badges.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr int figureTag = 100;
/// Figures are dear to make, so a page's are made in the frames after it is asked for, this many a frame, and shown
/// together in the frame after the last.
constexpr int figuresAFrame = iMaxUserOnePage_Mer;
constexpr int badgeTag = 101;
// The same number as badgeTag does no harm, because badges hang in the grid's cells and marks in
// the slots, and tags are looked up under one parent.
constexpr int markTag = 101;
constexpr float cellScale = 0.65f;
constexpr float slotScale = 0.55f;
constexpr float cellDragScale = 0.455f;
constexpr Point cellFigureAt{0.5f, 0.25f};
constexpr Point slotFigureAt{0.23f, 0.3f};
constexpr Point playerMarkAt{0.8f, 0.3f};
constexpr Point farMarkAt{0.85f, 0.3f};
constexpr Point menuPlace{0.8f, 0.5f};
constexpr Point menuPlaceLeft{0.2f, 0.5f};
constexpr float badgeScale = 1.2f;
constexpr int levelFontSize = 20;
constexpr int menuWidth = 130;
constexpr Color white{255, 255, 255};
constexpr std::string_view tabGroup = "group1";

std::string at(std::string_view stem, int index) { return fmt::format("{}{}", stem, index); }

std::string localizedFile(std::string_view file) {
  return Utility::findLocalizationFile(std::string(file), folder::localization);
}
Owned<Sprite> localizedPicture(std::string_view file) { return Sprite::createOrEmpty(localizedFile(file)); }

std::string_view badgePicture(bool hired) { return hired ? "G-6.png" : "unhirable.png"; }

}  // namespace

void MercenaryGrid::preload(PreloadList& list) {
  list.addImages({std::string(ActionCallFun::selectedFriendTab), std::string(ActionCallFun::unselectedFriendTab)});
}

// Describes the player as an occupant, so that slots can draw the hero and the hired with the same
// code.
SlotOccupant SlotOccupant::player() {
  return {.id = Utility::getSelfId(),
          .isPlayer = true,
          .coatType = Utility::getCurCoatType(),
          .coat = Utility::getCurCoatId(),
          .name = Utility::getCurName(),
          .level = Utility::getCurLevel()};
}

bool MercenaryGrid::build(LayerId layout, HelpType help) {
  // On failure nothing has been bound yet, and the caller gets false.
  if (!initLayerWithMapFile(routeTable().layoutOf(layout))) return false;
  help_ = help;
  // Cells and slots answer to both taps and drags, so a finger that has moved must not count as a
  // tap as well.
  setMoveCancelsTap(true);
  Node* ground = node("layer_bg");
  // Only the width is stretched: a ground of 960 in a window of 1200 is scaled by 1.25.
  ground->setScaleX(safeRatio(Utility::getScreenWidth(), ground->width()));
  bindSlots();
  bindCells();

  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (int tab = 0; tab < 2; ++tab) {
    addTab(
        at("btn_", tab), look, [this, tab] { switchTab(tab); }, tabGroup);
  }
  selectedInTouchGroup("btn_0", tabGroup);
  onTap("btn_close", &MercenaryGrid::handleClose);
  onTap("btn_help", &MercenaryGrid::handleHelp);
  onTap("btn_up", &MercenaryGrid::handleUp);
  onTap("btn_down", &MercenaryGrid::handleDown);
  coverFather();
  return true;
}

// A head bar that was raised over another screen would take this one's touches.
void MercenaryGrid::onEnter() {
  if (RoleHeadLayer::sharedTouchPriority() < 0) fire(event::changeHeadPriority);
}

// Many figures were loaded for the grid.
void MercenaryGrid::onCleanUp() { Utility::dropUnusedPictures(); }

void MercenaryGrid::bindSlots() {
  for (int slot = 0; slot < slotCount; ++slot) {
    // The frames stay hidden until showFrames says how many are open.
    setVisible(at("merbg", slot), false);
    const std::string holder = at("mer_bg", slot);
    onTap(holder, [this, slot] {
      closeMenu();
      // The occupant is asked for at the tap, since a slot may change hands after it was bound.
      if (const std::optional<SlotOccupant> occupant = occupantOf(slot)) {
        handleTapMer(slot, *occupant, *node(at("mer_bg", slot)));
      }
    });
    onDrag(holder, [this, slot] { return pickUpSlot(slot); });
  }
}

void MercenaryGrid::bindCells() {
  for (int cell = 0; cell < iMaxUserOnePage_Mer; ++cell) {
    const std::string icon = at("icon_role", cell);
    onTap(icon, [this, cell] {
      closeMenu();
      const std::vector<LUser> people = listed();
      // Counts from shownFirst_ and not from page_, because page_ may already name a page that is
      // still being made. With shownFirst_ at 8, a tap on cell 3 means person 11, the one on view.
      const int index = shownFirst_ + cell;
      if (index < std::ssize(people)) handleTapFriends(people[index], *node(at("icon_role", cell)));
    });
    onDrag(icon, [this, cell] { return pickUpPerson(cell); });
  }
}

std::optional<Cargo> MercenaryGrid::pickUpPerson(int cell) {
  const std::vector<LUser> people = listed();
  const int index = shownFirst_ + cell;
  // An empty cell yields no cargo, so there is nothing to drag.
  if (index >= std::ssize(people)) return std::nullopt;
  const LUser& person = people[index];
  Owned<ActionSprite> icon = Utility::getWaitActSpriteWithCoat(1, person.icon, true, false);
  icon->setScale(cellDragScale);
  icon->setVisible(false);
  // The cargo carries the person's id, because the list is a local copy that is gone when the
  // finger lifts. A drop anywhere but on a slot changes nothing.
  return Cargo{.icon = std::move(icon), .onDrop = [this, id = person.id](Node& target) {
                 if (const std::optional<int> slot = slotOf(target)) dropPerson(id, *slot);
               }};
}

std::optional<Cargo> MercenaryGrid::pickUpSlot(int slot) {
  const std::optional<SlotOccupant> occupant = occupantOf(slot);
  if (!occupant) return std::nullopt;
  Owned<ActionSprite> icon = Utility::getWaitActSpriteWithCoat(occupant->coatType, occupant->coat, true, false);
  icon->setScale(slotScale);
  icon->setVisible(false);
  // The slot may have changed hands before the finger lifts: then the drag is over.
  return Cargo{.icon = std::move(icon), .onDrop = [this, slot, id = occupant->id](Node& target) {
                 const std::optional<SlotOccupant> now = occupantOf(slot);
                 if (!now || now->id != id) return;
                 const std::optional<int> to = slotOf(target);
                 // A drop on a slot, even the one it came from, goes to dropSlotOnSlot; a drop
                 // elsewhere goes to dropSlotOff.
                 if (to) return dropSlotOnSlot(slot, *to);
                 dropSlotOff(slot);
               }};
}

std::optional<int> MercenaryGrid::slotOf(const Node& target) const {
  for (int slot = 0; slot < slotCount; ++slot) {
    // Compares addresses, so only the holder node itself counts and not a child of it.
    if (find(at("mer_bg", slot)) == &target) return slot;
  }
  return std::nullopt;
}

// The page

int MercenaryGrid::pageCount() const {
  const int count = static_cast<int>(listed().size());
  // Rounds up: if a page held 8, 17 people would give (17 + 7) / 8 = 3 pages. An empty list gives
  // 0, which the paging has to allow for.
  return (count + iMaxUserOnePage_Mer - 1) / iMaxUserOnePage_Mer;
}

void MercenaryGrid::drawPage() {
  // Has to be read before the snapshot is replaced. If a drawing is under way, its next part is
  // already waiting and will find the new snapshot; scheduling another would set two chains of
  // parts to work on one page.
  const bool drawing = pageDrawing_ != nullptr;
  // Drawn anew before it showed, the page starts again in the frames that were to make it.
  pageDrawing_ = std::make_unique<PageDrawing>(listed(), page_ * iMaxUserOnePage_Mer,
                                               fmt::format("{}/{}", page_ + 1, pageCount()));
  if (!drawing) staged::buildLater(*this, [this] { drawPageOverFrames(); });
}

// The people that an answer has just named may wear coats never read: the page waits for a decoder thread to read
// their pictures, while the parsing thread reads their sheets' descriptions, before it makes their figures.
void MercenaryGrid::drawPageOverFrames() {
  // Fetched again in every part, since drawPage may have put a new snapshot here in the meantime.
  PageDrawing& page = *pageDrawing_;
  if (!page.picturesIn) {
    // The flag is shared with the callback. If the page is replaced while its pictures are being
    // read, the late callback sets the old page's flag and the new page goes on waiting for its
    // own.
    page.picturesIn = std::make_shared<bool>(false);
    PreloadList pictures;
    std::vector<int> looks;
    for (int cell = 0; cell < iMaxUserOnePage_Mer; ++cell) {
      const int index = page.first + cell;
      if (index >= std::ssize(page.people)) break;
      const LUser& person = page.people[index];
      preloadFigure(pictures, {.coatId = person.icon});
      // A negative icon means no coat, so there are no sheets to read for it.
      if (person.icon >= 0) looks.push_back(person.icon);
      if (const Badge badge = badgeOf(person); badge != Badge::None) {
        pictures.addFiles({localizedFile(badgePicture(badge == Badge::Hired))});
      }
    }
    const bool parsing = Utility::readCoatSheetsAhead(1, looks);
    whenPicturesRead(pictures.imageFiles(), [in = page.picturesIn] { *in = true; });
    // Sheets still to be parsed leave the figures to a later part however soon the pictures are in.
    if (parsing) return staged::buildLater(*this, [this] { drawPageOverFrames(); });
  }
  // Looks again in a later part until the callback has set the flag.
  if (!*page.picturesIn) return staged::buildLater(*this, [this] { drawPageOverFrames(); });
  // The exchange empties pageDrawing_ first, so the page no longer counts as being drawn, while
  // the pointer it returns keeps the snapshot alive until showPage is done.
  if (page.made == iMaxUserOnePage_Mer) return showPage(*std::exchange(pageDrawing_, nullptr));
  // figuresAFrame is a full page at present, so one pass makes them all; a smaller number would
  // spread them over more frames. Cells without a person keep an empty figure.
  for (const int last = std::min(page.made + figuresAFrame, iMaxUserOnePage_Mer); page.made < last; ++page.made) {
    const int index = page.first + page.made;
    if (index < std::ssize(page.people)) page.figures[page.made] = makeFigure({.coatId = page.people[index].icon});
  }
  staged::buildLater(*this, [this] { drawPageOverFrames(); });
}

void MercenaryGrid::showPage(PageDrawing& page) {
  const std::vector<LUser>& people = page.people;
  for (int cell = 0; cell < iMaxUserOnePage_Mer; ++cell) {
    Node* icon = node(at("icon_role", cell));
    // Every cell is cleared before the check for a person, so a short last page leaves no one
    // standing from the page before.
    icon->removeChildByTag(figureTag);
    icon->removeChildByTag(badgeTag);
    setText(at("lab_name", cell), "");
    setVisible(at("lv_bg", cell), false);
    setVisible(at("icon_lv", cell), false);
    const int index = page.first + cell;
    if (index >= std::ssize(people)) continue;
    const LUser& person = people[index];
    showFigure(icon, std::move(page.figures[cell]), {.at = cellFigureAt, .scale = cellScale, .tag = figureTag});
    setText(at("lab_name", cell), person.name);
    // An own set without a coat has nobody to show.
    if (person.icon < 0) continue;
    setVisible(at("lv_bg", cell), true);
    setVisible(at("icon_lv", cell), true);
    Utility::refreshNodeWithString(node(at("icon_lv", cell)), std::to_string(person.level), 0, white, levelFontSize);
    putBadge(*icon, badgeOf(person));
  }
  setText("lab_page", page.pageLabel);
  // Changes together with the picture, so taps and drags meet the people on view.
  shownFirst_ = page.first;
}

void MercenaryGrid::redrawBadges() {
  if (pageDrawing_) return;  // the page puts its badges when it shows
  const std::vector<LUser> people = listed();
  const int first = page_ * iMaxUserOnePage_Mer;
  for (int cell = 0; cell < iMaxUserOnePage_Mer; ++cell) {
    Node* icon = node(at("icon_role", cell));
    icon->removeChildByTag(badgeTag);
    const int index = first + cell;
    // A cell gets a badge only where a figure stands, so one that shows nobody stays bare.
    if (index < std::ssize(people) && icon->childByTag(figureTag)) putBadge(*icon, badgeOf(people[index]));
  }
}

void MercenaryGrid::putBadge(Node& cell, Badge badge) {
  if (badge == Badge::None) return;
  // The greying comes before the badge is added, so it takes in the figure and leaves the badge in
  // colour.
  if (badge == Badge::Unhirable) Utility::setSpriteChildrenGrayTexture(&cell, false);
  Owned<Sprite> picture = localizedPicture(badgePicture(badge == Badge::Hired));
  picture->setScale(badgeScale);
  picture->setAnchor(anchor::topRight);
  picture->setTag(badgeTag);
  picture->setZ(1);
  Utility::addChildByAnchorPos(&cell, std::move(picture), anchor::topRight, {});
}

// Paging: the page is kept across tabs, and may lie past a shorter list until the player pages.

void MercenaryGrid::handleDown() {
  closeMenu();
  ++page_;
  // From the last page it goes round to the first; a page past the end of a shorter list lands
  // there too.
  if (page_ >= pageCount()) page_ = 0;
  drawPage();
}

void MercenaryGrid::handleUp() {
  closeMenu();
  --page_;
  // From the first page it goes round to the last; max keeps the page at 0 when the list is empty.
  if (page_ < 0) page_ = std::max(0, pageCount() - 1);
  drawPage();
}

// The slots

void MercenaryGrid::showFrames(int open) {
  // With open at 2, the frames of slots 0 and 1 show and the rest are hidden.
  for (int slot = 0; slot < slotCount; ++slot) setVisible(at("merbg", slot), slot < open);
}

// Whoever an answer puts in a slot may wear a coat never read: the slot shows what it showed until a decoder thread
// has read the pictures of its figure and marks.
void MercenaryGrid::drawSlot(int slot, const std::optional<SlotOccupant>& occupant) {
  // If drawing 4 still waits for pictures when drawing 5 begins, the counter stands at 5, and the
  // callback of 4 finds the mismatch and draws nothing. An older answer can't cover a newer one.
  const int drawing = ++slotDrawings_.at(slot);
  PreloadList pictures;
  if (occupant && occupant->coat >= 0) {
    preloadFigure(pictures, {.coatId = occupant->coat, .coatType = occupant->coatType});
    if (occupant->isPlayer) {
      pictures.addImages({ActionSprite::weaponPicture(Utility::getCurWeaponId())});
      pictures.addFiles({localizedFile("t-11.png")});
    }
    if (!occupant->inRange) pictures.addImages({"mail/G-5.png"});
  }
  // The occupant is captured by value, because the reference passed in may be gone when the
  // pictures are ready.
  whenPicturesRead(pictures.imageFiles(), guard([this, slot, occupant, drawing] {
                     if (drawing == slotDrawings_.at(slot)) drawSlotNow(slot, occupant);
                   }));
}

void MercenaryGrid::drawSlotNow(int slot, const std::optional<SlotOccupant>& occupant) {
  Node* holder = node(at("mer_bg", slot));
  // The old figure and marks go before the test for an occupant, which is how a slot is emptied.
  // An occupant with a negative coat is treated as no one.
  for (const int tag : {figureTag, markTag, markTag + 1}) holder->removeChildByTag(tag);
  setVisible(at("icon_mer_lv", slot), false);
  setVisible(at("mer_name", slot), false);
  if (!occupant || occupant->coat < 0) return;

  Owned<ActionSprite> figure = Utility::getWaitActSpriteWithCoat(occupant->coatType, occupant->coat, true, false);
  if (occupant->isPlayer) figure->changeWeapon(occupant->coatType, occupant->coat, Utility::getCurWeaponId());
  figure->setScale(slotScale);
  figure->setTag(figureTag);
  ActionSprite* shown = Utility::addChildByAnchorPos(holder, std::move(figure), slotFigureAt, {});
  if (occupant->isPlayer) {
    Owned<Sprite> mark = localizedPicture("t-11.png");
    mark->setTag(markTag);
    Utility::addChildByAnchorPos(holder, std::move(mark), playerMarkAt, {});
  }
  setVisible(at("icon_mer_lv", slot), true);
  setVisible(at("mer_name", slot), true);
  setText(at("mer_name", slot), occupant->name);
  Utility::refreshNodeWithString(node(at("icon_mer_lv", slot)), std::to_string(occupant->level), 0, white,
                                 levelFontSize);
  // Whoever is in range moves; anyone else stands still, greyed, with the mark for being far away.
  if (occupant->inRange) {
    shown->playAni(PlayMode::Loop, 1, true);
    return;
  }
  Utility::setSpriteChildrenGrayTexture(shown, false);
  Owned<Sprite> far = Sprite::createOrEmpty(Utility::getImagePath("mail/G-5.png"));
  far->setTag(markTag);
  Utility::addChildByAnchorPos(holder, std::move(far), farMarkAt, {});
}

// Menus

void MercenaryGrid::openMenu(Node& beside, std::vector<MenuEntry> entries, std::function<bool()> stillThere) {
  closeMenu();
  if (entries.empty()) return;
  // A lambda, because the menu may be built twice: its width is known only once it has been
  // filled, and the arrow has to match the side it ends up on.
  const auto build = [&](PopMenuLayer::Arrow arrow) {
    Owned<PopMenuLayer> menu = createScreen<PopMenuLayer>();
    if (!menu) return menu;
    menu->setItemWidth(menuWidth);
    for (const MenuEntry& entry : entries) {
      // The callback copies the action, so the entries remain for a second build. On a choice the
      // menu closes first, and stillThere is asked then, as the person may have left while it was
      // open.
      menu->addMenuItem(word("btnWord.plist", entry.first), {*this, [this, stillThere, act = entry.second] {
                                                               closeMenu();
                                                               if (stillThere()) act();
                                                             }});
    }
    menu->completeAdd(arrow);
    return menu;
  };
  // Beside the person, on their right unless the window ends first.
  Owned<PopMenuLayer> menu = build(PopMenuLayer::Arrow::LeftMiddle);
  if (!menu) return;
  const Point right = beside.toWorld(Utility::getNodePositionByAnchorPoint(&beside, menuPlace));
  // In a window of 1000, a menu 130 wide fits from 850, ending at 980, but not from 900, where it
  // would end at 1030 and goes to the left instead.
  if (right.x + menu->size().width <= static_cast<float>(Utility::getScreenWidth())) {
    // Taking off the menu's own anchor offset brings the middle of its left edge to the chosen
    // place.
    menu->setPosition(Utility::getPositionInDesNode(this, &beside, menuPlace) - menu->size().at(anchor::left));
  } else {
    menu = build(PopMenuLayer::Arrow::RightMiddle);
    if (!menu) return;
    menu->setPosition(Utility::getPositionInDesNode(this, &beside, menuPlaceLeft) - menu->size().at(anchor::right));
  }
  menu_ = addChild(std::move(menu));
}

void MercenaryGrid::closeMenu() {
  if (menu_) menu_->removeFromParent();
}

void MercenaryGrid::writeTo(const LUser& person) {
  openPopupOn(*this, LayerId::WriteMail, PopupOpenStyle::Dim,
              WriteMailData{.receiverId = person.id, .receiverName = person.name});
}

void MercenaryGrid::fight(int id) {
  // The scene to return to is handed over before the request is sent, so it is set by the time an
  // answer comes.
  askForFight(*this, returnScene_);
  FriendsRequests::sendBuddyFight(id);
}

void MercenaryGrid::handleClose() {
  // The menu goes first, so it is not left open while the screen closes.
  closeMenu();
  UILayer::handleClose();
}

void MercenaryGrid::handleHelp() { openHelp(*this, help_); }
