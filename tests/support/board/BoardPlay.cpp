/*
 * Plays a real board headless with scripted pointer moves. The constructor writes the rows into
 * the static board, builds the stage, joins the fakes and starts; Drag then sends a chain of cells
 * and RunUntilIdle steps until the turn is over. Clears asked for by the board go through
 * fake.destroy to a routine that empties the cells and hands control back to the mover.
 */
#include "board/BoardPlay.h"

#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/Templates.h"

namespace board_test {

namespace {
// Clears the cells one by one under a move id, as the clearing engine does.
class FakeDestroyer : public engine::Component {
 public:
  WX_Jubbet_Mover* mover = nullptr;
  engine::Routine Clear(WX_BoardClearing::JubbetList list) {
    // Held while the cells are cleared, and removed before MoveJubbet so that the mover does not
    // start with this routine's id still set.
    mover->AddMoveID("Destroy_Jubbets");
    mover->IsDestroyMagicJubbets = false;
    // Works on a copy, so a change to the shared list during the waits does not disturb the loop.
    // Three cells are cleared about 0.05, 0.10 and 0.15 seconds in.
    std::vector<WX_Data_Jubbet*> cells = *list;
    for (WX_Data_Jubbet* cell : cells) {
      co_await engine::WaitSeconds{0.05f};
      WX_BoardStage::ClearCell(cell->PosX, cell->PosY);
    }
    list->clear();
    mover->RemoveMoveID("Destroy_Jubbets");
    mover->MoveJubbet();
  }
};
}  // namespace

BoardPlay::BoardPlay(const std::vector<std::string>& rows, const std::vector<std::string>& bgRows,
                     engine::EngineOptions options)
    : engine(options) {
  BoardFixture::ResetAll();
  WX_JubbetTouchManager::Reset();
  BoardFixture::FromRows(rows, bgRows);
  WX_NetworkDataChecker::AddAvailableJubbet(BoardFixture::Stage(""));
  for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x)
    for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) {
      // Each cell has to know its own place: the clearing routine finds the cell to empty by PosX
      // and PosY.
      WX_GamePlayDatas::JubbetTile[x][y].PosX = x;
      WX_GamePlayDatas::JubbetTile[x][y].PosY = y;
    }

  engine::GameObject* root = engine::GameObject::Create("GamePlay");
  stage = WX_BoardStage::Build(root);
  auto* destroyer = root->AddComponent<FakeDestroyer>();
  destroyer->mover = stage->mMover;

  fake.destroy = [this, destroyer](WX_BoardClearing::JubbetList list) {
    ++destroyCalls;
    destroyer->StartRoutine(destroyer->Clear(std::move(list)));
  };
  obstacles = std::make_unique<WX_ObstacleManagers>(*stage, fake, fake);
  stage->Join({fake, fake, fake, fake, *obstacles});
  // Hooked up before StartBoard so that any phases of the start are recorded too.
  stage->mMover->OnPhase = [this](std::string_view name) { phases.emplace_back(name); };

  engine.Start();
  stage->StartBoard();
}

BoardPlay::~BoardPlay() {
  WX_JubbetTouchManager::Reset();
  BoardFixture::ResetAll();
}

engine::Vec2 BoardPlay::CellPoint(int x, int y) {
  // Cells are 88 apart: cell (2, 1) lies 176 along x and 88 along y from the origin.
  return {WX_BoardStage::kOriginX + 88.0f * x, WX_BoardStage::kOriginY + 88.0f * y};
}

void BoardPlay::Drag(const std::vector<std::pair<int, int>>& cells) {
  if (cells.empty()) return;
  engine.PointerDown(CellPoint(cells[0].first, cells[0].second));
  engine.Step();
  // A frame after each event lets the board see each cell on its own; three cells take four
  // frames, with the release on the last cell.
  for (std::size_t i = 1; i < cells.size(); ++i) {
    engine.PointerMove(CellPoint(cells[i].first, cells[i].second));
    engine.Step();
  }
  engine.PointerUp(CellPoint(cells.back().first, cells.back().second));
  engine.Step();
}

bool BoardPlay::RunUntilIdle(int maxFrames) {
  return engine.StepUntil(
      [this] { return !stage->mMover->IsTurnRunning() && stage->mMover->IsMove() && !WX_JubbetTouchManager::IsTouch(); },
      maxFrames);
}

bool BoardPlay::BoardFull() {
  for (auto& column : WX_GamePlayDatas::JubbetTile)
    for (auto& cell : column) {
      // EMPTY_1 is no playing cell and is passed over, while EMPTY_2 is a playing cell without a
      // piece and makes the board not full.
      if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::EMPTY_1) continue;
      if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::EMPTY_2 || !cell.JubbetGameObject || cell.isTween) return false;
    }
  return true;
}

WX_Data_Jubbet& BoardPlay::Cell(int x, int y) { return WX_GamePlayDatas::JubbetTile[x][y]; }

}  // namespace board_test
