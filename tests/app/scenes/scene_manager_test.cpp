/*
 * Follows WX_SceneManager through moves between the map, the stage and other scenes, and through
 * the life of its loading cover. A move records the scene names and shows the cover within the
 * call, while a load finishes over later frames, so tests look once straight after the call and
 * again after Settle. Scene controllers, faked callbacks and a message receiver write to the
 * shared Events log, which turns the order of steps into a list to compare. The map and the stage
 * stay loaded side by side, with the hidden one's children switched off. Cover timings are counted
 * in frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Time.h"
#include "services/Advertisement.h"

using frame_test::Events;
using frame_test::FrameTest;
using frame_test::RecordingController;
using frame_test::RegisterTestScenes;
using Strings = std::vector<std::string>;

namespace {
class SceneMoves : public FrameTest {
 protected:
  void SetUp() override {
    RegisterTestScenes();
    m = MakeSceneManager();
  }
  // Runs frames until no load is waiting.
  void Settle() { ASSERT_TRUE(engine.StepUntil([this] { return !m->IsLoading(); })); }
  // Whether the cover is shown and how opaque it is are separate states; the tests check both,
  // since a move can show the cover at either strength.
  bool CoverOn() const { return m->UI_Loading->activeSelf(); }
  int CoverAlpha() const { return m->mUI_LoadingSpriteRenderer->color().a; }
  // The first frame's own move to the map, loaded.
  void ArriveOnMap() {
    engine.Step();
    Settle();
    Events().clear();
  }

  WX_SceneManager* m = nullptr;
};
}  // namespace

// The names change as soon as a move is asked for, before its scene is loaded. On the first move
// the previous name is still empty.
TEST_F(SceneMoves, EachMoveShowsItsCoverAndRecordsTheSceneNames) {
  engine.Step();  // the manager's first frame moves to the map
  EXPECT_TRUE(CoverOn());
  // Opaque over the title until the map is built, then as the move asked.
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "WorldMap");
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "");
  Settle();
  EXPECT_EQ(Events(), Strings{"WorldMap start"});
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::SoftAlpha);

  struct Row {
    const char* what;
    std::function<void(WX_SceneManager*)> move;
    int alpha;
    const char* current;
    const char* before;
  };
  // The rows run in order and each starts where the last one ended. The first entry into the stage
  // has to load it and is covered at 255; later visits only show it again and use 100. A reload
  // covers at 255 and leaves "Loader" as the previous scene, while a plain move from the map to
  // the map leaves "WorldMap".
  const std::vector<Row> rows = {
      {"first entry into the stage", [](auto* s) { s->MoveToScene("GamePlay"); }, 255, "GamePlay", "WorldMap"},
      {"back to the map", [](auto* s) { s->MoveToScene("WorldMap"); }, 100, "WorldMap", "GamePlay"},
      {"the stage again", [](auto* s) { s->MoveToScene("GamePlay"); }, 100, "GamePlay", "WorldMap"},
      {"back again", [](auto* s) { s->MoveToScene(WX_SceneManager::Scene::WorldMap); }, 100, "WorldMap", "GamePlay"},
      {"reload of the map", [](auto* s) { s->ReloadWorldMap(); }, 255, "WorldMap", "Loader"},
      {"the map while on the map", [](auto* s) { s->MoveToScene("WorldMap"); }, 100, "WorldMap", "WorldMap"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Events().clear();
    // Hidden first, so that the cover found on below was shown by this move.
    m->HideLoading_Force();
    row.move(m);
    EXPECT_TRUE(CoverOn());
    EXPECT_EQ(CoverAlpha(), row.alpha);
    EXPECT_EQ(WX_SceneManager::CurrentSceneName, row.current);
    EXPECT_EQ(WX_SceneManager::BeforeSceneName, row.before);
    Settle();
    EXPECT_EQ(Events(), Strings{std::string(row.current) + " start"});
  }
  // The manager never hides the cover itself.
  EXPECT_TRUE(CoverOn());
}

// HomeScene takes the map's place both at the first frame and whenever "WorldMap" is asked for. It
// must be set before the first step, which makes the first move. The names record the scene really
// shown, "Other", and the map itself is never loaded.
TEST_F(SceneMoves, ALobbyInTheMapsPlaceIsWhereTheGameGoesAndStagesComeBack) {
  WX_SceneManager::HomeScene = "Other";
  engine.Step();
  Settle();
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Other");
  m->MoveToScene("GamePlay");
  EXPECT_FALSE(ChildrenActive("Other"));
  Settle();
  EXPECT_EQ(Events(), Strings{"GamePlay start"});
  // The stage's way back to the map brings the lobby back instead.
  m->MoveToScene("WorldMap");
  Settle();
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Other");
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "GamePlay");
  EXPECT_TRUE(ChildrenActive("Other"));
  EXPECT_FALSE(ChildrenActive("GamePlay"));
  EXPECT_EQ(engine::SceneManager::SceneRoot("WorldMap"), nullptr);
}

// The map disappears within the call, but the stage's start must wait until its scene exists,
// hence the empty log before Settle.
TEST_F(SceneMoves, FirstStageEntryHidesTheMapAndStartsTheStageOnlyWhenLoaded) {
  ArriveOnMap();
  m->MoveToScene("GamePlay");
  EXPECT_FALSE(ChildrenActive("WorldMap"));
  EXPECT_TRUE(Events().empty());
  Settle();
  EXPECT_EQ(Events(), Strings{"GamePlay start"});
  // Hiding switches off the children only: the root keeps working.
  EXPECT_TRUE(engine::SceneManager::SceneRoot("WorldMap")->activeSelf());
  EXPECT_TRUE(ChildrenActive("GamePlay"));
}

// Hiding has to remember which children were on. Simply switching all of them on again would
// revive KeptOff. The second visit shows that the memory is taken anew at each hide and not used
// up by the first.
TEST_F(SceneMoves, ShowingAHiddenSceneAgainBringsBackWhatItShowed) {
  ArriveOnMap();
  m->MoveToScene("GamePlay");
  Settle();
  engine::GameObject* stage = engine::SceneManager::SceneRoot("GamePlay");
  engine::GameObject* shown = engine::GameObject::Create("Shown", stage);
  engine::GameObject* kept = engine::GameObject::Create("KeptOff", stage);
  kept->SetActive(false);  // a burst the stage switched off
  for (int visit = 0; visit < 2; ++visit) {
    m->MoveToScene("WorldMap");
    Settle();
    EXPECT_FALSE(shown->activeSelf());
    m->MoveToScene("GamePlay");
    Settle();
    EXPECT_TRUE(shown->activeSelf()) << visit;
    EXPECT_FALSE(kept->activeSelf()) << visit;
  }
}

// There is no Settle between the move and the checks, since the map is already loaded and all
// steps happen in the call: the map starts while the stage is still on, then the ad message goes
// out, then the result is reported. Results -1 to -3 report a failure and 1 a success, each with
// stage 7; 0, 2 and 3 report nothing.
TEST_F(SceneMoves, ReturnFromAStageRunsItsStepsInOrderWithinTheCall) {
  struct Case {
    int result;
    const char* logged;
  };
  const std::vector<Case> cases = {{-1, "failed 7"}, {-2, "failed 7"}, {-3, "failed 7"}, {1, "success 7"},
                                   {0, nullptr},     {2, nullptr},     {3, nullptr}};
  int& result = frame_test::AppFakes().result;
  frame_test::AppFakes().stage = 7;
  frame_test::AppFakes().levelFailed = [](int s) { Events().push_back("failed " + std::to_string(s)); };
  frame_test::AppFakes().levelSuccess = [](int s) { Events().push_back("success " + std::to_string(s)); };
  auto ad = engine::MessageBroker::Receive<Advertisement::Msg::ConditionInterstitial>(
      [](const auto&) { Events().push_back("ad"); });
  // The answer is appended to each start event, which is how the log shows that the stage was
  // still visible when the map started.
  RecordingController::Probe = [] { return ChildrenActive("GamePlay") ? " (stage on)" : " (stage off)"; };

  ArriveOnMap();
  m->MoveToScene("GamePlay");
  Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    result = c.result;
    Events().clear();
    m->MoveToScene("WorldMap");
    Strings expected = {"WorldMap start (stage on)", "ad"};
    if (c.logged) expected.push_back(c.logged);
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(ChildrenActive("GamePlay"));
    EXPECT_TRUE(ChildrenActive("WorldMap"));
    // Re-enters the stage so the next case has one to return from.
    m->MoveToScene("GamePlay");
    Settle();
  }
}

// A scene outside the map and stage pair replaces everything loaded, so the map is gone
// afterwards. It reports no load start and starts no controller.
TEST_F(SceneMoves, OtherNamesLoadInFullWithoutEventsOrController) {
  Strings loads;
  frame_test::AppFakes().loadSceneStart = [&loads](const std::string& s) { loads.push_back(s); };
  ArriveOnMap();
  loads.clear();
  m->MoveToScene("Other");
  Settle();
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Other"));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("WorldMap"));

  // None of these three requests does anything, and the current name stays "Other".
  m->MoveToScene(WX_SceneManager::Scene::Loader);
  m->MoveToScene(WX_SceneManager::Scene::GameStart);
  m->HideAdditiveScene("NoSuchScene");
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Other");
}

// The waiting move leaves the names untouched until the running load is done. Otherwise "GamePlay"
// would be recorded while the map was still being built.
TEST_F(SceneMoves, AMoveAskedForDuringALoadWaitsForIt) {
  engine::test::LogCapture log;
  engine.Step();  // the first full load of the map is under way
  ASSERT_TRUE(m->IsLoading());
  m->MoveToScene("GamePlay");
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "WorldMap");
  EXPECT_TRUE(log.Contains("waits for the load"));
  // The first wait can end between the two loads; the second covers the stage's load.
  Settle();
  Settle();
  // The stage came after the map, so the map's full load did not wipe it.
  EXPECT_EQ(Events(), (Strings{"WorldMap start", "GamePlay start"}));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GamePlay"));
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "WorldMap");
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);
}

// The hide is due after 0.5 s, between the 28 and the 32 frames checked here. With the time scale
// at 0 even 90 frames don't bring it nearer, so a paused game keeps its cover until time runs
// again.
TEST_F(SceneMoves, HideLoadingTakesHalfASecondOfGameTime) {
  ArriveOnMap();
  m->ShowLoading(false);
  m->HideLoading();
  engine.Step(28);
  EXPECT_TRUE(CoverOn());
  engine.Step(4);
  EXPECT_FALSE(CoverOn());

  m->ShowLoading(true);
  m->HideLoading();
  engine::Time::SetTimeScale(0);
  engine.Step(90);
  EXPECT_TRUE(CoverOn());
  engine::Time::SetTimeScale(1);
  engine.Step(32);
  EXPECT_FALSE(CoverOn());
  m->HideLoading_Force();
}

TEST_F(SceneMoves, ALaterShowCancelsAPendingHide) {
  ArriveOnMap();
  m->HideLoading();
  engine.Step(15);
  m->ShowLoading(true);
  engine.Step(60);
  EXPECT_TRUE(CoverOn());
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);

  // Two hides without a show between both act: at 0.5 s and at 0.8 s.
  m->HideLoading();
  engine.Step(18);
  m->HideLoading();
  engine.Step(14);
  EXPECT_FALSE(CoverOn());
  m->UI_Loading->SetActive(true);
  engine.Step(14);
  EXPECT_TRUE(CoverOn());
  engine.Step(5);
  EXPECT_FALSE(CoverOn());
}

// While held, the cover ignores commands but remembers the latest. Each row first asks for a soft
// show and a delayed hide, which the row's own request must override.
TEST_F(SceneMoves, TheHeldStartUpCoverStaysOpaqueThenDoesWhatItWasLastAsked) {
  ArriveOnMap();
  struct Row {
    const char* what;
    std::function<void()> ask;
    bool onAtRelease;
    int alpha;
    bool onLater;
  };
  const std::vector<Row> rows = {
      {"shown soft", [this] { m->ShowLoading(false); }, true, WX_SceneManager::SoftAlpha, true},
      {"hidden now", [this] { m->HideLoading_Force(); }, false, 0, false},
      {"hidden in half a second", [this] { m->HideLoading(); }, true, WX_SceneManager::HardAlpha, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    m->HoldStartCover();
    m->ShowLoading(false);
    m->HideLoading();
    r.ask();
    // Longer than the half second of a delayed hide, which shows that the hold outlasts it.
    engine.Step(60);
    EXPECT_TRUE(CoverOn());
    EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);
    m->ReleaseStartCover();
    EXPECT_EQ(CoverOn(), r.onAtRelease);
    if (r.onAtRelease) {
      EXPECT_EQ(CoverAlpha(), r.alpha);
    }
    // A delayed hide counts from the release and not from the request: the cover is still on at
    // release and gone 40 frames later.
    engine.Step(40);
    EXPECT_EQ(CoverOn(), r.onLater);
    m->HideLoading_Force();
  }
}

// Other objects can reach the manager by object name and message name alone, so both are part of
// its interface. The commands act within SendMessage, with no step in between.
TEST_F(SceneMoves, CoverCommandsAndMovesArriveByName) {
  ArriveOnMap();
  auto* go = engine::GameObject::Find(WX_SceneManager::ObjectName);
  engine::SendMessage(go, "ShowLoading", true);
  EXPECT_TRUE(CoverOn());
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);
  engine::SendMessage(go, "HideLoading_Force");
  EXPECT_FALSE(CoverOn());
  EXPECT_TRUE(engine::SendMessage(go, "MoveToScene", std::string("GamePlay")));
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "GamePlay");
  Settle();
  EXPECT_TRUE(engine::SendMessage(go, "ReloadWorldMap"));
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "Loader");
  EXPECT_EQ(CoverAlpha(), WX_SceneManager::HardAlpha);
}
