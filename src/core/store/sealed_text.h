#pragma once

#include <string>
#include <string_view>

// Authenticated encryption (AES-256-GCM) for passwords at rest. The key is made for the installation, and lies in the
// writable folder in a file that only its owner can read.

inline constexpr std::string_view sealingKeyFile = "record.key";

/// Hexadecimal text that opens only for the same `purpose`. Empty for an empty text, and when no key can be had.
std::string sealText(std::string_view plain, std::string_view purpose);

/// Empty when the text was tampered with, or sealed for another purpose or by another installation.
std::string openSealedText(std::string_view sealed, std::string_view purpose);

/// Readies the cipher and the random source on the disk writer's thread, as their first use takes a millisecond or
/// more: for a screen that comes before the first sealed text, so that no frame pays for it.
void prepareSealing();
