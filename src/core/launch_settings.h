#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What belongs to one installation rather than to the code. Whoever starts the game fills it in before the launch.
struct LaunchSettings {
  /// Where the login web service and the update endpoint are.
  std::string loginServiceHost = "127.0.0.1";
  int loginPort = 8000;

  /// The key of the packed textures, which comes with the resources.
  std::array<std::uint32_t, 4> textureKey{};

  /// The constant that goes into the signature of a request to delete a role.
  std::string signingConstant;

  /// The game's web site, where a lost account can be recovered.
  std::string siteUrl = "http://127.0.0.1";

  /// The players' guide, which the home screen links to.
  std::string guideUrl = "http://127.0.0.1/guide";
  /// What a share on the social network shows, and where it leads.
  std::string sharePictureUrl;
  std::string socialPageUrl;
};

LaunchSettings& launchSettings();

/// Takes over what "launchSettings.plist" says, if the resources have such a file. Its keys are the names of the
/// fields; the texture key is a list of four hexadecimal numbers.
void readLaunchSettings();
