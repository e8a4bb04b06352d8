#include "widgets/player_slots.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/drawable/label.h"
#include "ui/figure/figures.h"

namespace {

constexpr float figureScale = 0.65f;
constexpr Point figureSpot{0.5f, 0.25f};

std::string slotName(std::string_view stem, int slot) { return fmt::format("{}{}", stem, slot); }

}  // namespace

void PlayerSlots::bind(UILayer& screen, std::function<void(int slot)> onTap) {
  screen_ = &screen;
  for (int slot = 0; slot < perPage; ++slot) {
    screen.onTap(slotName("icon_role", slot), [onTap, slot] { onTap(slot); });
  }
}

void PlayerSlots::show(const std::vector<Invitation>& players, int page) {
  for (int slot = 0; slot < perPage; ++slot) {
    const int index = indexOf(page, slot);
    const bool filled = index >= 0 && index < std::ssize(players);
    const Invitation shown = filled ? players[index] : Invitation{};
    showFigure(portrait(slot), CoatFigure{.coatId = filled ? shown.icon : noLook},
               {.at = figureSpot, .scale = figureScale});
    screen_->setText(slotName("lab_name", slot), shown.name);
    screen_->setVisible(slotName("lv_bg", slot), filled);
    auto* level = screen_->node<Label>(slotName("icon_lv", slot));
    level->setText(filled ? std::to_string(shown.level) : std::string());
    level->setColor(engine::color::white);
  }
}

int PlayerSlots::pageCount(int players) { return std::max((players + perPage - 1) / perPage, 1); }

Node* PlayerSlots::portrait(int slot) const { return screen_->node(slotName("icon_role", slot)); }
