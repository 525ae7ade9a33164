/*
 * Moves the spiders in two passes, choosing every destination before any spider sets off.
 * ChangeState sorts the spiders by state and hands the idle ones to MoveSpiderCoroutine, which
 * starts one MoveSpider routine per chosen move and waits until inFlight_ is back at zero. The
 * cell types change only in SpiderTweenComplete, when a crawl ends: until then the spider stays
 * recorded on its old cell and IsSpiderActiong marks the new one. A stun only changes the view's
 * state, which the next ChangeState reads.
 */
#include "obstacles/creatures/SpiderManager.h"

#include <cmath>

#include "board/WX_Jubbet.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using State = SpiderManager::SpiderState;
using WebState = WX_Jubbet::WebState;
using creature_looks::Cell;

namespace {
bool Fresh(JT t) {
  return t == JT::NORMAL || t == JT::NORMAL_MAGIC || t == JT::NORMAL_MAGIC_LAND || t == JT::NORMAL_MAGIC_PORT ||
         t == JT::RAINBOW;
}
bool Reserved(const std::vector<Data_JubbetPos>& reserved, int x, int y) {
  for (const Data_JubbetPos& p : reserved)
    if (p.PosX == x && p.PosY == y) return true;
  return false;
}
engine::ClipPlayer* SetState(int x, int y, State state) {
  WX_Jubbet* v = Cell(x, y).JubbetClass;
  return v ? v->SetSpiderState(state) : nullptr;
}
engine::ClipPlayer* SetWeb(int x, int y, WebState state) {
  WX_Jubbet* v = Cell(x, y).JubbetClass;
  return v ? v->SetWebState(state) : nullptr;
}
}  // namespace

bool SpiderManager::ExistSpider() const { return !D::GetTypeOfJubbetTiles(JT::SPIDER).empty(); }

State SpiderManager::StateAt(int posX, int posY) {
  const WX_Jubbet* v = Cell(posX, posY).JubbetClass;
  return v ? v->CurSpiderState : State::Idle;
}

engine::Routine SpiderManager::ChangeState() {
  // All three lists are filled before any state changes. Otherwise a spider going from WaitTrun to
  // Idle could be taken for an idle one and move in the same phase. A stunned spider thus goes
  // from Stun to WaitTrun in one phase, from WaitTrun to Idle in the second, and can move in the
  // third.
  std::vector<Data_JubbetPos> waiting, stunned, idle;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      if (Cell(x, y).JubbetType() != JT::SPIDER) continue;
      switch (StateAt(x, y)) {
        case State::WaitTrun: waiting.push_back({x, y}); break;
        case State::Stun: stunned.push_back({x, y}); break;
        case State::Idle: idle.push_back({x, y}); break;
        default: break;
      }
    }
  for (const Data_JubbetPos& p : waiting) SetState(p.PosX, p.PosY, State::Idle);
  for (const Data_JubbetPos& p : stunned)
    if (WX_Jubbet* v = Cell(p.PosX, p.PosY).JubbetClass) v->CurSpiderState = State::WaitTrun;
  co_await MoveSpiderCoroutine(std::move(idle));
  co_await engine::WaitFrame{};
}

engine::Routine SpiderManager::MoveSpiderCoroutine(std::vector<Data_JubbetPos> idle) {
  std::vector<Data_JubbetPos> reserved;
  std::vector<std::pair<Data_JubbetPos, Data_JubbetPos>> moves;
  // -1 means that no clip was asked for. If every move goes onto a web, the first wait is skipped;
  // if there are no moves at all, the last timed wait is skipped too. Otherwise the duration kept
  // is that of the last spider handled.
  float clip = -1;
  for (const Data_JubbetPos& s : idle) {
    const auto to = GetDestinationJubbet(s.PosX, s.PosY, reserved);
    if (!to) continue;
    // Reserved at once, so a spider later in the list can't choose the same cell: IsSpiderActiong
    // is not set until the second loop.
    reserved.push_back(*to);
    moves.push_back({s, *to});
    if (Cell(to->PosX, to->PosY).JubbetType() != JT::SPIDER_WEB)
      clip = creature_looks::Duration(SetState(s.PosX, s.PosY, State::Shot));
  }
  if (clip > 0) co_await engine::WaitSeconds{clip};
  for (const auto& [s, to] : moves) {
    Cell(to.PosX, to.PosY).IsSpiderActiong = true;
    clip = creature_looks::Duration(SetState(s.PosX, s.PosY, State::Move));
    // Counted up before the routine starts and down in SpiderTweenComplete, so the loop below
    // waits for the crawls to land, not for the routines to return.
    ++inFlight_;
    mIsSpiderMoving = true;
    creature_looks::Run(mOwner, MoveSpider(s, to));
  }
  while (inFlight_ > 0) co_await engine::WaitFrame{};
  mIsSpiderMoving = false;
  if (clip >= 0) co_await engine::WaitSeconds{clip + kAfterMoves};
  co_await engine::WaitFrame{};
}

std::optional<Data_JubbetPos> SpiderManager::GetDestinationJubbet(int posX, int posY,
                                                                  const std::vector<Data_JubbetPos>& reserved) {
  std::vector<Data_JubbetPos> plain, webs;
  for (WX_Data_Jubbet* n : D::GetAroundJubbetTiles(posX, posY)) {
    const Data_JubbetPos at = creature_looks::PosOf(n);
    if (n->IsSpiderActiong || Reserved(reserved, at.PosX, at.PosY)) continue;
    if (Fresh(n->JubbetType())) plain.push_back(at);
    else if (n->JubbetType() == JT::SPIDER_WEB) webs.push_back(at);
  }
  const std::vector<Data_JubbetPos>& from = plain.empty() ? webs : plain;
  if (from.empty()) return std::nullopt;
  return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

engine::Routine SpiderManager::MoveSpider(Data_JubbetPos spider, Data_JubbetPos destination) {
  if (Cell(destination.PosX, destination.PosY).JubbetType() == JT::SPIDER_WEB) {
    SpiderMoveTween(spider, destination);
    co_await engine::WaitFrame{};
    co_return;
  }
  co_await AnimateShot(spider, destination);
  SpiderMoveTween(spider, destination);
  co_await AnimateWeb(spider, destination);
  co_await engine::WaitFrame{};
}

engine::Routine SpiderManager::AnimateShot(Data_JubbetPos spider, Data_JubbetPos destination) {
  WX_Jubbet* v = Cell(spider.PosX, spider.PosY).JubbetClass;
  if (v && v->web_shot) {
    // The vector runs from the destination to the spider, is turned into degrees and then by -90.
    // A destination one cell lower in y gives atan2(1, 0) = 90 degrees and a rotation of 0; one at
    // x + 1 gives 180 and a rotation of 90.
    const float deg = std::atan2(static_cast<float>(spider.PosY - destination.PosY),
                                 static_cast<float>(spider.PosX - destination.PosX)) * 57.29578f - 90.0f;
    v->web_shot->gameObject()->SetLocalRotationZ(deg);
  }
  const float clip = creature_looks::Duration(SetWeb(spider.PosX, spider.PosY, WebState::Shot));
  co_await engine::WaitSeconds{clip};
  co_await engine::WaitFrame{};
}

engine::Routine SpiderManager::AnimateWeb(Data_JubbetPos spider, Data_JubbetPos destination) {
  // The spider's view may already sit on the destination: the crawl moves
  // the record when it ends, so both views are taken now.
  WX_Jubbet* from = Cell(spider.PosX, spider.PosY).JubbetClass;
  WX_Jubbet* to = Cell(destination.PosX, destination.PosY).JubbetClass;
  if (from) from->SetWebState(WebState::Normal);
  const float clip = to ? creature_looks::Duration(to->SetWebState(WebState::Generateion)) : 0.0f;
  co_await engine::WaitSeconds{clip};
  // The board may have changed during the clip, so the web is reset only if this view still
  // belongs to the cell.
  if (to && Cell(destination.PosX, destination.PosY).JubbetClass == to) to->SetWebState(WebState::Normal);
  co_await engine::WaitFrame{};
}

void SpiderManager::SpiderMoveTween(Data_JubbetPos spider, Data_JubbetPos destination) {
  WX_Jubbet* from = Cell(spider.PosX, spider.PosY).JubbetClass;
  WX_Jubbet* to = Cell(destination.PosX, destination.PosY).JubbetClass;
  engine::TweenOptions opts;
  // The lambda keeps a bare `this`, so the life token is tested first and nothing is touched once
  // the owner's life has ended.
  opts.onComplete = [this, life = creature_looks::Life(mOwner), spider, destination](const std::any&) {
    if (life->alive) SpiderTweenComplete(spider, destination);
  };
  if (from && to && from->Spider && to->Spider) {
    engine::Tween::MoveTo(from->Spider, to->Spider->position(), kCrawl, engine::Ease::QuadOut, std::move(opts));
  } else {
    // Nothing to show crawling: the move still takes its time.
    engine::Tween::ValueTo(0, 1, kCrawl, engine::Ease::Linear, [](float) {}, std::move(opts));
  }
}

void SpiderManager::SpiderTweenComplete(Data_JubbetPos spider, Data_JubbetPos destination) {
  // The count falls before the check below, since an early return without it would leave the phase
  // waiting for this move forever.
  if (--inFlight_ <= 0) inFlight_ = 0;
  WX_Data_Jubbet& old = Cell(spider.PosX, spider.PosY);
  WX_Data_Jubbet& dst = Cell(destination.PosX, destination.PosY);
  // The crawl takes kCrawl seconds, in which the cell may have lost its spider. In that case no
  // spider is put on the destination; only its mark is released, so that it can be chosen again.
  if (old.JubbetType() != JT::SPIDER) {
    spdlog::warn("SpiderManager: the spider at ({}, {}) is gone before its move ended", spider.PosX, spider.PosY);
    dst.IsSpiderActiong = false;
    return;
  }
  if (WX_Jubbet* v = old.JubbetClass) {
    v->SetEnableSpider(false);
    v->SetWebState(WebState::Normal);
  }
  old.SetJubbetType(JT::SPIDER_WEB);
  old.AllowMove = false;
  old.AllowTouch = true;
  if (WX_Jubbet* v = dst.JubbetClass) {
    v->SetWebState(WebState::Normal);
    v->SetSpiderState(State::Idle);
  }
  dst.AllowMove = false;
  dst.IsSpiderActiong = false;
  dst.AllowTouch = false;
  dst.SetJubbetType(JT::SPIDER);
}

void SpiderManager::ProcessUpDownLeftRightJubbets(int posX, int posY) {
  for (WX_Data_Jubbet* n : D::GetUpDownLeftRightJubbets(posX, posY)) {
    const Data_JubbetPos at = creature_looks::PosOf(n);
    SetSpiderStun(at.PosX, at.PosY);
  }
}

void SpiderManager::SetSpiderStun(int posX, int posY) {
  // The range test has to come first, because Cell indexes the grid without checking.
  if (!D::IsValidJubbetTilePos(posX, posY) || Cell(posX, posY).JubbetType() != JT::SPIDER) return;
  SetState(posX, posY, State::Stun);
}
