/*
 * Hands typing, erasing and the return key to the attached client, if it is still alive. Text is
 * filtered first, and a client hears nothing of input that leaves no characters.
 */
#include "platform/engine/text/keyboard.h"

#include <string>
#include <utility>

#include "platform/engine/base/service.h"
#include "platform/engine/text/characters.h"

namespace engine {
namespace {

std::string printable(std::string_view text) {
  constexpr char32_t deleteCharacter = 0x7F;
  std::string kept;
  while (!text.empty()) {
    const std::string_view before = text;
    const char32_t character = takeCharacter(text);
    if (character < U' ' || character == deleteCharacter || character == replacementCharacter) continue;
    kept += before.substr(0, before.size() - text.size());
  }
  return kept;
}

}  // namespace

void Keyboard::type(std::string_view text) {
  const std::string typed = printable(text);
  if (client() && !typed.empty()) client()->keyboardTyped(typed);
}

void Keyboard::backspace() {
  if (client()) client()->keyboardErased();
}

void Keyboard::confirm() {
  if (client()) client()->keyboardConfirmed();
}

void Keyboard::dismiss() {
  if (client()) detach(*client());
}

void Keyboard::attach(KeyboardClient& client, Life life) {
  KeyboardClient* previous = this->client();
  client_ = &client;
  clientLife_ = std::move(life);
  // Told last, when the new client is in place, so that the previous one already finds itself
  // detached. Attaching the same client again only renews its life.
  if (previous && previous != &client) previous->keyboardLeft();
}

void Keyboard::detach(const KeyboardClient& client) {
  // `client_` is cleared before the call, so a `detach` from within `keyboardLeft` does nothing.
  if (isAttachedTo(client)) std::exchange(client_, nullptr)->keyboardLeft();
}

Keyboard& keyboard() { return service<Keyboard>(); }

}  // namespace engine
