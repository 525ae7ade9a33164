/*
 * Gives a test a store in a fresh temporary folder, pointing the engine's data path there and
 * opening the database, and deletes the folder at the end. Paths and stores are reached through
 * static calls, so two such objects alive together would share them.
 */
#include "platform/stores/TempDataDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/stores/StoreDatabase.h"

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
  std::string tmpl = (fs::temp_directory_path() / "wx_data_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary data folder");
  // mkdtemp has replaced the X's in place, so the text now names the real folder.
  path_ = tmpl;
  engine::StoreDatabase::Reset();
  engine::Paths::SetDataDir(path_);
  engine::Settings::Reload();
  engine::StoreDatabase::Open(DbFile());
}

TempDataDir::~TempDataDir() {
  engine::StoreDatabase::Reset();
  engine::Settings::Reload();
  // With an error code remove_all reports failed deletions without throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
  // What the service stand-ins kept beside it.
  fs::remove_all(engine::Paths::ServicesDir(path_), ec);
}

fs::path TempDataDir::DbFile() const { return path_ / engine::StoreDatabase::kFileName; }

void TempDataDir::Reopen() {
  engine::StoreDatabase::Close();
  engine::StoreDatabase::Open(DbFile());
}
