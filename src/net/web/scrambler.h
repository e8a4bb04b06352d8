#pragma once

#include <string>
#include <string_view>

namespace Base64ED {

std::string encode(std::string_view bytes);
/// Reads up to the first character that is not of the alphabet.
std::string decode(std::string_view text);

}  // namespace Base64ED

/// The form in which the login service sends and expects passwords: Base64 with its halves swapped. It hides nothing.
namespace DataEDCode {

std::string encode(std::string_view plain);
std::string decode(std::string_view scrambled);

}  // namespace DataEDCode
