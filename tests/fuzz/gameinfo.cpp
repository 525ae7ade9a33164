// module: app
// The game-data document ("GameInfo", or a stored "GameDatas") into the
// record tree, then the guest patches the game applies at every launch.
#include "FuzzSupport.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/records/RecordDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::ResetOnce();
  auto tree = ParseGameInfo(fuzz::Text(data, size));
  if (!tree) return 0;
  // What is read is written out the same way again.
  const std::string once = WriteRecordDocument(*tree, false);
  auto back = ParseGameInfo(once);
  if (!back) fuzz::Fail("a written tree does not read back");
  if (WriteRecordDocument(*back, false) != once) fuzz::Fail("a tree changes when written and read again");
  if (SyncManager::ApplyGuestPatches(*tree)) {
    GamePlayDatasLink::SetTree(std::move(tree));
    GamePlayDatasLink::StageRecordCount();
    GamePlayDatasLink::GetOptionDataInt("MOBILE_MAX_LEVEL");
    SyncManager::AddKeySender_ForGuest();
    SyncManager::ChageNewGameData();
    GamePlayDatasLink::Reset();
  }
  SyncManager::Reset();
  return 0;
}
