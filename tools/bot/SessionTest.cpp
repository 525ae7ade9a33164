// tool_bot --selftest: the whole game from launch, driven through the
// pointer and keys by the session player: a stage visited twice in one run,
// Retry from the in-stage settings, and progress kept across a restart.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SessionPlayer.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/WOBBLIX.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/StaticSet.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/lives/HeartManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/lessons/TutorialChecker.h"
#include "worldmap/map/WX_ChapterMover.h"

namespace bot {

namespace {

namespace fs = std::filesystem;
using D = WX_GamePlayDatas;
using Play = std::function<void(SessionPlayer&, std::vector<std::string>& out)>;

// Launches the game in a child process of its own (its state is static, so
// one launch a process) and plays `play` there. Back come the lines `play`
// wrote and the session's problems, each as "problem: ...".
std::vector<std::string> InGame(const Play& play, const fs::path& dataDir = {}, SessionOptions o = {}) {
  int fds[2];
  if (pipe(fds) != 0) return {"problem: no pipe"};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::vector<std::string> out;
    {
      o.dataDir = dataDir;
      SessionPlayer p(o);
      if (p.Launch()) play(p, out);
      p.Close();
      for (const auto& problem : p.Result().problems) out.push_back("problem: " + problem);
    }
    std::string text;
    for (const auto& l : out) text += l + "\n";
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = write(fds[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lines.push_back("problem: the game crashed");
  return lines;
}

std::vector<std::string> Problems(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.starts_with("problem: ")) out.push_back(l);
  return out;
}

std::string Lives() { return "lives " + std::to_string(WX_PreferenceManager::GetHeartCount()); }

TEST(GameSession, AStageLeftAndPlayedAgainStartsClean) {
  // Quit from the settings, then Play again: the reused stage scene must
  // start as it did the first time, with nothing of the last visit showing
  // (the finale burst of a clear, a booster's mask, a slide).
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    const std::pair<Intent, int> visits[] = {
        {Intent::Quit, 1}, {Intent::Win, 1}, {Intent::Quit, 2}, {Intent::Quit, 1}};
    for (auto [intent, atMove] : visits) out.push_back(p.PlayVisit(p.EnterStageFromMap(), intent, atMove));
  });
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "stage 1 (played to quit): quit before move 1, in its lesson's step Tutorial001_1");
  EXPECT_TRUE(lines[1].starts_with("stage 1 (played to win): won")) << lines[1];
  EXPECT_EQ(lines[2], "stage 2 (played to quit): quit before move 2, in its lesson's step Tutorial002_4");
  EXPECT_EQ(lines[3], "stage 2 (played to quit): quit before move 1, in its lesson's step Tutorial002_3");
}

TEST(GameSession, RetryGoesThroughTheGameStart) {
  // Retry leaves for the map and comes back through the game start: the
  // life check, a life spent and the game-start request with its key.
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    const int stage = p.EnterStageFromMap();
    p.StepUntil([] { return D::GameStageNum == 1 && WX_SceneManager::CurrentSceneName == "GamePlay"; }, 10);
    out.push_back(Lives());
    D::Session_Key.clear();
    out.push_back(p.PlayVisit(stage, Intent::Retry, 1));
    // The map brings the stage back in its popup; Play starts it.
    out.push_back("again " + std::to_string(p.NavigateTo(stage)));
    p.StepUntil([] { return !D::Session_Key.empty() && WX_SceneManager::CurrentSceneName == "GamePlay"; }, 30);
    out.push_back(Lives());
    out.push_back("key " + D::Session_Key + ", scene " + WX_SceneManager::CurrentSceneName + ", stage " +
                  std::to_string(D::GameStageNum));
  });
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  EXPECT_EQ(lines, (std::vector<std::string>{"lives 4",
                                             "stage 1 (played to retry): retried before move 1, in its lesson's step "
                                             "Tutorial001_1",
                                             "again 1", "lives 3",
                                             "key 100, scene GamePlay, stage 1"}));
}

TEST(GameSession, OutOfLivesThePlayerWatchesTheLivesShopsVideoForALife) {
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    out.push_back(p.PlayVisit(p.EnterStageFromMap(), Intent::Win, 1).substr(0, 27));
    WX_PreferenceManager::SetHeartCount(0);
    out.push_back(p.BuyLives() ? "has lives" : "no lives");
    out.push_back(Lives() + ", videos " + std::to_string(p.Result().videos));
  });
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  EXPECT_EQ(lines, (std::vector<std::string>{"stage 1 (played to win): wo", "has lives", "lives 1, videos 1"}));
}

TEST(GameSession, ASecondSessionGoesOnWhereTheFirstStopped) {
  const fs::path dir = fs::temp_directory_path() / ("wobblix-session-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const auto first = InGame(
      [](SessionPlayer& p, std::vector<std::string>& out) {
        for (int k = 0; k < 2; ++k) {
          const int stage = p.EnterStageFromMap();
          out.push_back(p.PlayVisit(stage, Intent::Win, 1));
        }
        out.push_back("frontier " + std::to_string(UserDataManager::Instance().GameLevel()));
      },
      dir);
  EXPECT_EQ(Problems(first), std::vector<std::string>{});
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(first[2], "frontier 3") << first[0] << "; " << first[1];
  const auto second = InGame(
      [](SessionPlayer& p, std::vector<std::string>& out) {
        out.push_back("frontier " + std::to_string(UserDataManager::Instance().GameLevel()));
        const int stage = p.EnterStageFromMap();
        p.StepUntil([] { return WX_SceneManager::CurrentSceneName == "GamePlay"; }, 10);
        out.push_back("entered " + std::to_string(stage) + ", playing " + std::to_string(D::GameStageNum));
      },
      dir);
  fs::remove_all(dir);
  EXPECT_EQ(Problems(second), std::vector<std::string>{});
  EXPECT_EQ(second, (std::vector<std::string>{"frontier 3", "entered 3, playing 3"}));
}

TEST(GameSession, AGateWaitedForOpensWithItsFreeKeysWhenThePlayerComesBack) {
  const fs::path dir = fs::temp_directory_path() / ("wobblix-session-gate-" + std::to_string(getpid()));
  fs::remove_all(dir);
  SessionOptions waiting;
  waiting.gateKeys = SessionOptions::GateKeys::Wait;
  auto jewels = [] { return "jewels " + std::to_string(UserDataManager::Instance().Jewel()); };
  // Stages 1 to 10 cleared with a star each (how they are played is the
  // other sessions' business).
  InGame([](SessionPlayer&, std::vector<std::string>&) {
    auto& user = UserDataManager::Instance();
    user.SetGameLevel(11);
    for (int s = 1; s <= 10; ++s) WX_PreferenceManager::SetStarCount(s, 1);
    GamePlayDatasLink::Tree()->level_zone = "2";
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    user.Save();
    engine::PlayerPrefs::Save();
  }, dir);
  const auto first = InGame(
      [&](SessionPlayer& p, std::vector<std::string>& out) {
        out.push_back("frontier " + std::to_string(UserDataManager::Instance().GameLevel()));
        out.push_back(jewels());
        out.push_back("entered " + std::to_string(p.EnterStageFromMap()));
        out.push_back(p.Result().waitingAtGate ? "waiting" : "not waiting");
        out.push_back(p.Result().lines.empty() ? "no line" : p.Result().lines.back());
      },
      dir, waiting);
  EXPECT_EQ(Problems(first), std::vector<std::string>{});
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], "frontier 11");
  EXPECT_EQ(first[2], "entered 0");
  EXPECT_EQ(first[3], "waiting");
  // The gate's wait for the first chapter is three hours.
  EXPECT_TRUE(first[4].starts_with("gate 1: ") && first[4].ends_with("waits 02:59:59 for the free keys")) << first[4];

  // A day later the keys are there: the gate opens for nothing.
  SessionOptions later;
  later.clockStart = WX_DateTime::Parse("2026-01-06T12:00:00")->ToTimePoint();
  const auto second = InGame(
      [&](SessionPlayer& p, std::vector<std::string>& out) {
        out.push_back(jewels());
        const int stage = p.EnterStageFromMap();
        out.push_back(p.Result().lines.empty() ? "no gate line" : p.Result().lines.back());
        p.StepUntil([] { return WX_SceneManager::CurrentSceneName == "GamePlay"; }, 10);
        out.push_back("entered " + std::to_string(stage) + ", playing " + std::to_string(D::GameStageNum));
        out.push_back(jewels());
      },
      dir, later);
  fs::remove_all(dir);
  EXPECT_EQ(Problems(second), std::vector<std::string>{});
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0], first[1]);
  EXPECT_EQ(second[1], "gate 1: 3 of 3 keys there, opened");
  EXPECT_EQ(second[2], "entered 11, playing 11");
  EXPECT_EQ(second[3], first[1]);
}

TEST(GameSession, EveryLessonOfTheFirstTwentyStagesIsPlayedByItsPointer) {
  // A player who has just reached each lesson stage enters it from the map
  // and follows the step on screen: its cells drawn, its booster pressed
  // and used, its button pressed. Every lesson is over (its flag kept)
  // within the first three lines.
  std::vector<std::string> lines;
  for (int stage : TutorialChecker::kLessonStages) {
    if (stage > 20) break;
    const fs::path dir =
        fs::temp_directory_path() / ("wobblix-session-lesson-" + std::to_string(getpid()) + "-" + std::to_string(stage));
    fs::remove_all(dir);
    InGame([stage](SessionPlayer&, std::vector<std::string>&) {
      auto& user = UserDataManager::Instance();
      user.SetGameLevel(stage);
      for (int s = 1; s < stage; ++s) {
        WX_PreferenceManager::SetStarCount(s, 1);
        if (s != stage) engine::PlayerPrefs::SetInt("PlayTutorial_" + std::to_string(s), 1);
      }
      GamePlayDatasLink::Tree()->level_zone = std::to_string((stage - 1) / 10 + 1);
      WX_PreferenceManager::SetCheckKeyBoxLock("-1");
      user.Save();
      engine::PlayerPrefs::Save();
    }, dir);
    const auto played = InGame([stage](SessionPlayer& p, std::vector<std::string>& out) {
      const int entered = p.EnterStageFromMap();
      if (entered == stage) p.PlayVisit(stage, Intent::Quit, 4);
      out.push_back("stage " + std::to_string(stage) + ": entered " + std::to_string(entered) + ", lesson " +
                    (TutorialChecker::GetPlayTutorial(stage) == 1 ? "played" : "not played"));
    }, dir);
    fs::remove_all(dir);
    lines.insert(lines.end(), played.begin(), played.end());
  }
  std::vector<std::string> want;
  for (int stage : TutorialChecker::kLessonStages)
    if (stage <= 20) want.push_back("stage " + std::to_string(stage) + ": entered " + std::to_string(stage) + ", lesson played");
  EXPECT_EQ(lines, want);
}

TEST(GameSession, ALifeRefilledOnTheWayIntoAStageIsNoProblem) {
  // Three lives, the next one due half a minute into the game: the player
  // waits on the map until it is a moment away, then goes into a stage.
  const fs::path dir = fs::temp_directory_path() / ("wobblix-session-refill-" + std::to_string(getpid()));
  fs::remove_all(dir);
  InGame([](SessionPlayer&, std::vector<std::string>&) {
    WX_PreferenceManager::SetHeartCount(3);
    const std::int64_t due = (HeartManager::FeedHeartTimeSec() - 30) * WX_DateTime::kTicksPerSecond;
    WX_PreferenceManager::SetLastHeartTime(WX_DateTime{WX_DateTime::UtcNow().Ticks - due});
    engine::PlayerPrefs::SetInt("PlayTutorial_1", 1);
    engine::PlayerPrefs::Save();
  }, dir);
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    // The life comes back a moment after the count, while the map takes the
    // player into the stage (the node, its popup, Play: most of a second).
    const std::int64_t due =
        WX_PreferenceManager::GetLastHeartTime().Ticks + HeartManager::FeedHeartTimeSec() * WX_DateTime::kTicksPerSecond;
    p.StepUntil([due] { return WX_DateTime::UtcNow().Ticks >= due - WX_DateTime::kTicksPerSecond / 5; }, 120);
    out.push_back(Lives());
    const int stage = p.EnterStageFromMap();
    out.push_back(p.PlayVisit(stage, Intent::Quit, 1));
    out.push_back(Lives());
  }, dir);
  fs::remove_all(dir);
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  // The life spent and the one come back.
  EXPECT_EQ(lines, (std::vector<std::string>{"lives 3", "stage 1 (played to quit): quit before move 1", "lives 3"}));
}

TEST(GameSession, TheLastStageWonEndsTheSessionWithTheMapDone) {
  const fs::path dir = fs::temp_directory_path() / ("wobblix-session-last-" + std::to_string(getpid()));
  fs::remove_all(dir);
  // Every stage but the last cleared, every gate open, every lesson played.
  InGame([](SessionPlayer&, std::vector<std::string>&) {
    auto& user = UserDataManager::Instance();
    const int last = StaticSet::MaxLevel();
    user.SetGameLevel(last);
    for (int s = 1; s < last; ++s) WX_PreferenceManager::SetStarCount(s, 1);
    for (int s : TutorialChecker::kLessonStages) engine::PlayerPrefs::SetInt("PlayTutorial_" + std::to_string(s), 1);
    GamePlayDatasLink::Tree()->level_zone = std::to_string(StaticSet::MaxStage());
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    user.Save();
    engine::PlayerPrefs::Save();
  }, dir);
  SessionOptions o;
  o.stages = 8;
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    const SessionResult& r = p.Run(false);
    out.insert(out.end(), r.lines.begin(), r.lines.end());
    out.push_back(r.mapDone ? "map done" : "map not done");
  }, dir, o);
  fs::remove_all(dir);
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "map done");
  EXPECT_EQ(lines[lines.size() - 2], "the map is done: stage " + std::to_string(100) + ", its last, is won");
  EXPECT_TRUE(lines[lines.size() - 3].starts_with("stage 100 (played to win): won")) << lines[lines.size() - 3];
}

TEST(GameSession, TheMapIsDraggedToANodeOutOfView) {
  // Chapter 3 reached, the map showing chapter 1: the player drags the strip
  // up until the node of stage 25 shows.
  const auto lines = InGame([](SessionPlayer& p, std::vector<std::string>& out) {
    // A new player starts in stage 1: leave it for the map first.
    p.PlayVisit(p.EnterStageFromMap(), Intent::Quit, 1);
    auto* mover = engine::GameObject::FindObjectOfType<WX_ChapterMover>();
    if (!mover) return;
    p.StepUntil([] { return !WX_ChapterMover::IsTouch(); }, 5);
    GamePlayDatasLink::Tree()->level_zone = "3";
    mover->MoveChapter(1);
    p.Step();
    out.push_back("from chapter " + std::to_string(mover->GetCenteredChapter()));
    out.push_back(p.ScrollToNode(25) ? "shown" : "not shown");
    out.push_back(mover->GetCenteredChapter() > 1 ? "moved up" : "stayed");
  });
  EXPECT_EQ(Problems(lines), std::vector<std::string>{});
  EXPECT_EQ(lines, (std::vector<std::string>{"from chapter 1", "shown", "moved up"}));
}

TEST(GameSession, InSocialPlayTheWheelAndTheCalendarPayOnceAGameDayAndTheirPrizesStay) {
  // Each launch checks the balances the last one left and the days its
  // free spin and calendar day were taken on: any difference is a problem.
  const fs::path dir = fs::temp_directory_path() / ("wobblix-session-rewards-" + std::to_string(getpid()));
  fs::remove_all(dir);
  auto rewards = [](SessionPlayer& p, std::vector<std::string>& out) {
    // The wheel's prize is the seeded draw's: only that it was won counts here.
    for (const auto& l : p.Run(false).lines)
      if (const auto won = l.find(" won "); l.starts_with("reward: "))
        out.push_back(won == std::string::npos ? l : l.substr(0, won + 5));
  };
  auto on = [](const char* day, int stages) {
    SessionOptions o;
    o.friends = "tests/support/social/friends.json";
    o.clockStart = WX_DateTime::Parse(day)->ToTimePoint();
    o.stages = stages;
    return o;
  };
  const std::string wheel = "reward: wheel: free spin, won ";
  const struct {
    const char* what;
    const char* clock;
    int stages;
    std::vector<std::string> want;
  } launches[] = {
      // A new player goes straight into stage 1; the wheel is on the map after it.
      {"the first launch", "2026-01-05T12:00:00", 2, {wheel}},
      {"a restart the same day", "2026-01-05T13:00:00", 1,
       {"reward: daily bonus day 1: 60 coins; 1 note to confirm", "reward: daily bonus note confirmed: +60 coins"}},
      {"the next day", "2026-01-06T12:00:00", 1,
       {wheel, "reward: daily bonus day 2: 70 coins; 1 note to confirm", "reward: daily bonus note confirmed: +70 coins"}},
      {"the clock set back a day", "2026-01-05T12:00:00", 1, {}},
      // The calendar waits for the next launch; the wheel is free again at once.
      {"a session past midnight", "2026-01-06T23:59:30", 6, {wheel}},
  };
  for (const auto& l : launches) {
    const auto lines = InGame(rewards, dir, on(l.clock, l.stages));
    EXPECT_EQ(Problems(lines), std::vector<std::string>{}) << l.what;
    std::vector<std::string> got;
    for (const auto& line : lines)
      if (!line.starts_with("problem: ")) got.push_back(line);
    EXPECT_EQ(got, l.want) << l.what;
  }
  fs::remove_all(dir);
}

}  // namespace

}  // namespace bot
