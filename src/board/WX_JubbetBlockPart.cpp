/*
 * Forwards the block-game calls of the piece view and the piece setter to the part object each of
 * them may hold. A call goes through Need, which hands back the part or logs that there is none,
 * so without a part it does nothing, or answers false where a result is due. SetPosAndType is the
 * exception: it stores the cell on the view itself and passes it on without a log line. Setter
 * calls that need a parent for views also hand over JubbetCanvas, as the part takes it as an
 * argument.
 */
#include "board/WX_JubbetBlockPart.h"

#include <string>

#include "board/WX_GameJubbetSetter.h"
#include "board/WX_Jubbet.h"
#include "platform/base/Log.h"

namespace {
// The part, or null with one log line per operation: no scene of the line
// puzzle joins these to a block board.
template <class Part>
Part* Need(Part* part, const char* op) {
  // The operation name is in the key, so a warning for ClickBlock does not swallow a later one for
  // CheckMoving.
  if (!part) engine::Log::WarnOnce(std::string("block-part:") + op, std::string(op) + ": not joined to a block board");
  return part;
}
}  // namespace

// The cell is stored even without a part, because the touch and drag managers read PosX and PosY
// from the view. The part is tested directly, not through Need, since having none is normal here.
// The last two arguments are ignored.
void WX_Jubbet::SetPosAndType(int posX, int posY, int, int) {
  PosX = posX;
  PosY = posY;
  if (mBlockPart) mBlockPart->SetPos(posX, posY);
}

void WX_Jubbet::ClickBlock() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.ClickBlock")) p->ClickBlock();
}
void WX_Jubbet::CheckMoving() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.CheckMoving")) p->CheckMoving();
}
void WX_Jubbet::AllTweenComplete() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.AllTweenComplete")) p->AllTweenComplete();
}
void WX_Jubbet::CheckGameClear() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.CheckGameClear")) p->CheckGameClear();
}
void WX_Jubbet::CheckIsDestroyBlock() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.CheckIsDestroyBlock")) p->CheckIsDestroyBlock();
}
void WX_Jubbet::TweenComplete(int posX, int posY) {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.TweenComplete")) p->TweenComplete(posX, posY);
}
bool WX_Jubbet::CheckMaterial() {
  auto* p = Need(mBlockPart, "WX_Jubbet.CheckMaterial");
  // Without a part the && stops early and the answer is false, so a caller sees the same result as
  // a check that failed.
  return p && p->CheckMaterial();
}
bool WX_Jubbet::DownMovePlay() {
  auto* p = Need(mBlockPart, "WX_Jubbet.DownMovePlay");
  return p && p->DownMovePlay();
}
void WX_Jubbet::LeftMovePlay() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.LeftMovePlay")) p->LeftMovePlay();
}
void WX_Jubbet::CheckMoveCount() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.CheckMoveCount")) p->CheckMoveCount();
}
void WX_Jubbet::CheckBlankForPollutionJail() {
  if (auto* p = Need(mBlockPart, "WX_Jubbet.CheckBlankForPollutionJail")) p->CheckBlankForPollutionJail();
}

void WX_GameJubbetSetter::SetBlockPosPollution(engine::GameObject* block, int x, int y) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.SetBlockPosPollution")) p->SetBlockPosPollution(block, x, y);
}
void WX_GameJubbetSetter::ModifyBlock(int posX, int posY, int blockColor, int blockType) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.ModifyBlock")) p->ModifyBlock(JubbetCanvas, posX, posY, blockColor, blockType);
}
void WX_GameJubbetSetter::SetBlock_IsTouch(int i, int j) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.SetBlock_IsTouch")) p->SetBlock_IsTouch(i, j);
}
void WX_GameJubbetSetter::SetBlock_IsMove(int i, int j) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.SetBlock_IsMove")) p->SetBlock_IsMove(i, j);
}
void WX_GameJubbetSetter::SetBlock_HitCount(int i, int j) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.SetBlock_HitCount")) p->SetBlock_HitCount(i, j);
}
void WX_GameJubbetSetter::CreateDomino(int posX, int posY) {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.CreateDomino")) p->CreateDomino(JubbetCanvas, posX, posY);
}
void WX_GameJubbetSetter::PresentBlockTile() {
  if (auto* p = Need(mBlockPart, "WX_GameJubbetSetter.PresentBlockTile")) p->PresentBlockTile(JubbetCanvas);
}
