#include "platform/sfs/protocol.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace sfs {
namespace {

Controller controllerOf(Action action) {
  return action == Action::CallExtension ? Controller::Extension : Controller::System;
}

/// Fetched once and kept, where the library's own name for it would look it up again on every use.
const EVP_MD* md5Method() {
  static const EVP_MD* const method = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return method ? method : EVP_md5();
}

}  // namespace

void readyDigest() { md5Method(); }

Message::Message(Action action, Object params)
    : controller(controllerOf(action)), action(action), params(std::move(params)) {}

bool Message::isWellAddressed() const { return controller == controllerOf(action); }

std::string md5Hex(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, md5Method(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string passwordProof(std::string_view token, std::string_view password) {
  return password.empty() ? std::string() : md5Hex(fmt::format("{}{}", token, password));
}

}  // namespace sfs
