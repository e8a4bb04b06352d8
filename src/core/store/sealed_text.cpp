/*
 * Seals short texts with AES-256-GCM and opens them again. Both directions share one key file and
 * run through `runCipher`; sealing makes the key when there is none, while opening just reads it.
 * The sealed bytes are the nonce, the tag and then the ciphertext, written as hexadecimal, so both
 * public functions must agree on that order. The purpose is authenticated but not stored, so the
 * caller has to give the same one again. Failures come back as an empty text.
 */
#include "core/store/sealed_text.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <optional>

#include "platform/engine/base/log.h"
#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"

namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

enum class Direction { open = 0, seal = 1 };

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int sizeOf(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // The string starts out as zeros, so a failed draw must give nothing rather than pass them on as
  // a key or nonce.
  if (RAND_bytes(bytesOf(bytes), sizeOf(bytes)) != 1) return std::nullopt;
  return bytes;
}

std::string toHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

/// Empty for what is not hexadecimal.
std::string fromHex(const std::string& hex) {
  std::string bytes(hex.size() / 2, '\0');
  std::size_t size = 0;
  // An odd number of digits fails too, and the zero separator means that the digits stand without
  // marks between them.
  const bool read = OPENSSL_hexstr2buf_ex(bytesOf(bytes), bytes.size(), &size, hex.c_str(), '\0') == 1;
  return read ? bytes.substr(0, size) : std::string();
}

std::optional<std::string> installationKey(Direction direction) {
  const auto folder = engine::files::writableFolder();
  if (folder.empty()) return std::nullopt;
  const auto path = absolute(folder) / sealingKeyFile;
  auto key = engine::files::readLatest(path);
  if (key && key->size() == keySize) return key;
  // Opening makes no key, because a new one could not open what another had sealed. Sealing
  // replaces a key file of the wrong length, after which texts sealed under an earlier key no
  // longer open.
  if (direction == Direction::open) return std::nullopt;

  key = randomBytes(keySize);
  if (key) engine::files::writeLater(path, *key, engine::files::Access::ownerOnly);
  return key;
}

/// Sealing fills `tag`; opening checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view input, std::string_view nonce,
                                     std::string_view purpose, std::string& tag) {
  const auto key = installationKey(direction);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  auto* cipher = owner.get();
  if (!key || !cipher) return std::nullopt;

  const bool sealing = direction == Direction::seal;
  std::string output(input.size(), '\0');
  int written = 0;
  // The order matters: the update without an output feeds in the purpose, and must precede the
  // text. Opening needs the tag set before the final step, which compares it and fails on a
  // mismatch, so unverified output is not returned. Sealing can fetch the tag only after that
  // step.
  const bool done =
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(*key), bytesOf(nonce), sealing) == 1 &&
      EVP_CipherUpdate(cipher, nullptr, &written, bytesOf(purpose), sizeOf(purpose)) == 1 &&
      EVP_CipherUpdate(cipher, bytesOf(output), &written, bytesOf(input), sizeOf(input)) == 1 &&
      (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
      EVP_CipherFinal_ex(cipher, bytesOf(output) + written, &written) == 1 &&
      (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
  if (!done) return std::nullopt;
  return output;
}

}  // namespace

std::string sealText(std::string_view plain, std::string_view purpose) {
  if (plain.empty()) return {};
  std::string tag(tagSize, '\0');
  // Each sealing draws a new nonce, as GCM must not use one twice under the same key. The same
  // password therefore gives a different text each time, which `Record` sees as a change.
  const auto nonce = randomBytes(nonceSize);
  const auto sealed = nonce ? runCipher(Direction::seal, plain, *nonce, purpose, tag) : std::nullopt;
  if (sealed) return toHex(*nonce + tag + *sealed);
  engine::logLine("cannot seal {}; it is not kept", purpose);
  return {};
}

std::string openSealedText(std::string_view sealed, std::string_view purpose) {
  const auto bytes = fromHex(std::string(sealed));
  // An empty text is never sealed, so a real one has at least 12 + 16 + 1 = 29 bytes. This also
  // catches the empty result of bad hexadecimal.
  if (bytes.size() <= nonceSize + tagSize) return {};
  auto tag = bytes.substr(nonceSize, tagSize);
  return runCipher(Direction::open, bytes.substr(nonceSize + tagSize), bytes.substr(0, nonceSize), purpose, tag)
      .value_or("");
}

void prepareSealing() {
  engine::files::doLater([] {
    // The cipher and the random byte are thrown away; what counts is the setup that their first
    // use sets off.
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr));
    unsigned char byte = 0;
    RAND_bytes(&byte, 1);
  });
}
