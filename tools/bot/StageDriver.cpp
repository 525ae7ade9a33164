/*
 * Plays a stage by feeding pointer events and then stepping the game, one frame at a time, until
 * the game's own state shows what came of them. Open has to succeed before Turn is called, and
 * Finish belongs after Ended turns true; Turn follows a lesson on screen first and otherwise
 * searches a line of its own. The time limits in StageDriver count simulated seconds, which Step
 * adds up. Whether a line was accepted and when its turn is over is read from the list of input
 * locks in WX_JubbetTouchManager. Findings go into the caller's StageRun, so a failed step reports
 * there and returns false. FrameTimes stands apart and measures wall time.
 */
#include "StageDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BoardCheck.h"
#include "LineSearch.h"
#include "stage/slides/SlideContinue.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/WX_Utils.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "obstacles/creatures/TimeJubbetManager.h"
#include "platform/base/Random.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "stage/boosters/Popup_BuyBooster.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/lessons/TutorialSteps.h"
#include "stage/WX_StageRules.h"

namespace bot {

using D = WX_GamePlayDatas;

namespace {
// The end parade and the result slides after the last turn.
constexpr double kFinishLimitSeconds = 120;

void Feed(engine::InputEvent::Type type, engine::Vec2 p) { engine::Input::Feed({type, p, {}}); }
}  // namespace

StageDriver::StageDriver(const PlayOptions& options, StageRun& run, std::mt19937_64& rng, std::function<void()> step)
    : o_(options), run_(run), rng_(rng), step_(std::move(step)) {}

WX_GamePlay* StageDriver::game() const { return WX_GamePlay::Instance(); }
WX_BoardStage* StageDriver::board() const { return game() ? game()->mBoard : nullptr; }

int StageDriver::MovesLeft() const {
  return game() && game()->mWX_GameMoveManager ? game()->mWX_GameMoveManager->CurrentMoves : 0;
}

double StageDriver::Score() const {
  return game() && game()->mWX_GameScoreManager ? game()->mWX_GameScoreManager->CurrentScore() : 0;
}

FrameTimes& FrameTimes::All() {
  static FrameTimes all;
  return all;
}

// The percentile is read from the sorted copy, while the slowest frame is looked up in ms, which
// keeps the order of play. With 200 frames the index is 200 * 99 / 100 = 198, the 199th fastest;
// with one frame it is 0, so the index stays inside the list.
std::string FrameTimes::Summary() const {
  if (ms.empty()) return "no frames";
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double m : sorted) sum += m;
  const auto slow = std::count_if(sorted.begin(), sorted.end(), [](double m) { return m > kSlowMs; });
  // A zero-based index; the + 1 in the print makes it agree with Slow::frame, which is ms.size()
  // after the push and so counts from one.
  const auto slowest = std::max_element(ms.begin(), ms.end()) - ms.begin();
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "%zu frames: mean %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (frame %td), %td over 20 ms",
                sorted.size(), sum / static_cast<double>(sorted.size()), sorted[sorted.size() * 99 / 100],
                sorted.back(), slowest + 1, slow);
  std::string out = buf;
  for (const Slow& s : this->slow) {
    std::snprintf(buf, sizeof buf, "\n  frame %zu: %.1f ms, %s", s.frame, s.ms, s.where.c_str());
    out += buf;
  }
  return out;
}

// While off, the step runs unmeasured and nothing is stored. The where callback is asked after the
// step, so it names the place the frame ended in, and it may be left unset.
void FrameTimes::Time(const std::function<void()>& step) {
  if (!on) {
    step();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  step();
  const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ms.push_back(took);
  if (took > kSlowMs) slow.push_back({ms.size(), took, where ? where() : std::string()});
}

// Each frame counts as a fixed 1/60 s however long it really took, so a slow machine does not use
// up the limits sooner. A limit of 120 s is about 7200 frames. Frames run past this method would
// be missing from the clock.
void StageDriver::Step() {
  step_();
  simulated_ += kFrame;
}

bool StageDriver::Holds(const char* lock) {
  const auto& l = WX_JubbetTouchManager::touchIDList;
  return std::find(l.begin(), l.end(), lock) != l.end();
}

std::string StageDriver::Locks() {
  std::string out;
  for (const auto& l : WX_JubbetTouchManager::touchIDList) out += (out.empty() ? "" : ",") + l;
  return out.empty() ? "none" : out;
}

// Gives for example "stage 12 seed 7 move 3: ". The move is 0 until the first Turn sets it.
std::string StageDriver::Head() const {
  return "stage " + std::to_string(run_.stage) + " seed " + std::to_string(o_.seed) + " move " +
         std::to_string(move_) + ": ";
}
void StageDriver::Note(const std::string& what) { run_.notes.push_back(Head() + what); }
void StageDriver::Problem(const std::string& what) { run_.problems.push_back(Head() + what); }

// The order of the tests matters: game, board and mover are checked for null before they are used.
// The stage counts as open only when the scene, the locks, the mover and the drag strip all agree,
// since any one of them alone can hold input back.
bool StageDriver::InputOpen() const {
  WX_BoardStage* b = board();
  return WX_SceneManager::CurrentSceneName == "GamePlay" && game() && game()->IsStarted() && b && b->mMover &&
         b->gameObject()->activeInHierarchy() && !WX_JubbetTouchManager::IsTouch() && b->mMover->AllowUseItem &&
         !b->mMover->IsTurnRunning() && b->mDrag->Count() == 0;
}

bool StageDriver::Ended() const {
  WX_GameClearManager* c = game() ? game()->mWX_GameClearManager : nullptr;
  return (c && (c->isAlreadyClear || c->isAlreadyFail)) || BombWentOff();
}

// Either sign is enough: the lock and the slide need not be there at the same moment, so testing
// just one could miss the explosion.
bool StageDriver::BombWentOff() const {
  const SlideContinue* slide = game() ? game()->mSlides.bombExplode : nullptr;
  return Holds(TimeJubbetManager::kLockName) || (slide && slide->IsOpen());
}

bool StageDriver::Open(int stage, double limitSeconds) {
  lessonPresses_ = 0;
  lessonWithoutBooster_ = false;
  const double from = simulated_;
  while (simulated_ - from < limitSeconds) {
    // The stage number is compared too, so a board that is open for another stage does not count.
    if (InputOpen() && D::GameStageNum == stage) return true;
    Step();
  }
  Problem("the stage never took input (scene " + WX_SceneManager::CurrentSceneName + ", locks: " + Locks() + ")");
  return false;
}

engine::Vec2 StageDriver::CellPoint(int x, int y) const {
  // The cell's place on the piece layer of the board, through the camera.
  engine::GameObject* layer = board()->mSetter->JubbetCanvas;
  engine::Vec3 world = layer->TransformPoint(WX_Utils::GetPos(x, y));
  return engine::Camera::Main()->WorldToDesign(world);
}

// Describes a refusal for the notes by asking what the pointer would hit at the cell now. It has
// to be called in the frame of the refusal, because a piece or slide passing over the cell may be
// gone a frame later.
std::string StageDriver::Refusal(int x, int y) const {
  const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  std::string what = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") of type " +
                     std::to_string(static_cast<int>(cell.JubbetType())) + " refused";
  engine::Vec3 w = engine::Camera::Main()->DesignToWorld(CellPoint(x, y));
  engine::BoxCollider* hit = engine::Input::Pick({w.x, w.y});
  if (!hit) return what + ", nothing to pick there";
  engine::GameObject* go = hit->gameObject();
  what += ", the pointer picks \"" + go->name() + "\"";
  if (go->parent()) what += " under \"" + go->parent()->name() + "\"";
  if (go != cell.JubbetGameObject) what += ", not the cell's piece";
  return what;
}

// Works only on a shown object with a BoxCollider that is the topmost one at its centre, so a
// press cannot land on something lying over it. True means that the press was delivered, not that
// the game acted on it; callers check the effect themselves.
bool StageDriver::Tap(engine::GameObject* go, std::string* why) {
  auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box || !go->activeInHierarchy()) {
    if (why) *why = go ? "\"" + go->name() + "\" is not shown" : "no such button";
    return false;
  }
  const engine::Vec3 world = go->TransformPoint(box->center());
  engine::BoxCollider* top = engine::Input::Pick({world.x, world.y});
  if (top != box) {
    if (why)
      *why = "\"" + go->name() + "\" is covered by " + (top ? "\"" + top->gameObject()->name() + "\"" : "nothing pickable");
    return false;
  }
  const engine::Vec2 p = engine::Camera::Main()->WorldToDesign(world);
  Feed(engine::InputEvent::Type::PointerDown, p);
  // Down and up each get a frame, so the game sees the press before the release. A successful Tap
  // therefore moves the simulated clock on by two frames.
  Step();
  Feed(engine::InputEvent::Type::PointerUp, p);
  Step();
  return true;
}

void StageDriver::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  Feed(engine::InputEvent::Type::PointerDown, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // Evenly spaced points that end exactly on the target: with 4 frames t is 0.25, 0.5, 0.75 and
    // 1. With 0 frames the loop is skipped and nothing is divided.
    const float t = static_cast<float>(i) / frames;
    Feed(engine::InputEvent::Type::PointerMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  // Held still a moment, so the strip does not carry on past the node.
  Feed(engine::InputEvent::Type::PointerMove, to);
  Step();
  Feed(engine::InputEvent::Type::PointerUp, to);
  Step();
}

// Both events go in without a frame between them, unlike Tap, and no Step is made here; running
// the next frame is left to the caller.
void StageDriver::Key(const std::string& name) {
  engine::Input::Feed({engine::InputEvent::Type::KeyDown, {}, name});
  engine::Input::Feed({engine::InputEvent::Type::KeyUp, {}, name});
}

LessonStep* StageDriver::ShownLesson() {
  engine::GameObject* layer = engine::GameObject::Find(TutorialChecker::StageLayer);
  if (!layer) return nullptr;
  for (engine::GameObject* c : layer->children())
    if (!c->IsDestroyed())
      if (auto* step = c->GetComponent<LessonStep>(); step && step->IsShowing()) return step;
  return nullptr;
}

// Pressed means the lesson was served without drawing a line, Stuck that the problem is already
// reported. None leaves the turn to a drawn line, with path filled only when the lesson dictates
// it.
StageDriver::LessonMove StageDriver::FollowLesson(std::vector<Data_JubbetPos>& path) {
  LessonStep* step = ShownLesson();
  if (!step) return LessonMove::None;
  // Name and state are copied before any frame runs. Afterwards the step may be gone, so its
  // pointer is only compared with the one shown then and no longer followed.
  const std::string name = step->gameObject()->name();
  using S = TutorialChecker::DefTutorialState;
  const S state = TutorialChecker::CurrentTutorialState;
  if (step->layout.button || !step->layout.forwardButton.empty()) {
    // The step waits for its own button, or for the booster button it
    // brought in front of its mask.
    engine::GameObject* target = step->PointedButton();
    auto* finder = target ? target->GetComponent<ClickFinder>() : nullptr;
    // Waits up to 120 frames, 2 simulated seconds, for the button to become clickable. A target
    // without a ClickFinder is not waited for.
    for (int k = 0; finder && !finder->mClickable && k < 120; ++k) Step();
    std::string why;
    const std::string pressed = target ? target->name() : "";
    if (!Tap(target, &why)) {
      Problem("lesson " + name + ": its button cannot be pressed: " + why);
      return LessonMove::Stuck;
    }
    for (int k = 0; k < 20; ++k) Step();
    // Either a different step on screen or a new tutorial state counts as progress. Only when both
    // are unchanged 20 frames after the press did the button do nothing.
    if (ShownLesson() == step && TutorialChecker::CurrentTutorialState == state) {
      Problem("lesson " + name + ": pressing " + pressed + " did not move the lesson on");
      return LessonMove::Stuck;
    }
    ++lessonPresses_;
    // With none of the booster its shop opens: this player buys none and
    // plays on, the lesson left for when one is at hand.
    if (auto* shop = engine::GameObject::Find(Popup_BuyBooster::ObjectName))
      if (auto* p = shop->GetComponent<Popup_BuyBooster>(); p && p->IsOn()) {
        // Half a second each for the shop to come in before the tap and to go away after it; Tap
        // refuses a button that is hidden or covered.
        for (int k = 0; k < 30; ++k) Step();
        std::string closeWhy;
        engine::GameObject* close = p->Main ? p->Main->FindChild("BT_Close") : nullptr;
        if (!Tap(close, &closeWhy)) {
          Problem("lesson " + name + ": the booster shop did not close: " + closeWhy);
          return LessonMove::Stuck;
        }
        for (int k = 0; k < 30; ++k) Step();
        lessonWithoutBooster_ = true;
        Note("lesson " + name + ": pressed " + pressed + " with none at hand; closed its shop");
        return LessonMove::Pressed;
      }
    Note("lesson " + name + ": pressed " + pressed);
    return LessonMove::Pressed;
  }
  const auto cells = step->PointedCells();
  // These two states want a single piece tapped instead of a line. The first cell of the hand's
  // path is preferred, and the first pointed cell serves when there is no path.
  if ((state == S::Tutorial009_2 || state == S::Tutorial015_2) && !cells.empty()) {
    // The booster waits for the piece the hand taps.
    const auto [x, y] = step->layout.handPath.empty() ? cells.front() : step->layout.handPath.front();
    Feed(engine::InputEvent::Type::PointerDown, CellPoint(x, y));
    Step();
    Feed(engine::InputEvent::Type::PointerUp, CellPoint(x, y));
    Step();
    const double start = simulated_;
    while (!board()->mMover->AllowUseItem || board()->mMover->IsTurnRunning()) {
      if (simulated_ - start > o_.turnLimitSeconds) {
        Problem("lesson " + name + ": the booster's turn did not end");
        return LessonMove::Stuck;
      }
      Step();
    }
    if (TutorialChecker::CurrentTutorialState == state) {
      Problem("lesson " + name + ": the booster used on (" + std::to_string(x) + "," + std::to_string(y) +
              ") did not finish the lesson");
      return LessonMove::Stuck;
    }
    Note("lesson " + name + ": used the booster on the pointed piece");
    return LessonMove::Pressed;
  }
  // A taught line: exactly the cells the hand walks.
  if (step->layout.handPath.size() >= 3)
    for (const auto& [x, y] : step->layout.handPath) path.push_back({x, y});
  return LessonMove::None;
}

// True means the run can go on, not that a move was spent: a lesson press and a line that was not
// committed also return true, with run_.moves unchanged. The caller is expected to test Ended and
// call again.
bool StageDriver::Turn(bool shortest) {
  move_ = run_.moves + 1;
  std::vector<Data_JubbetPos> lessonPath;
  switch (FollowLesson(lessonPath)) {
    case LessonMove::Pressed: return true;
    case LessonMove::Stuck: return false;
    case LessonMove::None: break;
  }
  LineChoice line;
  if (!lessonPath.empty()) {
    line.cells = lessonPath;
    // A taught line is drawn whole; cutting it to three would leave the lesson's path unfinished.
    shortest = false;
  } else {
    line = LineSearch::FindLongest(D::JubbetTile, o_.nodeBudget, rng_, o_.goodEnough);
  }
  if (line.cells.size() < 3) {
    Problem("no line of three on a board open for input");
    return false;
  }
  const int length = static_cast<int>(line.cells.size());
  // Shortening keeps the front of the line, so the remaining cells are still neighbours in drawing
  // order. A line of exactly three is never cut, as three is the least that is drawn.
  if (shortest) line.cells.resize(3);
  else if (lessonPath.empty() && length > 3 && engine::Random::Range(rng_, 0, 100) < o_.shorterPercent)
    line.cells.resize(static_cast<std::size_t>(engine::Random::Range(rng_, 3, length)));
  const int movesBefore = MovesLeft();

  // Down on the first cell, one frame per next cell, up on the last.
  using T = engine::InputEvent::Type;
  std::string refused;
  for (std::size_t i = 0; i < line.cells.size(); ++i) {
    const Data_JubbetPos& c = line.cells[i];
    Feed(i == 0 ? T::PointerDown : T::PointerMove, CellPoint(c.PosX, c.PosY));
    Step();
    // After cell i the strip should hold i + 1 pieces: after the third cell, i = 2, it must count
    // 3. Only the first mismatch is described, because once one cell is refused the count stays
    // behind for later ones too.
    if (refused.empty() && board()->mDrag->Count() != static_cast<int>(i + 1)) refused = Refusal(c.PosX, c.PosY);
  }
  const int drawn = board()->mDrag->Count();
  Feed(T::PointerUp, CellPoint(line.cells.back().PosX, line.cells.back().PosY));
  Step();
  // The release needs its frame before this test. The line's lock is the sign of acceptance, and
  // Ended covers a stage that is already finishing by then.
  const bool committed = Holds(WX_JubbetDragManager::kLockName) || Ended();
  if (!refused.empty())
    Note("drew " + std::to_string(drawn) + " of a line of " + std::to_string(line.cells.size()) + ": " + refused +
         (committed ? "" : "; the line was not committed, trying again"));
  if (!committed) {
    // The piece under the finger was covered for a moment; a player just
    // draws again.
    if (++retries_ > kRetries) {
      Problem("the release did not commit the line " + std::to_string(retries_) + " times in a row");
      return false;
    }
    for (int k = 0; k < 30 && !Ended(); ++k) Step();
    return true;
  }
  retries_ = 0;
  ++run_.moves;
  if (game()->mWX_GameMoveManager && !game()->mWX_GameMoveManager->isUnlimited && MovesLeft() != movesBefore - 1)
    Problem("a committed line did not spend one move");

  // The turn runs until the lock of the line is given back.
  const double start = simulated_;
  phases_.clear();
  // The hook is set once per mover and kept for later turns. It appends to phases_, which is why
  // that string is cleared before each turn instead of the hook being replaced.
  if (!board()->mMover->OnPhase)
    board()->mMover->OnPhase = [this](std::string_view name) {
      if (!phases_.empty()) phases_ += ' ';
      phases_ += name;
    };
  // Both signs must be gone, the lock and the running turn, since checking the board while either
  // remains would look at pieces still on the move.
  while (Holds(WX_JubbetDragManager::kLockName) || (board()->mMover && board()->mMover->IsTurnRunning())) {
    if (simulated_ - start > o_.turnLimitSeconds) {
      Problem("the turn did not end within " + std::to_string(static_cast<int>(o_.turnLimitSeconds)) +
              " s (locks: " + Locks() + ")");
      return false;
    }
    Step();
  }
  run_.longestTurnSeconds = std::max(run_.longestTurnSeconds, simulated_ - start);
  Mark();
  // The last turn of a stage leaves a settled board too, before the end
  // parade starts.
  for (const std::string& p : BoardCheck::Unsettled(board()->mChecker)) Problem(p + " (phases: " + phases_ + ")");
  if (Ended()) return true;

  // These two are recorded without leaving, so the wait below can still see whether the board
  // opens later on.
  if (WX_JubbetTouchManager::IsTouch()) Problem("an input lock is still held after the turn: " + Locks());
  if (!board()->mMover->AllowUseItem) Problem("the board refuses input after the turn");
  // A turn's end can open a slide (the friend help offer); give it the
  // frames a player would need to see it go. A board that stays shut with
  // moves left is stuck, not lost: only the game's fail path loses.
  const double waitFrom = simulated_;
  while (!InputOpen() && !Ended()) {
    if (simulated_ - waitFrom > o_.turnLimitSeconds) {
      Problem("the board took no input for " + std::to_string(static_cast<int>(o_.turnLimitSeconds)) + " s with " +
              std::to_string(MovesLeft()) + " moves left (locks: " + Locks() + ")");
      return false;
    }
    Step();
  }
  return true;
}

// Keeps one entry per committed turn that ran to its end, with the score and the goals held apart.
void StageDriver::Mark() {
  TurnMark m;
  if (game()->mWX_GameScoreManager) m.score = game()->mWX_GameScoreManager->CurrentScore();
  if (WX_GameClearManager* c = game()->mWX_GameClearManager) {
    WX_StageRules::Goals g = c->GoalState();
    // Changes only the local copy. With no score asked for, goalsMet tells about the other goals,
    // and the score can be judged from its own field.
    g.ClearScore = 0;
    int reason = 0;
    // The first goal kind that is set wins, in the order break, bring, quota. A stage with both a
    // break and a bring goal reports the break count, and one with none of them reports 0.
    m.collected = g.ClearTargetBreak ? g.CurrentBreakTargetCount
                  : g.ClearTargetBring ? g.CurrentBringTargetCount
                  : g.ClearQuota       ? g.CurrentQuotaCount
                                       : 0;
    m.goalsMet = WX_StageRules::JudgeClear(g, 0, reason);
  }
  run_.turns.push_back(m);
}

// False covers both no open slide and a button that cannot be pressed yet, so the caller simply
// tries again on a later frame. Only the first open slide is tried.
bool StageDriver::GiveUpOnSlide() {
  if (!game()) return false;
  for (SlideContinue* s : {static_cast<SlideContinue*>(game()->mSlides.noMoreMoves),
                           static_cast<SlideContinue*>(game()->mSlides.bombExplode)}) {
    if (!s || !s->IsOpen()) continue;
    engine::GameObject* button = s->Main ? s->Main->FindChild("BT_GiveUp") : nullptr;
    // The slide slides in first; a player presses once it stands still.
    std::string why;
    if (Tap(button, &why)) return true;
    return false;
  }
  return false;
}

void StageDriver::Finish() {
  run_.ended = true;
  WX_GameClearManager* c = game()->mWX_GameClearManager;
  // Settled once, before the end plays out, because it decides both whether to give up and which
  // result is expected. A clear outweighs a fail flag, but an explosion counts as failing either
  // way.
  const bool failing = (c && c->isAlreadyFail && !c->isAlreadyClear) || BombWentOff();
  const double start = simulated_;
  bool gaveUp = false;
  while (simulated_ - start < kFinishLimitSeconds && D::Is_Success_GamePlay == 0) {
    // Starts after one simulated second and repeats each frame until a press lands; gaveUp then
    // stops further presses.
    if (failing && !gaveUp && simulated_ - start > 1.0) gaveUp = GiveUpOnSlide();
    Step();
  }
  run_.resultCode = D::Is_Success_GamePlay;
  run_.won = run_.resultCode == 1;
  run_.stars = WX_PreferenceManager::GetStarCount(run_.stage);
  // A result of 0 means none has arrived yet. A cleared stage has to end with 1, while a failed
  // one has to end below 0, so a positive code after a fail is reported.
  if (run_.resultCode == 0)
    Problem(std::string(failing ? "the stage failed" : "the stage was cleared") + " but no result came within " +
            std::to_string(static_cast<int>(kFinishLimitSeconds)) + " s (locks: " + Locks() + ")");
  else if (failing && run_.resultCode > 0)
    Problem("a failed stage reported result " + std::to_string(run_.resultCode));
  else if (!failing && run_.resultCode != 1)
    Problem("a cleared stage reported result " + std::to_string(run_.resultCode));
}

}  // namespace bot
