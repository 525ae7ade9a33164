/*
 * Runs the timed clearing of board cells for a player's line, the hammer, the wand, the cannon and
 * magic pieces. An entry passes a shared list to Launch, which starts Destroy_Jubbets_Coroutine.
 * For each cell that routine scores, bursts, fires a beam if there is one, then runs
 * CheckRuleAndResetJubbetData, where the obstacle rules act before the record is emptied. A beam
 * gathers two side lists and starts the same routine for each, so several runs can overlap on the
 * same records. They learn what has happened to a cell from isDestroy, DestroyType and a negative
 * position.
 */
#include "clearing/WX_Jubbet_Destroyer.h"

#include "board/WX_BoardNeighbours.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_Jubbet.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "clearing/WX_ScoreChain.h"
#include "clearing/effects/WX_ThrowAnimManager.h"
#include "obstacles/creatures/ButterFlyManager.h"
#include "obstacles/creatures/GhostManager.h"
#include "obstacles/creatures/SnowBombManager.h"
#include "obstacles/creatures/SpiderManager.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"
#include "obstacles/blockers/WX_GamePlay_CheeseManager.h"
#include "obstacles/blockers/WX_GamePlay_ChocolateManager.h"
#include "obstacles/blockers/WX_GamePlay_InkManager.h"
#include "obstacles/blockers/WX_GamePlay_PumpkinManager.h"
#include "obstacles/blockers/WX_GamePlay_SnowManager.h"
#include "obstacles/creatures/WX_GamePlay_SpiderManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Animator.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;
using DT = WX_DefType::DESTROY_TYPE;
using R = WX_ClearingRules;
using D = WX_GamePlayDatas;

namespace {
bool ClearsAround(JT t) { return CheckJubbet::HitsAround(t); }
WX_Data_Jubbet& Cell(int x, int y) { return D::JubbetTile[x][y]; }
// A view call on the cell's piece, when the cell has one.
void View(void (WX_Jubbet::*call)(), WX_Data_Jubbet& cell) {
  if (cell.JubbetClass) (cell.JubbetClass->*call)();
}
}  // namespace

// Only addresses are kept, so the joined objects must outlive their use here. Join has to come
// before a clear that needs the lessons, the stage goals or the piece setter, which are fetched
// through WX_Joined; the other partners are tested for null where they are used.
void WX_Jubbet_Destroyer::Join(const WX_ClearingJoin& j) {
  mWX_Jubbet_Mover = &j.mover;
  mSetter = &j.setter;
  mLessons = &j.lessons;
  mStage = &j.stage;
  mScore = &j.score;
  mEffectManager = &j.effects;
  mMagicJubbetManager = &j.magic;
  mThrowAnimManager = &j.thrower;
  mChocolateManager = &j.chocolate;
  mPumpkinManager = &j.pumpkin;
  mInkManager = &j.ink;
  mSnowManager = &j.snow;
  mCheeseManager = &j.cheese;
  mBoardSpiderManager = &j.boardSpider;
  mSpiderManager = &j.spider;
  mGhostManager = &j.ghost;
  mButterFlyManager = &j.butterfly;
  mSnowBombManager = &j.snowman;
  // The magic-piece manager asks the same lessons.
  j.magic.mLessons = &j.lessons;
}

WX_Jubbet_Destroyer::JubbetList WX_Jubbet_Destroyer::MakeList(std::vector<WX_Data_Jubbet*> cells) {
  return std::make_shared<std::vector<WX_Data_Jubbet*>>(std::move(cells));
}

// ---- entries ---------------------------------------------------------------

void WX_Jubbet_Destroyer::Launch(JubbetList list, float time) {
  // A null list becomes an empty one, so the routine still runs through to its closing MoveJubbet
  // call.
  if (!list) list = MakeList();
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->IsDestroyMagicJubbets = false;
  StartRoutine(Destroy_Jubbets_Coroutine(std::move(list), time, JM::NORMAL));
}

void WX_Jubbet_Destroyer::Destroy_Jubbets(JubbetList dragJubbetList) {
  WX_BoardLessons& lessons = WX_Joined(mLessons, "clearing engine: lessons");
  if (lessons.CurrentTutorialState() == WX_ClearingTutorial::Tutorial002_11) lessons.FirstOrNextShowTutorial();
  DestroyExType = DestroyExTypeDef::Normal;
  Launch(std::move(dragJubbetList), kCellPause);
}

void WX_Jubbet_Destroyer::Destroy_Jubbet_ForHammer(JubbetList dragJubbetList) {
  DestroyExType = DestroyExTypeDef::MagicHammer;
  Launch(std::move(dragJubbetList), kCellPause);
}

void WX_Jubbet_Destroyer::Destroy_Jubbet_ForWand(JubbetList dragJubbetList) {
  DestroyExType = DestroyExTypeDef::MagicWand;
  Launch(std::move(dragJubbetList), kCellPause);
}

void WX_Jubbet_Destroyer::Destroy_ForCannon(JubbetList dragJubbetList) {
  DestroyExType = DestroyExTypeDef::Normal;
  if (mMagicJubbetManager) mMagicJubbetManager->SetStartPoint();
  Launch(std::move(dragJubbetList), 0);
}

void WX_Jubbet_Destroyer::Destroy_MagicJubbets() {
  if (mMagicJubbetManager) mMagicJubbetManager->SetStartPoint();
  JubbetList list = MakeList();
  // Ice is included because the piece under it can carry magic of its own. DestroyExType is left
  // as it stands, so the run uses the mode already in force.
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& cell = Cell(x, y);
      if ((cell.JubbetType() == JT::NORMAL || cell.JubbetType() == JT::ICE) && cell.JubbetMagicType != JM::NORMAL)
        list->push_back(&cell);
    }
  Launch(std::move(list), kCellPause);
}

// ---- the clearing routine --------------------------------------------------

int WX_Jubbet_Destroyer::ScoreCell(WX_Data_Jubbet& cell) {
  if (!mScore) return 0;
  switch (R::ScoreOf(cell, DestroyExType, R::ChocolateAt(cell.PosX, cell.PosY))) {
    case R::CellScore::Magic200:
      return mScore->AddScore_MagicJubbet();
    case R::CellScore::Beam50:
      return mScore->AddScore50_Jubbet();
    case R::CellScore::Chain: {
      const int points = mScore->AddScore();
      // A snowman is not burst, so its points show here.
      if (cell.JubbetType() == JT::SNOW_BOMB && mEffectManager)
        mEffectManager->Play_Effect_GetJubbetScore(cell.PosX, cell.PosY, points);
      return points;
    }
    // None covers cells whose own rule awards points later, such as a mold or a ghost struck by
    // the hammer, so that they are not paid twice.
    case R::CellScore::None:
      return 0;
  }
  return 0;
}

void WX_Jubbet_Destroyer::BurstCell(WX_Data_Jubbet& cell, int points) {
  const int x = cell.PosX;
  const int y = cell.PosY;
  switch (R::BurstOf(cell.JubbetType(), DestroyExType, R::ChocolateAt(x, y))) {
    case R::CellBurst::MeltIce:
      View(&WX_Jubbet::HideIce, cell);
      if (mEffectManager) mEffectManager->Play_Effect_Ice(x, y);
      break;
    case R::CellBurst::None:
      break;
    case R::CellBurst::Candy:
      WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
      Explode(x, y, JC::RAINBOW);
      break;
    case R::CellBurst::Piece:
      WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
      Explode(x, y, cell.JubbetColor);
      if (points != 0 && mEffectManager) mEffectManager->Play_Effect_GetJubbetScore(x, y, points);
      HideAndMark(cell);
      break;
  }
}

engine::Routine WX_Jubbet_Destroyer::Destroy_Jubbets_Coroutine(JubbetList dragJubbetList, float time,
                                                               JM destroyMagicType) {
  JubbetList list = dragJubbetList ? dragJubbetList : MakeList();
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AddMoveID(std::string(kMoveId));
  if (mScore) mScore->StartAddScore();

  for (std::size_t i = 0; i < list->size(); ++i) {
    WX_Data_Jubbet* record = (*list)[i];
    // ResetJubbetData sets a record's position to -1, so a cell that an earlier entry or an
    // overlapping run has emptied drops out here.
    if (!record || record->PosX < 0 || record->PosY < 0) continue;
    if (!D::IsValidJubbetTilePos(record->PosX, record->PosY)) continue;
    WX_Data_Jubbet& cell = Cell(record->PosX, record->PosY);
    // A marked cell has been burst but not yet reset, so a second run must not score it again.
    if (cell.isDestroy) continue;

    // ScoreCell is evaluated before BurstCell acts, so it sees the cell as it was; the points then
    // feed the label.
    BurstCell(cell, ScoreCell(cell));
    if (i + 1 != list->size() && time != 0) co_await engine::WaitSeconds{time};

    // destroyMagicType is the direction of the beam that made this list, or NORMAL for an entry's
    // list. A horizontal stripe in a horizontal beam's list therefore fires vertically, while in a
    // cross beam's list it keeps its own direction.
    const JM kind = R::TurnStartPoint(
        mMagicJubbetManager ? mMagicJubbetManager->CheckMagicJubbetStartPoint(*record) : JM::NORMAL, destroyMagicType);
    // The coordinates are copied because an overlapping run can reset the record to -1 during the
    // waits; the closing passes still need the real place.
    const int x = record->PosX;
    const int y = record->PosY;
    switch (kind) {
      case JM::CROSS:
        if (mMagicJubbetManager) {
          mMagicJubbetManager->ShootMagicJubbetEffect(x, y, JM::HORIZONTAL);
          mMagicJubbetManager->ShootMagicJubbetEffect(x, y, JM::VERTICAL);
        }
        co_await engine::WaitSeconds{kBeamPause};
        co_await DestroyHorizontal(record, JM::CROSS);
        co_await DestroyVertical(record, JM::CROSS);
        co_await CheckRuleAndResetJubbetData(x, y);
        break;
      case JM::HORIZONTAL:
      case JM::VERTICAL:
        if (mMagicJubbetManager) mMagicJubbetManager->ShootMagicJubbetEffect(x, y, kind);
        co_await engine::WaitSeconds{kBeamPause};
        if (kind == JM::HORIZONTAL)
          co_await DestroyHorizontal(record, JM::HORIZONTAL);
        else
          co_await DestroyVertical(record, JM::VERTICAL);
        CheckDestroyChocolate(x, y);
        // A start point of a list no beam made gets its pass twice: the
        // game's scoring counts on the second round of neighbour hits.
        if (destroyMagicType == JM::NORMAL) co_await CheckRuleAndResetJubbetData(x, y);
        // In an ordinary clear, a TARGET_SHIELD_3 beside such a start point but off the beam falls
        // to TARGET_SHIELD_2 in the first pass and to TARGET_SHIELD_1 in this one. The first pass
        // has emptied the cell, but the neighbour loop in CheckAround_Target asks for DestroyType
        // NORMAL and not for a piece.
        co_await CheckRuleAndResetJubbetData(x, y);
        break;
      case JM::NORMAL:
        co_await CheckRuleAndResetJubbetData(x, y);
        break;
    }
  }

  list->clear();
  // The closing calls pair with StartAddScore and AddMoveID at the top, so leaving the loop with
  // an early co_return would skip them and leave both open.
  if (mScore) mScore->EndAddScore();
  if (mWX_Jubbet_Mover) {
    mWX_Jubbet_Mover->RemoveMoveID(kMoveId);
    mWX_Jubbet_Mover->MoveJubbet();
  }
}

// ---- beams -----------------------------------------------------------------

void WX_Jubbet_Destroyer::LineSides(WX_Data_Jubbet* start, int dx, int dy, JM destroyMagicType) {
  // Copied so that both sides step from the same cell even if the first side's run resets start.
  // In that case the second CollectSide gathers nothing.
  const int x0 = start->PosX;
  const int y0 = start->PosY;
  auto pass = [this](int x, int y) { CheckMagicJubbetLine(x, y); };
  // The first side's routine starts clearing before the second side is
  // collected.
  JubbetList first = MakeList(R::CollectSide(*start, x0, y0, dx, dy, DestroyExType, pass));
  StartRoutine(Destroy_Jubbets_Coroutine(first, 0, destroyMagicType));
  JubbetList second = MakeList(R::CollectSide(*start, x0, y0, -dx, -dy, DestroyExType, pass));
  StartRoutine(Destroy_Jubbets_Coroutine(second, 0, destroyMagicType));
}

// Awaiting this covers the one-frame wait and the start of both side runs, not their end, so the
// caller's own pass can run while cells along the beam are still being cleared.
engine::Routine WX_Jubbet_Destroyer::DestroyHorizontal(WX_Data_Jubbet* jubbetData, JM destroyMagicType) {
  co_await engine::WaitFrame{};
  if (jubbetData) LineSides(jubbetData, 1, 0, destroyMagicType);
}

engine::Routine WX_Jubbet_Destroyer::DestroyVertical(WX_Data_Jubbet* jubbetData, JM destroyMagicType) {
  co_await engine::WaitFrame{};
  if (jubbetData) LineSides(jubbetData, 0, 1, destroyMagicType);
}

// Handles types that JoinsLine leaves out of the list: a beam crosses them without collecting
// them, but they still take a hit here. Collected types fall to the default.
void WX_Jubbet_Destroyer::CheckMagicJubbetLine(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  switch (Cell(posX, posY).JubbetType()) {
    case JT::EMPTY_2:
      if (R::HasChocolate(R::ChocolateAt(posX, posY))) CheckDestroyChocolate(posX, posY);
      break;
    case JT::CANDYDISH:
      if (mPumpkinManager) mPumpkinManager->ForceActive(posX, posY);
      break;
    case JT::INK:
      if (mInkManager) mInkManager->ForceActive(posX, posY);
      break;
    case JT::SNOW:
      if (mSnowManager) mSnowManager->ForceChage(posX, posY);
      break;
    case JT::SNOWICE:
      if (mSnowManager) mSnowManager->ForceChage_SnowIce(posX, posY);
      break;
    default:
      break;
  }
}

// ---- the hit-and-reset pass ------------------------------------------------

engine::Routine WX_Jubbet_Destroyer::CheckRuleAndResetJubbetData(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) co_return;
  WX_Data_Jubbet& cell = Cell(posX, posY);
  // A web or ice absorbs the hit: the rules, and with them the hits on neighbours, are skipped,
  // and the cover is all that goes unless the hammer is in use.
  const JT before = cell.JubbetType();
  if (before != JT::SPIDER_WEB && before != JT::ICE) {
    co_await CheckJubbetRule(posX, posY);
  } else if (before == JT::SPIDER_WEB && Hammer() && R::HasChocolate(R::ChocolateAt(posX, posY))) {
    // A web shields the chocolate from a beam, but a direct hammer strike takes one level through
    // it.
    CheckDestroyChocolate(posX, posY);
  }

  // The type is read again because the rules may have changed it: a TARGET_SHIELD_1 lowered to
  // TARGET is kept, while a mold already reset is EMPTY_2 and goes to Reset, where little is left
  // to do.
  switch (R::AfterPassOf(cell.JubbetType())) {
    case R::AfterPass::MeltIce:
      cell.SetJubbetType(JT::NORMAL);
      if (Hammer()) RemoveStruckPiece(posX, posY, true);
      break;
    case R::AfterPass::Keep:
      break;
    case R::AfterPass::Plain:
      MakePlain(posX, posY);
      break;
    case R::AfterPass::TearWeb:
      if (mBoardSpiderManager) mBoardSpiderManager->ShowEffect(posX, posY);
      if (cell.JubbetClass) cell.JubbetClass->SetEnableWeb(false);
      MakePlain(posX, posY);
      // False because the chocolate under the web had its turn before the web was torn.
      if (Hammer()) RemoveStruckPiece(posX, posY, false);
      break;
    case R::AfterPass::Reset:
      ResetJubbetData(posX, posY);
      break;
  }
}

// Order matters because the rules share one cell: a rule that resets it leaves EMPTY_2, so later
// rules no longer find the old type. The butterfly comes last as the one rule that can wait, and
// it is awaited so that the caller looks at the type after that wait.
engine::Routine WX_Jubbet_Destroyer::CheckJubbetRule(int posX, int posY) {
  CheckTimeJubbet(posX, posY);
  CheckAround_Mold(posX, posY);
  CheckPumpkin(posX, posY);
  CheckInk(posX, posY);
  CheckSnow(posX, posY);
  CheckSnowIce(posX, posY);
  CheckSpiderWeb(posX, posY);
  ProcessSpider(posX, posY);
  CheckBacteria(posX, posY);
  CheckAround_Target(posX, posY);
  CheckDestroyChocolate(posX, posY);
  CheckCheese(posX, posY);
  CheckGhost(posX, posY);
  CheckSnowBomb(posX, posY);
  co_await CheckButterFry(posX, posY);
}

void WX_Jubbet_Destroyer::ResetJubbetData(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  WX_Data_Jubbet& cell = Cell(posX, posY);
  if (cell.JubbetType() == JT::CHAMELEON) {
    View(&WX_Jubbet::HideHat, cell);
    View(&WX_Jubbet::PlayAnim_JubbetPop, cell);
  }
  View(&WX_Jubbet::HideGhost, cell);
  // Without a piece object the record is left as it is, apart from WillMoveGhost, so a second
  // reset of the same cell changes nothing more.
  if (engine::GameObject* obj = cell.JubbetGameObject) {
    if (auto* animator = obj->GetComponent<engine::Animator>()) {
      animator->SetEnabled(true);
      if (animator->HasState("Idle")) animator->Play("Idle");
    }
    obj->SetActive(true);
    if (engine::Pool::IsSpawned(obj)) engine::Pool::Despawn(obj);
    // The clearing loop and CollectSide read a negative position as a sign that the record has
    // been emptied: the loop skips it, and CollectSide gathers nothing more from that start.
    cell.PosX = -1;
    cell.PosY = -1;
    cell.JubbetMagicType = JM::NORMAL;
    cell.DestroyType = DT::NORMAL;
    cell.SetJubbetType(JT::EMPTY_2);
    cell.JubbetColor = JC::NONE;
    View(&WX_Jubbet::ClearViewCell, cell);
    cell.JubbetClass = nullptr;
    cell.JubbetGameObject = nullptr;
    cell.isDestroy = false;
    cell.JubbetLevel = 1;
    cell.AllowMove = false;
    cell.AllowTouch = false;
  }
  cell.WillMoveGhost = false;
}

void WX_Jubbet_Destroyer::CheckDestroyChocolate(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY) || !mChocolateManager) return;
  const WX_Data_Jubbet& cell = Cell(posX, posY);
  const auto level = R::ChocolateAt(posX, posY);
  if (!R::HasChocolate(level)) return;
  // A direct hammer strike passes 1 and ignores covers. Anything else, even a beam fired under the
  // hammer, passes the cell's full level, provided no cover lies on it.
  if (Hammer() && cell.DestroyType == DT::NORMAL) {
    mChocolateManager->DestroyChocolateTiles(posX, posY, 1);
    return;
  }
  const JT t = cell.JubbetType();
  // Covered cells keep their chocolate until the cover is gone.
  if (t == JT::ICE || t == JT::GHOST || t == JT::CHEESE || t == JT::SPIDER_WEB || R::IsMold(t)) return;
  mChocolateManager->DestroyChocolateTiles(posX, posY, static_cast<int>(level));
}

// ---- the rules -------------------------------------------------------------

void WX_Jubbet_Destroyer::CheckTimeJubbet(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  // Testing the type keeps a start point with two passes from being counted twice, as the first
  // pass has reset the cell to EMPTY_2 by then.
  if (cell.JubbetType() != JT::TIME_NORMAL) return;
  spdlog::info("CheckTimeJubbet / {} / {} / {}", posX, posY, static_cast<int>(cell.DestroyType));
  --D::TimeJubbet_Current_JubbetCount;
}

void WX_Jubbet_Destroyer::CheckAround_Mold(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  const JT t = cell.JubbetType();
  auto effect = [this](int x, int y) {
    if (mEffectManager) mEffectManager->Play_Effect_Mold(x, y);
  };
  auto lower = [&](int x, int y, JT to) {
    effect(x, y);
    Cell(x, y).SetJubbetType(to);
    Relook(x, y);
  };

  // A beam hits the mold in its own cell and leaves the neighbours alone. Each hit takes one
  // strength, so MOLD_3 needs three; the 50 points come with the last.
  if (cell.DestroyType == DT::MAGICJUBBET) {
    if (t == JT::MOLD_1) {
      Award(posX, posY, 50);
      effect(posX, posY);
      ResetJubbetData(posX, posY);
      // The reset put DestroyType back to NORMAL. The beam mark is restored because
      // CheckAround_Target and CheckGhost, later in this pass, would otherwise treat the cell as
      // struck directly and hit its neighbours.
      cell.DestroyType = DT::MAGICJUBBET;
    } else if (t == JT::MOLD_2) {
      lower(posX, posY, JT::MOLD_1);
    } else if (t == JT::MOLD_3) {
      lower(posX, posY, JT::MOLD_2);
    }
    return;
  }
  // Tested after the beam case, so a mold reached by a beam fired under the hammer loses one
  // strength, while a direct strike removes it whole.
  if (Hammer()) {
    if (!R::IsMold(t)) return;
    Award(posX, posY, 200);
    effect(posX, posY);
    SetRights(posX, posY);
    ResetJubbetData(posX, posY);
    return;
  }
  if (!ClearsAround(t) && t != JT::ICE) return;
  for (const Data_JubbetPos& n : R::Neighbours4(posX, posY)) {
    const JT nt = Cell(n.PosX, n.PosY).JubbetType();
    if (nt == JT::MOLD_1) {
      Award(n.PosX, n.PosY, 200);
      effect(n.PosX, n.PosY);
      ResetJubbetData(n.PosX, n.PosY);
    } else if (nt == JT::MOLD_2) {
      lower(n.PosX, n.PosY, JT::MOLD_1);
    } else if (nt == JT::MOLD_3) {
      lower(n.PosX, n.PosY, JT::MOLD_2);
    }
  }
}

void WX_Jubbet_Destroyer::CheckPumpkin(int posX, int posY) {
  // The hammer acts on the struck cell, so this rule and the similar ones below, which work on the
  // surroundings, are switched off for it; the wand keeps them.
  if (!Hammer() && mPumpkinManager) mPumpkinManager->CheckPumpkinAround(posX, posY);
}

void WX_Jubbet_Destroyer::CheckInk(int posX, int posY) {
  if (!Hammer() && mInkManager) mInkManager->CheckInkAround(posX, posY);
}

void WX_Jubbet_Destroyer::CheckSnow(int posX, int posY) {
  if (!Hammer() && mSnowManager) mSnowManager->CheckSnowAround(posX, posY);
}

void WX_Jubbet_Destroyer::CheckSnowIce(int posX, int posY) {
  if (!Hammer() && mSnowManager) mSnowManager->CheckSnowIceAround(posX, posY);
}

void WX_Jubbet_Destroyer::ProcessSpider(int posX, int posY) {
  if (!Hammer() && mSpiderManager) mSpiderManager->ProcessUpDownLeftRightJubbets(posX, posY);
}

void WX_Jubbet_Destroyer::CheckBacteria(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  // A bacterium cleared itself (by a beam or the hammer) leaves the count
  // too, or the count would keep the bacteria phase going for none.
  if (Hammer()) {
    if (cell.JubbetType() == JT::BACTERIA) --D::BacteriaJubbetCount;
    return;
  }
  if (cell.DestroyType == DT::MAGICJUBBET) {
    if (cell.JubbetType() == JT::BACTERIA) {
      WX_GamePlay_BacteriaManager::IsChange = false;
      --D::BacteriaJubbetCount;
    }
    return;
  }
  if (!ClearsAround(cell.JubbetType())) return;
  for (const Data_JubbetPos& n : R::Neighbours4(posX, posY)) {
    if (Cell(n.PosX, n.PosY).JubbetType() != JT::BACTERIA) continue;
    Award(n.PosX, n.PosY, 200);
    if (mEffectManager) mEffectManager->Play_Effect_Bacteria(n.PosX, n.PosY);
    ResetJubbetData(n.PosX, n.PosY);
    WX_GamePlay_BacteriaManager::IsChange = false;
    --D::BacteriaJubbetCount;
  }
}

void WX_Jubbet_Destroyer::BreakTarget(int posX, int posY) {
  Award(posX, posY, 200);
  WX_Joined(mStage, "clearing engine: stage goals").Add1_CurrentBreakTargetCount();
  if (mThrowAnimManager) mThrowAnimManager->ThrowJubbet_Target(posX, posY, GoalPos ? GoalPos->position() : engine::Vec3{});
  ResetJubbetData(posX, posY);
}

void WX_Jubbet_Destroyer::LowerShield(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  const JT t = cell.JubbetType();
  // The caller must have checked IsShield: any type other than the two upper strengths becomes
  // TARGET here. TARGET_SHIELD_1 thus exposes the candy, and a further hit is needed to break it.
  cell.SetJubbetType(t == JT::TARGET_SHIELD_3 ? JT::TARGET_SHIELD_2
                     : t == JT::TARGET_SHIELD_2 ? JT::TARGET_SHIELD_1
                                                : JT::TARGET);
  if (mEffectManager) mEffectManager->Play_Effect_IceBreak(posX, posY);
  Relook(posX, posY);
}

void WX_Jubbet_Destroyer::CheckAround_Target(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  if (Hammer() && cell.DestroyType == DT::NORMAL) {
    // The hammer breaks a candy through all its shields at once.
    if (R::IsShield(cell.JubbetType())) {
      cell.SetJubbetType(JT::TARGET);
      if (mEffectManager) mEffectManager->Play_Effect_IceBreak(posX, posY);
      Relook(posX, posY);
    }
    if (cell.JubbetType() == JT::TARGET) BreakTarget(posX, posY);
    return;
  }
  // Neighbours are hit by directly cleared cells, not by those a beam reached, so a beam damages
  // candies along its line and not beside it.
  if (!Hammer() && cell.DestroyType == DT::NORMAL) {
    for (const Data_JubbetPos& n : R::Neighbours4(posX, posY)) {
      const JT nt = Cell(n.PosX, n.PosY).JubbetType();
      if (nt == JT::TARGET) {
        BreakTarget(n.PosX, n.PosY);
      } else if (R::IsShield(nt)) {
        LowerShield(n.PosX, n.PosY);
        Award(n.PosX, n.PosY, 200);
      }
    }
  }
  // A plain candy hit by a beam got CellScore::None earlier, as BreakTarget pays its 200; a shield
  // hit by a beam got Beam50, so no points are added for it here.
  if (cell.JubbetType() == JT::TARGET)
    BreakTarget(posX, posY);
  else if (R::IsShield(cell.JubbetType()))
    LowerShield(posX, posY);
}

void WX_Jubbet_Destroyer::CheckCheese(int posX, int posY) {
  if (!mCheeseManager) return;
  if (!Hammer()) {
    mCheeseManager->CheckAroundCheese(posX, posY);
  } else if (Cell(posX, posY).DestroyType == DT::NORMAL) {
    mCheeseManager->DestroyCheese(posX, posY);
  } else {
    mCheeseManager->ChangeCheese(posX, posY);
  }
}

void WX_Jubbet_Destroyer::CheckGhost(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  if (Hammer()) {
    if (cell.DestroyType != DT::NORMAL || cell.JubbetType() != JT::GHOST) return;
    Award(posX, posY, 200);
    Explode(posX, posY, JC::RAINBOW);
    SetRights(posX, posY);
    ResetJubbetData(posX, posY);
    return;
  }
  if (!mGhostManager) return;
  if (cell.DestroyType == DT::NORMAL) {
    for (const Data_JubbetPos& n : R::Neighbours4(posX, posY))
      if (Cell(n.PosX, n.PosY).JubbetType() == JT::GHOST) mGhostManager->Stun(n.PosX, n.PosY);
  } else if (cell.JubbetType() == JT::GHOST) {
    mGhostManager->Stun(posX, posY);
  }
}

void WX_Jubbet_Destroyer::CheckSnowBomb(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  switch (DestroyExType) {
    case DestroyExTypeDef::MagicWand:
      return;
    case DestroyExTypeDef::MagicHammer:
      if (cell.DestroyType != DT::NORMAL || cell.JubbetType() != JT::SNOW_BOMB) return;
      // No Award here: ScoreCell has already counted a struck snowman as a chain piece and shown
      // its points. The ghost needs one because ScoreOf gives it None.
      WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
      Explode(posX, posY, cell.JubbetColor);
      HideAndMark(cell);
      ResetJubbetData(posX, posY);
      return;
    default:
      if (mSnowBombManager) mSnowBombManager->CheckSnowBomb(posX, posY);
  }
}

engine::Routine WX_Jubbet_Destroyer::CheckButterFry(int posX, int posY) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  if (cell.JubbetType() != JT::BUTTERFLY) co_return;
  // DestroyType NORMAL means the cell was picked directly; CollectSide would have marked it
  // MAGICJUBBET.
  const bool struck = cell.DestroyType == DT::NORMAL;
  auto defeat = [this, posX, posY] {
    if (mButterFlyManager) mButterFlyManager->DefeatButterFly(posX, posY);
  };
  switch (DestroyExType) {
    case DestroyExTypeDef::MagicHammer:
      if (!struck) {
        defeat();
        co_return;
      }
      WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
      Award(posX, posY, 200);
      Explode(posX, posY, JC::RAINBOW);
      SetRights(posX, posY);
      ResetJubbetData(posX, posY);
      co_return;
    case DestroyExTypeDef::MagicWand:
      if (!struck) {
        defeat();
        co_return;
      }
      WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
      Award(posX, posY, 200);
      Explode(posX, posY, cell.JubbetColor);
      View(&WX_Jubbet::HidePieceImage, cell);
      defeat();
      SetRights(posX, posY);
      // The record stays filled during the wait, so the cell does not become EMPTY_2 until it is
      // over. The clearing routine awaits this rule, so the next cell in its list waits as well.
      co_await engine::WaitSeconds{kWandButterfly};
      ResetJubbetData(posX, posY);
      co_return;
    default:
      // In an ordinary clear a directly struck butterfly is left in place, and AfterPassOf keeps
      // it.
      if (!struck) defeat();
      co_return;
  }
}

// ---- helpers ---------------------------------------------------------------

int WX_Jubbet_Destroyer::Award(int posX, int posY, int base) {
  if (!mScore) return 0;
  // Any base other than 50 takes the 200-point call. The label uses the returned value, so it
  // agrees with what the score reports.
  const int points = base == 50 ? mScore->AddScore50_Jubbet() : mScore->AddScore200_Jubbet();
  if (mEffectManager) mEffectManager->Play_Effect_GetJubbetScore(posX, posY, points);
  return points;
}

void WX_Jubbet_Destroyer::Explode(int posX, int posY, JC colour) {
  if (mEffectManager) mEffectManager->Play_Effect_JubbetExplosion(posX, posY, colour);
}

void WX_Jubbet_Destroyer::HideAndMark(WX_Data_Jubbet& cell) {
  // The record keeps its type, place and object so that the pass can still read them;
  // ResetJubbetData empties it later.
  if (cell.JubbetGameObject) cell.JubbetGameObject->SetActive(false);
  cell.isDestroy = true;
}

void WX_Jubbet_Destroyer::SetRights(int posX, int posY) {
  WX_GameJubbetSetter::SetJubbetAllowMove(posX, posY);
  WX_GameJubbetSetter::SetJubbetAllowTouch(posX, posY);
}

void WX_Jubbet_Destroyer::MakePlain(int posX, int posY) {
  Cell(posX, posY).SetJubbetType(JT::NORMAL);
  SetRights(posX, posY);
}

void WX_Jubbet_Destroyer::Relook(int posX, int posY) {
  // The setter gets only the position, so the new type must be in the record before this call.
  WX_Joined(mSetter, "clearing engine: piece setter").SetJubbetTypeAndColor(posX, posY);
  SetRights(posX, posY);
}

void WX_Jubbet_Destroyer::RemoveStruckPiece(int posX, int posY, bool hitChocolate) {
  WX_Data_Jubbet& cell = Cell(posX, posY);
  WX_ClearingSounds::Play(WX_ClearingSounds::JubbetDestroy);
  Explode(posX, posY, cell.JubbetColor);
  // The label shows the points actually added, doubled or not.
  Award(posX, posY, 200);
  HideAndMark(cell);
  ResetJubbetData(posX, posY);
  // The reset has returned DestroyType to NORMAL, so under the hammer this takes one level even if
  // a beam had marked the ice.
  if (hitChocolate && R::HasChocolate(R::ChocolateAt(posX, posY))) CheckDestroyChocolate(posX, posY);
}
