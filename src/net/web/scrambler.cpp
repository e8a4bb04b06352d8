/*
 * Provides Base64 on top of OpenSSL's block functions, and the swapped form of it used for
 * passwords. DataEDCode encodes first and rotates after, so decoding rotates back first.
 */
#include "net/web/scrambler.h"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Bytes = std::vector<unsigned char>;

std::string rotated(std::string text, std::size_t newFirst) {
  std::ranges::rotate(text, text.begin() + static_cast<std::ptrdiff_t>(newFirst));
  return text;
}

}  // namespace

std::string Base64ED::encode(std::string_view bytes) {
  const Bytes plain(bytes.begin(), bytes.end());
  // Four characters for each group of three bytes begun, and one for the terminating zero that
  // EVP_EncodeBlock writes: 4 bytes need 2 * 4 + 1 = 9.
  Bytes text((plain.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), plain.data(), static_cast<int>(plain.size()));
  return {text.begin(), text.begin() + length};
}

std::string Base64ED::decode(std::string_view text) {
  text = text.substr(0, text.find_first_not_of(alphabet));
  if (text.empty()) return {};
  Bytes groups(text.begin(), text.end());
  // The decoder takes whole groups only. "YWI" is filled up to "YWIA", which gives 3 bytes, and 3
  // * 3 / 4 = 2 of them are kept: "ab".
  groups.resize((text.size() + 3) / 4 * 4, 'A');
  Bytes bytes(groups.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), groups.data(), static_cast<int>(groups.size()));
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(text.size() * 3 / 4)};
}

std::string DataEDCode::encode(std::string_view plain) {
  const std::string text = Base64ED::encode(plain);
  return rotated(text, text.size() / 2);
}

std::string DataEDCode::decode(std::string_view scrambled) {
  // Completes the full turn that encode began: "YWJj" was rotated by 2 to "JjYW", and 4 - 2 = 2
  // more restore it.
  return Base64ED::decode(rotated(std::string(scrambled), scrambled.size() - scrambled.size() / 2));
}
