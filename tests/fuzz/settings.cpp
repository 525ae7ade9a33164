// module: app protocol
// The player's own settings.json in the data folder, laid over the shipped
// one, and every setting the game reads from it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "app/prefs/XTea.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"
#include "protocol/ServerSettings.h"

namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  std::string tmpl = (std::filesystem::temp_directory_path() / "wx_fuzz_settings_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) fuzz::Fail("no temporary folder");
  Folder() = tmpl;
  engine::Paths::SetDataDir(Folder());
  atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // A new file each time: truncating one makes ext4 flush it at close.
    std::error_code ec;
    std::filesystem::remove(Folder() / "settings.json", ec);
    std::ofstream out(Folder() / "settings.json", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Settings::Reload();
  for (const char* key : {"app.hash_key", "app.server_api_url", "app.tdes_pass", "protocol.runtime_platform",
                          "protocol.util.password", "app.products.JEWEL_50", "app.products.JEWEL_1450_iOS"})
    engine::Settings::GetString(key);
  engine::Settings::GetDouble("protocol.request_timeout_seconds", 10);
  engine::Settings::GetInt("protocol.server.selected_index");
  engine::Settings::GetBool("services.enabled");
  engine::crypto::HexDecode(engine::Settings::GetString("stores.save_store_key"));
  XTea::FromSettings();
  ServerSettings::Reset();  // the server list is read once and kept
  ServerSettings::Instance().ServerURL();
  return 0;
}
