#include "SessionPlayer.h"

#include "stage/lessons/TutorialChecker.h"
#include "stage/lessons/TutorialSteps.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "BoosterPlay.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/records/WOBBLIX.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "game/WX_GameApp.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetTouchManager.h"
#include "economy/lives/HeartManager.h"
#include "platform/base/Random.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/StoreStandIn.h"
#include "platform/sound/Sound.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/DragSurface.h"
#include "stage/WX_GamePlay.h"
#include "platform/core/draw/Camera.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_MapRules.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"

namespace bot {

namespace fs = std::filesystem;
using D = WX_GamePlayDatas;

namespace {

// Every screen must offer a press or a drag within this much game time.
constexpr double kOfferSeconds = 30;
// Where the session leaves the frontier it reached, for the next session
// on the same data folder to compare with what the game kept.
constexpr const char* kMarker = "bot-session-frontier";

// Keeps the error lines of the game's log.
class ErrorSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level < spdlog::level::err) return;
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

bool IsButton(const std::string& name) { return name.starts_with("BT_") || name.starts_with("Btn"); }

int Frontier() { return UserDataManager::Instance().GameLevel(); }

// What the stage and the slides on screen are called, for the screen name.
std::string OpenSlides() {
  WX_GamePlay* g = WX_GamePlay::Instance();
  if (!g) return "";
  const SlideSet& s = g->mSlides;
  std::string out;
  auto add = [&](bool open, const char* name) {
    if (open) out += std::string("/") + name;
  };
  add(s.goals && s.goals->Switch && s.goals->Switch->activeSelf(), "goals");
  add(s.noMoreMoves && s.noMoreMoves->IsOpen(), "no more moves");
  add(s.bombExplode && s.bombExplode->IsOpen(), "bomb");
  add(s.gameFailed && s.gameFailed->IsOpen(), "failed");
  add(s.levelComplete && s.levelComplete->IsOpen(), "level complete");
  add(s.buyExtraMoves && s.buyExtraMoves->IsOpen(), "buy extra moves");
  add(s.settings && s.settings->Switch && s.settings->Switch->activeSelf(), "settings");
  return out;
}

void Showing(engine::GameObject* go, const std::string& path, std::set<std::string>& out) {
  for (engine::GameObject* c : go->children()) {
    if (!c->activeSelf()) continue;
    const std::string p = path + "/" + c->name();
    out.insert(p);
    // The pieces and the lessons differ from visit to visit by design.
    if (c->name() == "Depth_0" || c->name() == "UI_Tutorial") continue;
    Showing(c, p, out);
  }
}

// The lesson step on the map, if one shows.
LessonStep* MapLesson() {
  engine::GameObject* layer = engine::GameObject::Find(TutorialChecker::MapLayer);
  if (!layer) return nullptr;
  for (engine::GameObject* c : layer->children())
    if (auto* step = c->GetComponent<LessonStep>(); step && !c->IsDestroyed() && step->IsShowing()) return step;
  return nullptr;
}

std::string MapLocks() {
  std::string out;
  for (const auto& l : WX_ChapterMover::touchIDList) out += (out.empty() ? "" : ",") + l;
  return out.empty() ? "none" : out;
}

int OpenGates() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  int n = 0;
  if (tree && tree->TBOXINFO && tree->TBOXINFO->TBOXs)
    for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) n += box.opened.value_or("false") == "true";
  return n;
}

// The level events in the analytics file, from line `from` on, as
// "level_start 3".
std::vector<std::string> LevelEvents(const fs::path& file, std::size_t from, std::size_t* lines = nullptr) {
  std::vector<std::string> out;
  std::ifstream in(file);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (n < from) continue;
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || j.value("service", "") != "facebook") continue;
    const std::string event = j.value("event", "");
    if (!event.starts_with("level_")) continue;
    const auto& params = j.contains("params") ? j["params"] : nlohmann::json::object();
    out.push_back(event + " " + (params.contains("level") ? params["level"].dump() : "?"));
  }
  if (lines) *lines = n;
  return out;
}

std::string ResultName(int code) {
  switch (code) {
    case 1: return "won";
    case -1: return "lost (gave up on no more moves)";
    case -2: return "lost (no line left on the board)";
    case -3: return "lost (gave up on the bomb)";
    case 2: return "quit";
    case 3: return "retried";
    default: return "stopped";
  }
}

}  // namespace

SessionPlayer::SessionPlayer(SessionOptions options)
    : o_(std::move(options)), rng_(o_.seed * 0x9e3779b97f4a7c15ull + 0x5e551011ull) {
  PlayOptions po;
  po.seed = o_.seed;
  po.profile = o_.profile;
  po.nodeBudget = o_.nodeBudget;
  po.goodEnough = o_.goodEnough;
  po.shorterPercent = o_.shorterPercent;
  driver_ = std::make_unique<StageDriver>(po, run_, rng_, [this] { Frame(); });
  FrameTimes::All().where = [this] {
    std::string at = ScreenName();
    for (const auto& holder : WX_ChapterMover::touchIDList) at += (at.empty() ? "" : ", ") + holder;
    return at;
  };
}

SessionPlayer::~SessionPlayer() {
  FrameTimes::All().where = nullptr;
  Close();
}

void SessionPlayer::Problem(const std::string& what) {
  result_.problems.push_back(what);
  std::fprintf(stderr, "%s\n", what.c_str());
}

bool SessionPlayer::Launch() {
  std::error_code ec;
  if (o_.dataDir.empty()) {
    o_.dataDir = fs::temp_directory_path(ec) / ("wobblix-session-" + std::to_string(::getpid()));
    fs::remove_all(o_.dataDir, ec);
    ownData_ = true;
  }
  fs::create_directories(o_.dataDir, ec);
  int expected = 0;
  if (std::ifstream in(o_.dataDir / kMarker); in) in >> expected;

  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::EngineOptions eo;
  eo.headless = true;
  eo.seed = o_.seed;
  eo.dataDir = o_.dataDir;
  eo.logLevel = std::getenv("BOT_LOG") ? std::getenv("BOT_LOG") : "error";
  eo.mute = true;
  eo.drawOnlyForPictures = true;
  eo.clockStart = o_.clockStart;
  eo.socialProfile = o_.friends;
  if (o_.lobby) eo.firstScene = WX_GameApp::FirstScene("Lobby");
  engine::Engine::Init(eo);
  engine::Sound::Init(true);
  auto sink = std::make_shared<ErrorSink>();
  errors_ = sink;
  spdlog::default_logger()->sinks().push_back(errors_);
  WX_GameApp::Install();
  LevelEvents(o_.dataDir / engine::AnalyticsRecorder::kFileName, 0, &analyticsAtLaunch_);
  engine::Engine::Start();
  CountLives();
  SeeBalances();
  openGates_ = OpenGates();
  launched_ = true;
  screen_.clear();
  OnScreenChange();

  // The title goes on to the map (or the lobby) by itself.
  if (!StepUntil([this] { return WX_SceneManager::CurrentSceneName == Home(); }, kOfferSeconds)) {
    Problem(std::string("launch: the title never went on to ") + Home() + " (scene " +
            WX_SceneManager::CurrentSceneName + ")");
    return false;
  }
  if (!StepUntil([this] { return offered_; }, kOfferSeconds + 1)) return false;
  if (expected > 0 && Frontier() != expected)
    Problem("launch: the game kept frontier stage " + std::to_string(Frontier()) + ", the last session reached " +
            std::to_string(expected));
  CheckBalances();
  return true;
}

void SessionPlayer::Close() {
  if (!launched_) return;
  launched_ = false;
  CheckAnalytics();
  {
    std::ofstream out(o_.dataDir / kMarker);
    out << Frontier() << "\n";
  }
  SaveBalances();
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), errors_), sinks.end());
  engine::Engine::Shutdown();
  engine::Sound::Shutdown();
  if (ownData_) {
    std::error_code ec;
    fs::remove_all(o_.dataDir, ec);
  }
}

void SessionPlayer::CountLives() {
  livesAtEntry_.count = WX_PreferenceManager::GetHeartCount();
  livesAtEntry_.lastFeed = WX_PreferenceManager::GetLastHeartTime().Ticks;
}

int SessionPlayer::RefilledSinceCount() const {
  // Lives come back one a period from the last refill while below the
  // maximum; at the maximum the clock starts only with the life spent.
  if (livesAtEntry_.count >= WX_PreferenceManager::GetMaxHeartCount()) return 0;
  const std::int64_t period = std::max(1, HeartManager::FeedHeartTimeSec()) * WX_DateTime::kTicksPerSecond;
  const std::int64_t since = WX_DateTime::UtcNow().Ticks - livesAtEntry_.lastFeed;
  return since > 0 ? static_cast<int>(since / period) : 0;
}

bool SessionPlayer::StepUntil(const std::function<bool()>& done, double seconds) {
  const double from = driver_->Now();
  while (!done()) {
    if (driver_->Now() - from > seconds) return false;
    driver_->Step();
  }
  return true;
}

// ---- every frame --------------------------------------------------------------

std::string SessionPlayer::ScreenName() const {
  const std::string& scene = WX_SceneManager::CurrentSceneName;
  return (scene.empty() ? std::string("title") : scene) + (scene == "GamePlay" ? OpenSlides() : "");
}

void SessionPlayer::OnScreenChange() {
  screen_ = ScreenName();
  screenSince_ = driver_->Now();
  offered_ = false;
}

void SessionPlayer::Frame() {
  FrameTimes::All().Time([] { engine::Engine::Step(); });
  auto* sink = static_cast<ErrorSink*>(errors_.get());
  for (; errorsSeen_ < sink->lines.size(); ++errorsSeen_)
    Problem("error in the log on the " + screen_ + " screen: " + sink->lines[errorsSeen_]);
  if (ScreenName() != screen_) OnScreenChange();
  // A loading cover must not stay up: something would be waiting for ever.
  auto* scenes = WX_SceneManager::FindInstance();
  if (scenes && scenes->UI_Loading && scenes->UI_Loading->activeInHierarchy()) {
    if (coverSince_ < 0) coverSince_ = driver_->Now();
    if (!coverReported_ && driver_->Now() - coverSince_ > kOfferSeconds) {
      coverReported_ = true;
      Problem("the loading cover stayed up on the " + screen_ + " screen for " +
              std::to_string(static_cast<int>(kOfferSeconds)) + " s");
    }
  } else {
    coverSince_ = -1;
    coverReported_ = false;
  }
  if (offered_) return;
  // The board is cheap to ask every frame (the bot draws the moment it
  // opens); the buttons are looked for every tenth.
  if (driver_->InputOpen() || (engine::Time::frameCount() % 10 == 0 && Offers())) {
    offered_ = true;
    CheckLeftovers();
  } else if (driver_->Now() - screenSince_ > kOfferSeconds) {
    offered_ = true;  // once a screen
    Problem("the " + screen_ + " screen offered nothing to press or drag for " +
            std::to_string(static_cast<int>(kOfferSeconds)) + " s (board locks: " + StageDriver::Locks() + ")");
  }
}

bool SessionPlayer::Offers() const {
  if (driver_->InputOpen()) return true;
  for (engine::BoxCollider* box : engine::GameObject::FindObjectsOfType<engine::BoxCollider>()) {
    engine::GameObject* go = box->gameObject();
    // A button, a map node, a surface to drag: what a player can use.
    if (!go->activeInHierarchy() ||
        !(IsButton(go->name()) || go->GetComponent<engine::Clickable>() || go->GetComponent<engine::DragSurface>()))
      continue;
    const engine::Vec3 w = go->TransformPoint(box->center());
    if (engine::Input::Pick({w.x, w.y}) == box) return true;
  }
  return false;
}

void SessionPlayer::CheckLeftovers() {
  // The scene not on screen shows nothing.
  const std::string& scene = WX_SceneManager::CurrentSceneName;
  const char* other = scene == "GamePlay" ? Home() : scene == Home() ? "GamePlay" : nullptr;
  if (!other) return;
  if (engine::GameObject* root = engine::SceneManager::SceneRoot(other))
    for (engine::GameObject* c : root->children())
      if (c->activeSelf())
        Problem("the " + screen_ + " screen still shows \"" + c->name() + "\" of " + other);
}

std::set<std::string> SessionPlayer::StageShowing() const {
  std::set<std::string> out;
  if (WX_GamePlay* g = WX_GamePlay::Instance()) Showing(g->gameObject(), "", out);
  return out;
}

void SessionPlayer::CheckStageStart(int stage) {
  // A stage starts with no end of an earlier visit on screen: the same
  // things show as the first time it started.
  if (engine::GameObject* finale = engine::GameObject::Find("Jubbet_Finale"); finale && finale->activeInHierarchy())
    Problem("stage " + std::to_string(stage) + " starts with the finale burst showing");
  if (const std::string slides = OpenSlides(); !slides.empty())
    Problem("stage " + std::to_string(stage) + " starts with slides open: " + slides);
  const std::set<std::string> now = StageShowing();
  auto [first, fresh] = firstStart_.emplace(stage, now);
  if (fresh) return;
  for (const std::string& s : now)
    if (!first->second.contains(s))
      Problem("stage " + std::to_string(stage) + " starts again with \"" + s + "\" showing, not there the first time");
}

// ---- the stages ---------------------------------------------------------------

bool SessionPlayer::Press(const std::string& name) {
  // The button of that name that is on screen, if several share it.
  engine::GameObject* target = nullptr;
  for (engine::BoxCollider* box : engine::GameObject::FindObjectsOfType<engine::BoxCollider>())
    if (box->gameObject()->name() == name && box->gameObject()->activeInHierarchy()) target = box->gameObject();
  std::string why;
  if (driver_->Tap(target, &why)) return true;
  Problem("on the " + screen_ + " screen, could not press " + name + ": " + why);
  return false;
}

int SessionPlayer::EnterStageFromMap(int stage) {
  // A stage the map enters by itself was paid for before this was asked.
  if (WX_SceneManager::CurrentSceneName != "GamePlay") CountLives();
  return NavigateTo(stage > 0 ? stage : Frontier());
}

engine::GameObject* SessionPlayer::ShownButton(engine::GameObject* under, const std::string& name) const {
  if (!under || !under->activeInHierarchy()) return nullptr;
  for (engine::BoxCollider* box : under->GetComponentsInChildren<engine::BoxCollider>())
    if (box->gameObject()->name() == name && box->gameObject()->activeInHierarchy()) return box->gameObject();
  return nullptr;
}

int SessionPlayer::NavigateTo(int stage) {
  // The map's way into a stage: through whatever the entry queue shows, to
  // the stage's node, and Play in its popup.
  double from = driver_->Now();
  std::string why = "nothing happened";
  bool messagesDone = !Social();
  while (driver_->Now() - from < kOfferSeconds * 2) {
    // Waiting for friends is not the map's doing.
    if (std::exchange(waitedForFriends_, false)) from = driver_->Now();
    // A brand-new player goes straight into stage 1.
    if (WX_SceneManager::CurrentSceneName == "GamePlay") return D::GameStageNum;
    if (WatchAd()) continue;
    auto* popupGo = engine::GameObject::Find(WX_Popup_RankAndStage::ObjectName);
    auto* popup = popupGo ? popupGo->GetComponent<WX_Popup_RankAndStage>() : nullptr;
    if (popup && popup->IsOpen()) {
      if (popup->isTween || (popup->Main && engine::Tween::IsTweening(popup->Main.get()))) {
        driver_->Step();
        continue;
      }
      engine::GameObject* button = nullptr;
      if (engine::GameObject* start = ShownButton(popup->Normal_Panel.get(), "BT_Play"))
        button = popup->CurrentStageNum == stage ? start : ShownButton(popupGo, "BT_Close");
      else if (engine::GameObject* next = ShownButton(popup->Success_Panel.get(), "BT_Continue"))
        button = next;
      else
        button = ShownButton(popup->Fail_Panel.get(), "BT_TryAgain");
      if (button && driver_->Tap(button, &why)) {
        StepUntil([] { return false; }, 0.3);
        continue;
      }
    } else if (AtGate(why)) {
      if (result_.waitingAtGate) return 0;
    } else if (LessonStep* lesson = MapLesson()) {
      // The map's lesson holds the map: the player taps what it points at.
      if (driver_->Tap(engine::GameObject::Find(lesson->layout.object), &why)) {
        StepUntil([] { return false; }, 0.3);
        continue;
      }
      why = "the map's lesson " + lesson->gameObject()->name() + " points at what cannot be tapped: " + why;
    } else if (RewardRound()) {
      continue;
    } else if (WX_ChapterMover::IsTouch()) {
      CloseMapPopup(why);
    } else if (result_.played >= 1 && !packTried_) {
      // Once a session, with the map free: a pack of jewels bought as a player would.
      packTried_ = true;
      BuyOnePackFromTheMap();
    } else if (WheelDue()) {
      // A new game day's free spin, from the map's wheel button.
      if (!Press("BT_MagicSpin")) break;
      Wait(0.6);
      continue;
    } else if (!messagesDone && WX_SceneManager::CurrentSceneName == "WorldMap") {
      // Free of the queue's popups: the messages before the next stage.
      messagesDone = true;
      MessageRound();
      InviteFromBoard();
      // Friends take a minute to answer: a social player asks them once few
      // lives are left, as the player who then only plays to win; what they
      // send is taken before the stage.
      if (WX_PreferenceManager::GetHeartCount() < 3 && AskFriendsForLives()) MessageRound();
      // Waiting for friends is not the map's doing.
      if (std::exchange(waitedForFriends_, false)) from = driver_->Now();
      CountLives();
    } else if (!ScrollToNode(stage)) {
      why = "the node of stage " + std::to_string(stage) + " does not come into view";
    } else if (engine::GameObject* node = engine::GameObject::Find("Stage_" + std::to_string(stage))) {
      // Behind a closed gate the node takes no tap: the gate's lock opens its popup.
      engine::GameObject* lock = engine::GameObject::Find("Img_lock");
      if (WX_Stage_X::StateNow(stage) == WX_MapRules::NodeState::Locked && lock && lock->activeInHierarchy()) node = lock;
      if (driver_->Tap(node, &why)) {
        StepUntil([] { return false; }, 0.3);
        continue;
      }
    } else {
      why = "no node for stage " + std::to_string(stage);
    }
    driver_->Step();
  }
  Problem("the map never started stage " + std::to_string(stage) + ": " + why + " (map locks: " + MapLocks() + ")");
  return 0;
}

void SessionPlayer::ClearMapPopups() {
  std::string why;
  for (int i = 0; i < 8 && WX_ChapterMover::IsTouch(); ++i) {
    if (RewardRound()) continue;
    WatchAd();
    if (!CloseMapPopup(why)) StepUntil([] { return false; }, 0.3);
  }
}

bool SessionPlayer::CloseMapPopup(std::string& why) {
  // A popup that holds the map: its own way out.
  for (const char* name : {"BT_OK", "BT_Continue", "BT_Close"}) {
    engine::GameObject* button = nullptr;
    for (engine::BoxCollider* box : engine::GameObject::FindObjectsOfType<engine::BoxCollider>())
      if (box->gameObject()->name() == name && box->gameObject()->activeInHierarchy()) button = box->gameObject();
    if (button && driver_->Tap(button, &why)) {
      StepUntil([] { return false; }, 0.3);
      return true;
    }
  }
  return false;
}

bool SessionPlayer::ScrollToNode(int stage) {
  // As a player would: drag the map until the node shows, a chapter's
  // height at the most per drag.
  constexpr float kTop = 330, kBottom = -380;  // below the head-up bar, above the bottom bar
  for (int attempt = 0; attempt < 12; ++attempt) {
    auto* mover = engine::GameObject::FindObjectOfType<WX_ChapterMover>();
    if (!mover || WX_ChapterMover::IsTouch()) return false;
    engine::GameObject* node = engine::GameObject::Find("Stage_" + std::to_string(stage));
    float dy = 0;
    if (node) {
      const float y = engine::Camera::Main()->WorldToDesign(node->position()).y;
      if (y > kBottom && y < kTop) return true;
      dy = -y;  // bring it to the middle
    } else {
      // Not loaded: its chapter lies above or below the one shown.
      const int chapter = WX_MapRules::ChapterOfStage(stage);
      dy = chapter > mover->GetCenteredChapter() ? -500.0f : 500.0f;
    }
    dy = std::clamp(dy, -560.0f, 560.0f);
    const float y0 = dy > 0 ? -280.0f : 280.0f;
    driver_->Drag({0, y0}, {0, y0 + dy}, 24);
    // The spring settles and any rebuild of the window is done.
    StepUntil([mover] { return !mover->Springing(); }, 1.0);
    driver_->Step();
  }
  return false;
}

bool SessionPlayer::BackOnMap(double seconds) {
  return StepUntil([this] { return WX_SceneManager::CurrentSceneName == Home() && offered_; }, seconds);
}

Intent SessionPlayer::Choose(int stage, int& atMove) {
  // Each run of eight visits quits once, retries once and plays to lose once,
  // in a seeded order among its first four; the first visit of a stage with
  // its lesson due leaves it midway (quit or retry, seeded) while a step
  // shows; with few lives left the player only plays to win.
  static constexpr Intent kCycle[] = {Intent::Quit, Intent::Retry, Intent::Lose, Intent::Win,
                                      Intent::Win,  Intent::Win,   Intent::Win,  Intent::Win};
  const int k = result_.played % 8;
  if (k == 0) {
    cycle_.assign(std::begin(kCycle), std::end(kCycle));
    engine::Random::Shuffle(rng_, cycle_.begin(), cycle_.begin() + 4);
  }
  atMove = 1 + static_cast<int>(rng_() % 4);
  Intent pick = cycle_[static_cast<std::size_t>(k)];
  const bool lessonDue = stage == Frontier() && TutorialChecker::IsLessonStage(stage) &&
                         TutorialChecker::GetPlayTutorial(stage) == 0;
  if (lessonDue && lessonsLeft_.insert(stage).second) {
    // Before any of its steps is followed, or after one or two of them: the
    // stage-side steps of stage 1 (three), of stage 2 and the hammer and
    // wand (two each), the others (one).
    const int steps = stage == 1 ? 3 : stage == 2 || stage == 9 || stage == 15 ? 2 : 1;
    atMove = 1 + static_cast<int>(rng_() % steps);
    // Lives run short for this too: the lives shop on the map sells more,
    // so the last life is left by Quit (Retry brings back the stage's popup
    // over the map).
    const bool retry = rng_() % 2;
    return retry && livesAtEntry_.count > 1 ? Intent::Retry : Intent::Quit;
  }
  return pick != Intent::Win && livesAtEntry_.count < 3 ? Intent::Win : pick;
}

std::string SessionPlayer::PlayVisit(int stage, Intent intent, int atMove) {
  run_ = StageRun{};
  run_.stage = stage;
  run_.seed = o_.seed;
  const int frontier = Frontier();
  static const char* const kIntent[] = {"to win", "to lose", "to quit", "to retry"};
  std::string line = "stage " + std::to_string(stage) + " (played " + kIntent[static_cast<int>(intent)] + "): ";
  auto flush = [&] {
    for (const auto& p : run_.problems) Problem(p);
    run_.problems.clear();
  };
  opened_ = driver_->Open(stage, kOfferSeconds * 2);
  if (!opened_) {
    flush();
    return line + "never took input";
  }
  levelEvents_.push_back("level_start " + std::to_string(stage));
  if (const int lives = WX_PreferenceManager::GetHeartCount();
      lives < livesAtEntry_.count - 1 || lives > livesAtEntry_.count - 1 + RefilledSinceCount())
    Problem("stage " + std::to_string(stage) + ": entering it left " + std::to_string(lives) + " lives of " +
            std::to_string(livesAtEntry_.count) + " (refills since: " + std::to_string(RefilledSinceCount()) + ")");
  CheckStageStart(stage);
  if (o_.lobby) CheckLobbyBoosts(stage);
  // A lesson of this visit: the stage is the player's level, its lesson not
  // yet played (the pre-game boost stages end theirs on the map).
  const bool lessonDue = stage == frontier && TutorialChecker::IsLessonStage(stage) &&
                         TutorialChecker::GetPlayTutorial(stage) == 0;
  // The only step a stage may start with is its own lesson's.
  if (LessonStep* shown = StageDriver::ShownLesson()) {
    const std::string name = shown->gameObject()->name();
    const std::string own = TutorialChecker::TemplatePath(stage, 1).substr(sizeof "Tutorial/" - 1);
    if (!lessonDue || !name.starts_with(own.substr(0, own.find('_'))))
      Problem("stage " + std::to_string(stage) + " starts with the lesson step " + name + " showing, not a step of its own");
  }
  // A lesson on screen comes first: it holds the board and teaches its own booster.
  if (o_.boosters && !StageDriver::ShownLesson()) UseEachBooster(DriverFor(*driver_, kOfferSeconds), false);

  bool left = false;
  std::string leftDuring;  // the lesson step on screen when the stage was left
  while (!driver_->Ended()) {
    // A lesson's presses count as moves here, so a visit may be left with a
    // lesson's later step on screen.
    if ((intent == Intent::Quit || intent == Intent::Retry) && run_.moves + driver_->LessonPresses() + 1 >= atMove) {
      if (LessonStep* shown = StageDriver::ShownLesson()) leftDuring = shown->gameObject()->name();
      StageDriver::Key("Escape");
      StepUntil([] { return OpenSlides() == "/settings"; }, 2);
      StepUntil([] { return false; }, 0.5);  // the panel slides in
      CountLives();
      left = Press(intent == Intent::Quit ? "BT_Quit" : "BT_Retry");
      break;
    }
    if (!driver_->Turn(intent == Intent::Lose)) break;
    if (Social()) UseFriendHelp(stage);
  }
  if (driver_->Ended()) driver_->Finish();
  flush();

  const int code = D::Is_Success_GamePlay;
  if (left) {
    const int want = intent == Intent::Quit ? 2 : 3;
    StepUntil(
        [this, want] { return D::Is_Success_GamePlay == want && WX_SceneManager::CurrentSceneName == Home(); },
        kOfferSeconds);
    if (D::Is_Success_GamePlay != want)
      Problem("stage " + std::to_string(stage) + ": leaving from the settings gave result " +
              std::to_string(D::Is_Success_GamePlay) + ", not " + std::to_string(want));
    line += ResultName(want) + " before move " + std::to_string(atMove);
    if (!leftDuring.empty()) line += ", in its lesson's step " + leftDuring;
    // The step went with the stage: none waits in its hidden scene.
    if (engine::GameObject* root = engine::SceneManager::SceneRoot("GamePlay"))
      if (engine::GameObject* layer = root->FindChild(TutorialChecker::StageLayer))
        for (engine::GameObject* c : layer->children())
          if (!c->IsDestroyed())
            Problem("stage " + std::to_string(stage) + ": left from the settings, its lesson step " + c->name() +
                    " stays in the stage scene");
  } else {
    line += ResultName(run_.ended ? code : 0) + ", " + std::to_string(run_.moves) + " moves, score " +
            std::to_string(static_cast<long long>(driver_->Score()));
  }
  if (lessonDue && TutorialChecker::GetPlayTutorial(stage) == 1) line += ", its lesson followed";
  else if (lessonDue && !left && run_.moves >= 3 && !driver_->LessonWithoutBooster())
    Problem("stage " + std::to_string(stage) + ": its lesson was not finished in " + std::to_string(run_.moves) +
            " moves of following it");
  if (!left || intent == Intent::Quit) {
    if (!BackOnMap(kOfferSeconds * 2))
      Problem("stage " + std::to_string(stage) + ": never came back to " + (o_.lobby ? "the lobby" : "the map"));
    else if (const int c = left ? 2 : code; c == 1 || c == -1 || c == -2 || c == -3)
      levelEvents_.push_back((c == 1 ? "level_success " : "level_failed ") + std::to_string(stage));
    const bool advanced = run_.won && stage == frontier;
    const int want = advanced ? frontier + 1 : frontier;
    if (Frontier() != want)
      Problem("stage " + std::to_string(stage) + ": the frontier is stage " + std::to_string(Frontier()) +
              " after the visit, not " + std::to_string(want));
  }
  ++result_.played;
  if (run_.won) ++result_.won;
  lastCode_ = left ? (intent == Intent::Quit ? 2 : 3) : code;
  lastStage_ = stage;
  lastScore_ = WX_Utils::AddComma(std::to_string(static_cast<long long>(driver_->Score())));
  lobbyResultDue_ = o_.lobby;
  return line;
}

bool SessionPlayer::BuyLives() {
  // As a player would: the lives tab, the smallest pack, and jewels from the
  // jewel shop first when they fall short.
  auto tap = [this](engine::GameObject* o) {
    std::string why;
    const bool ok = o && driver_->Tap(o, &why);
    StepUntil([] { return false; }, 0.4);
    return ok;
  };
  if (WX_SceneManager::CurrentSceneName != Home()) return false;
  ClearMapPopups();
  if (!tap(engine::GameObject::Find("BT_HeartTab"))) return false;
  auto* lives = engine::GameObject::Find("Popup_BuyLives");
  // Out of lives, the shop offers a free one for a video.
  if (engine::GameObject* video = ShownButton(lives, "BT_Ad")) {
    // A video watched just before (a lobby boost's) leaves the next one loading.
    StepUntil([] { return engine::AdStandIn::IsLoaded(engine::AdStandIn::Kind::Reward); }, 15);
    const int before = WX_PreferenceManager::GetHeartCount();
    if (tap(video) && WatchAd()) {
      ++result_.videos;
      StepUntil([] { return false; }, 0.2);  // the reward comes the frame after the close
      if (WX_PreferenceManager::GetHeartCount() != before + 1)
        Problem("the lives shop's video gave " + std::to_string(WX_PreferenceManager::GetHeartCount() - before) +
                " lives, not 1");
    } else {
      Problem("the lives shop's free-life video did not play");
    }
  }
  for (int tries = 0; tries < 3 && WX_PreferenceManager::GetHeartCount() <= 0; ++tries) {
    if (BuyJewels()) continue;
    auto* slot = lives ? lives->FindChild("Switch") : nullptr;
    if (slot) slot = slot->FindChild("Main");
    if (slot) slot = slot->FindChild("LifeShop001");
    if (!tap(ShownButton(slot, "BT_Buy"))) break;
  }
  tap(ShownButton(lives, "BT_Close"));
  return WX_PreferenceManager::GetHeartCount() > 0;
}

bool SessionPlayer::BuyJewels() {
  auto* jewels = engine::GameObject::Find("Popup_BuyJewels");
  engine::GameObject* pack = ShownButton(jewels, "BT_Buy");
  if (!pack) return false;
  const int before = UserDataManager::Instance().Jewel();
  std::string why;
  if (!driver_->Tap(pack, &why)) Problem("the jewel shop took no tap: " + why);
  StepUntil([] { return engine::StoreStandIn::Asking(); }, 1);
  if (!Press("BT_StoreBuy")) return true;
  StepUntil([] { return false; }, 0.4);
  if (UserDataManager::Instance().Jewel() != before + 30)
    Problem("a bought pack of 30 jewels gave " + std::to_string(UserDataManager::Instance().Jewel() - before));
  else
    ++result_.packsBought;
  if (!driver_->Tap(ShownButton(jewels, "BT_Close"), &why)) Problem("the jewel shop took no tap: " + why);
  StepUntil([] { return false; }, 0.4);
  return true;
}

bool SessionPlayer::BuyOnePackFromTheMap() {
  std::string why;
  if (WX_SceneManager::CurrentSceneName != "WorldMap" || WX_ChapterMover::IsTouch()) return false;
  if (!driver_->Tap(engine::GameObject::Find("BT_GemTab"), &why)) return false;
  StepUntil([] { return false; }, 0.4);
  auto* jewels = engine::GameObject::Find("Popup_BuyJewels");
  // Asked and thought better of: nothing changes.
  const int before = UserDataManager::Instance().Jewel();
  if (!driver_->Tap(ShownButton(jewels, "BT_Buy"), &why)) {
    Problem("the jewel shop took no tap: " + why);
    return false;
  }
  StepUntil([] { return engine::StoreStandIn::Asking(); }, 1);
  const std::string asked = engine::StoreStandIn::AskingText();
  if (asked != "Test store: buy 30 jewels for 0.99?") Problem("the store asked \"" + asked + "\"");
  Press("BT_StoreCancel");
  StepUntil([] { return false; }, 0.4);
  if (UserDataManager::Instance().Jewel() != before) Problem("a cancelled purchase changed the jewels");
  return BuyJewels();
}

bool SessionPlayer::WatchAd() {
  const auto kind = engine::AdStandIn::Showing();
  if (!kind) return false;
  // Its close button comes when the countdown has run out.
  StepUntil(
      [] {
        engine::GameObject* close = engine::GameObject::Find("BT_AdClose");
        return !engine::AdStandIn::Showing() || (close && close->activeInHierarchy());
      },
      kOfferSeconds);
  if (!engine::AdStandIn::Showing() || !Press("BT_AdClose")) return false;
  if (*kind == engine::AdStandIn::Kind::Interstitial) ++result_.interstitials;
  StepUntil([] { return false; }, 0.1);
  return true;
}

void SessionPlayer::CheckAnalytics() {
  // Only a whole session knows every visit; a test driving pieces does not.
  if (!ran_) return;
  const auto sent = LevelEvents(o_.dataDir / engine::AnalyticsRecorder::kFileName, analyticsAtLaunch_);
  if (sent == levelEvents_) return;
  std::string want, got;
  for (const auto& e : levelEvents_) want += (want.empty() ? "" : ", ") + e;
  for (const auto& e : sent) got += (got.empty() ? "" : ", ") + e;
  Problem("the analytics file holds the level events [" + got + "], the visits made [" + want + "]");
}

bool SessionPlayer::AtGate(std::string& why) {
  auto* go = engine::GameObject::Find(WX_Popup_UnlockNextStage::ObjectName);
  auto* popup = go ? go->GetComponent<WX_Popup_UnlockNextStage>() : nullptr;
  if (!popup || !popup->IsShown()) return false;
  if (BuyJewels()) return true;  // the jewel shop over it, after a short buy
  if (popup->Main && engine::Tween::IsTweening(popup->Main.get())) {
    driver_->Step();
    return true;
  }
  const auto* lock = WX_LockedManager::Instance();
  const int keys = lock ? lock->isShowKey_1 + lock->isShowKey_2 + lock->isShowKey_3 : 0;
  const int gate = (Frontier() - 1) / 10;
  if (gate != gate_) {
    // A moment for the countdown's first tick, which grants keys already due.
    StepUntil([] { return false; }, 0.3);
    gate_ = gate;
    gateKeysSeen_ = lock ? lock->isShowKey_1 + lock->isShowKey_2 + lock->isShowKey_3 : 0;
    gateJewelsBefore_ = UserDataManager::Instance().Jewel();
    return true;
  }
  auto tap = [&](const engine::ObjectRef& button) {
    const bool ok = driver_->Tap(button.get(), &why);
    StepUntil([] { return false; }, 0.3);
    return ok;
  };
  auto opened = [&](const std::string& how) {
    Report("gate " + std::to_string(gate) + ": " + std::to_string(gateKeysSeen_) + " of 3 keys there" + how +
               ", opened",
           print_);
    ++result_.gatesOpened;
    ++openGates_;
    gate_ = 0;
  };
  if (popup->btn_Open && popup->btn_Open->activeInHierarchy()) {
    if (!tap(popup->btn_Open)) Problem("gate " + std::to_string(gate) + ": Open took no tap: " + why);
    opened(askedGate_ == gate ? ", the friends' keys among them" : "");
    return true;
  }
  if (Social() && askedGate_ != gate) {
    askedGate_ = gate;
    if (AskFriendsForKeys(gate)) {
      gate_ = 0;  // seen afresh when the popup opens again
      return true;
    }
  }
  if (o_.gateKeys == SessionOptions::GateKeys::Wait) {
    Report("gate " + std::to_string(gate) + ": " + std::to_string(keys) + " of 3 keys there, waits " +
               popup->ConvertHMS_Str + " for the free keys",
           print_);
    result_.waitingAtGate = true;
    gate_ = 0;
    if (!driver_->Tap(ShownButton(go, "BT_Close"), &why)) Problem("the gate's popup did not close: " + why);
    StepUntil([] { return false; }, 0.5);
    return true;
  }
  if (!tap(popup->btn_Buy)) Problem("gate " + std::to_string(gate) + ": Buy took no tap: " + why);
  // Paid for, the popup gives way to the new chapter's; short of jewels,
  // the jewel shop opens over it.
  if (!popup->IsShown())
    opened(", the rest bought for " +
           std::to_string(gateJewelsBefore_ - UserDataManager::Instance().Jewel()) + " jewels");
  return true;
}

void SessionPlayer::Report(const std::string& line, bool print) {
  result_.lines.push_back(line);
  if (print) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}

SessionResult SessionPlayer::Run(bool print) {
  print_ = print;
  ran_ = true;
  int again = 0;  // a stage retried: the game brings it back by itself
  while (result_.played < o_.stages) {
    // An interstitial after the last visit comes before anything else.
    WatchAd();
    if (WX_PreferenceManager::GetHeartCount() <= 0) {
      if (!BuyLives()) {
        Problem("no life left to play stage " + std::to_string(again ? again : Frontier()) +
                ", and the lives shop sold none");
        break;
      }
      CountLives();  // the lives bought are there before the press
    }
    if (!again && Frontier() > StaticSet::MaxLevel()) {
      // Past the last node there is nothing to play: the map is done.
      Report("the map is done: stage " + std::to_string(StaticSet::MaxLevel()) + ", its last, is won", print);
      result_.mapDone = true;
      break;
    }
    // A retried stage comes back in the map's stage popup (the lobby's stage panel).
    const int stage = o_.lobby ? EnterStageFromLobby(again ? again : Frontier())
                      : again  ? NavigateTo(again)
                               : EnterStageFromMap();
    // A gate whose star keys were all there opens from the map's own queue.
    for (const int open = OpenGates(); openGates_ < open; ++result_.gatesOpened)
      Report("gate " + std::to_string(++openGates_) + ": opened by its three star keys", print);
    if (!stage) break;
    int atMove = 1;
    const Intent intent = Choose(stage, atMove);
    Report(PlayVisit(stage, intent, atMove), print);
    if (!opened_) break;
    again = lastCode_ == 3 ? stage : 0;
    if (!again && WX_SceneManager::CurrentSceneName != Home()) break;
  }
  if (result_.played < o_.stages && !result_.waitingAtGate && !result_.mapDone)
    Problem("the session stopped after " + std::to_string(result_.played) + " of " + std::to_string(o_.stages) +
            " stages");
  return result_;
}

}  // namespace bot
