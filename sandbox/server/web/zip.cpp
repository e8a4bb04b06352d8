/*
 * Builds a zip archive in a temporary file, reads it back as bytes and deletes the file. A failure
 * is reported through reportFault, but whatever the file holds is still returned.
 */
#include "sandbox/server/web/zip.h"

#include <minizip/zip.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

bool addEntry(zipFile archive, const std::string& name, const std::string& content) {
  return zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION) == ZIP_OK &&
         zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
         zipCloseFileInZip(archive) == ZIP_OK;
}

}  // namespace

std::string zipOf(const std::map<std::string, std::string>& files) {
  std::string path = std::filesystem::temp_directory_path() / "stormrank-package-XXXXXX";
  ::close(::mkstemp(path.data()));
  zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  bool isSound = archive != nullptr;
  // After the first entry that fails, the rest are skipped.
  for (const auto& [name, content] : files) isSound = isSound && addEntry(archive, name, content);
  // Closing writes the archive's directory, so it has to come before the file is read. It is
  // called after a failed entry too, to free the handle.
  if (zipClose(archive, nullptr) != ZIP_OK || !isSound) reportFault("an update package could not be made");

  std::ifstream stream(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  ::unlink(path.c_str());
  return bytes;
}

}  // namespace sandbox
