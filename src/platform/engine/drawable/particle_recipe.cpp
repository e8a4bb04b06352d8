/*
 * Turns a particle file, already parsed as a property list, into a recipe, and finds the picture
 * for its particles. Real numbers pass through one helper that bounds them, many of them paired
 * with a variance from which a value is picked later, at each birth. The picture comes from beside
 * the particle file or, when none exists there, from text embedded in it, which is unpacked,
 * decoded and kept in the texture cache.
 */
#include "platform/engine/drawable/particle_recipe.h"

#include <GLES2/gl2.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/engine/base/log.h"
#include "platform/engine/base/random.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"

namespace engine {
namespace {

constexpr int particleLimit = 10'000;
constexpr std::size_t embeddedPictureLimit = 1 << 20;

/// Keeps a damaged file's numbers where sums of them stay finite.
float number(const Plist& file, std::string_view key) {
  constexpr float limit = 1e6f;
  const float value = file[key].real();
  return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

Varying varying(const Plist& file, const std::string& key) {
  return {number(file, key), number(file, key + "Variance")};
}

std::array<Varying, 4> colorAt(const Plist& file, const std::string& key) {
  const auto channel = [&](const char* name) {
    return Varying{number(file, key + name), number(file, key + "Variance" + name)};
  };
  return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

/// From Base64 of a gzip or zlib stream; empty when it is neither.
std::string unpack(std::string text) {
  // `EVP_DecodeBlock` rejects whitespace inside the text, so line breaks have to go first.
  std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
  std::vector<unsigned char> packed(text.size());
  // Three bytes come out for every four characters, so a buffer as long as the text is ample. The
  // count includes zero bytes that stand for '=' padding; they lie after the end of the stream,
  // where inflating has already stopped.
  const int packedSize = EVP_DecodeBlock(packed.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int>(text.size()));
  if (packedSize <= 0) return {};

  std::string contents(embeddedPictureLimit, '\0');
  z_stream stream{.next_in = packed.data(),
                  .avail_in = static_cast<uInt>(packedSize),
                  .next_out = reinterpret_cast<Bytef*>(contents.data()),
                  .avail_out = static_cast<uInt>(contents.size())};
  // Adding 32 to the window bits makes zlib tell gzip from zlib by the header.
  constexpr int eitherHeader = MAX_WBITS + 32;
  // Inflating happens in a single call, so a stream that is cut short, or whose contents exceed
  // the limit, does not reach its end and counts as unreadable.
  const bool whole = inflateInit2(&stream, eitherHeader) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  contents.resize(whole ? stream.total_out : 0);
  inflateEnd(&stream);
  return contents;
}

}  // namespace

// A mean of 10 with a variance of 3 gives 7 to 13. Without variance no random number is drawn, so
// giving a value one shifts the picks that follow for the same seed.
float Varying::pick() const { return variance == 0 ? mean : mean + variance * randomSource().between(-1, 1); }

ParticleRecipe ParticleRecipe::read(const Plist& file) {
  const int destinationBlend = file["blendFuncDestination"].integer();
  // In orbit a particle starts at the file's `maxRadius` and ends at its `minRadius`.
  return {
      .maxParticles = std::clamp(file["maxParticles"].integer(), 0, particleLimit),
      .duration = number(file, "duration"),
      .additive = destinationBlend == GL_ONE || destinationBlend == GL_DST_ALPHA,
      .position = {number(file, "sourcePositionx"), number(file, "sourcePositiony")},
      .life = varying(file, "particleLifespan"),
      .angle = varying(file, "angle"),
      .spreadX = {0, number(file, "sourcePositionVariancex")},
      .spreadY = {0, number(file, "sourcePositionVariancey")},
      .startSize = varying(file, "startParticleSize"),
      .endSize = varying(file, "finishParticleSize"),
      .startSpin = varying(file, "rotationStart"),
      .endSpin = varying(file, "rotationEnd"),
      .startColor = colorAt(file, "startColor"),
      .endColor = colorAt(file, "finishColor"),
      .orbits = file["emitterType"].integer() == 1,
      .gravity = {number(file, "gravityx"), number(file, "gravityy")},
      .speed = varying(file, "speed"),
      .radialAcceleration = {number(file, "radialAcceleration"), number(file, "radialAccelVariance")},
      .tangentialAcceleration = {number(file, "tangentialAcceleration"), number(file, "tangentialAccelVariance")},
      .startRadius = varying(file, "maxRadius"),
      .endRadius = varying(file, "minRadius"),
      .turnRate = varying(file, "rotatePerSecond"),
  };
}

std::string particleTextureBeside(const Plist& file, std::string_view path) {
  // Only the last part of the name counts: "art/spark.png" named in "fx/fire.plist" gives
  // "fx/spark.png".
  const std::filesystem::path named = file["textureFileName"].text();
  return std::filesystem::path(path).replace_filename(named.filename());
}

TexturePtr loadParticleTexture(const Plist& file, std::string_view path) {
  const std::string beside = particleTextureBeside(file, path);
  const std::string& embedded = file["textureImageData"].text();
  if (embedded.empty() || textureCache().exists(beside)) return textureCache().load(beside);

  // Editors give every embedded picture the same name, so it goes by the particle file's.
  if (TexturePtr held = textureCache().find(path)) return held;
  std::optional<Image> image = decodeImage(unpack(embedded), path);
  // A picture that cannot be decoded gives null and adds nothing to the cache.
  return image ? textureCache().add(path, std::move(*image)) : nullptr;
}

}  // namespace engine
