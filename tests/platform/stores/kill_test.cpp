// SIGKILL at random moments while the stores save: after each kill the file
// passes SQLite's integrity check and holds at least the last save that had
// completed, each save whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreFiles.h"
#include "platform/stores/TempDataDir.h"

using engine::PlayerPrefs;
using engine::SaveStore;
using engine::StoreDatabase;

namespace {
constexpr int kStars = 40;

std::string Balances(int n) { return "{\"Coin\":" + std::to_string(n) + ",\"pad\":\"" + std::string(3000, 'x') + "\"}"; }

// The child: saves progress n, n+1, ... for ever, telling the parent after
// each save that completed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int out) {
  StoreDatabase::Reset();
  StoreDatabase::Open(file);
  for (int n = PlayerPrefs::GetInt("progress") + 1;; ++n) {
    // One save of many rows, so that a kill often lands inside it.
    PlayerPrefs::SetInt("progress", n);
    PlayerPrefs::SetString("userdata", Balances(n));
    for (int s = 0; s < kStars; ++s) PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(s), n);
    if (!SaveStore::Save("Lives?encrypt=true", n) || !PlayerPrefs::Save()) _exit(3);
    if (write(out, &n, sizeof n) != sizeof n) _exit(4);
  }
}
}  // namespace

TEST(StoreDatabase, KilledWhileSavingNeverGoesBackPastTheLastCompletedSave) {
  TempDataDir dir;
  const auto file = dir.DbFile();
  StoreDatabase::Close();
  std::mt19937 rng(20261229);
  int completed = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SaveForever(file, fds[1]);
    }
    close(fds[1]);
    // A few saves in, then at any moment of the next ones.
    const int saves = std::uniform_int_distribution<int>(1, 4)(rng);
    int n = 0;
    for (int i = 0; i < saves && read(fds[0], &n, sizeof n) == sizeof n; ++i) completed = n;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
    kill(pid, SIGKILL);
    while (read(fds[0], &n, sizeof n) == sizeof n) completed = n;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);

    ASSERT_EQ(storefiles::IntegrityCheck(file), "ok");
    StoreDatabase::Reset();
    ASSERT_TRUE(StoreDatabase::Open(file));
    const int progress = PlayerPrefs::GetInt("progress");
    EXPECT_GE(progress, completed);
    EXPECT_LE(progress, completed + 1);
    // Each save is whole: every row of it, or none.
    EXPECT_EQ(PlayerPrefs::GetString("userdata"), Balances(progress));
    for (int s = 0; s < kStars; ++s) EXPECT_EQ(PlayerPrefs::GetInt("StarCountGuest_" + std::to_string(s)), progress);
    const int lives = SaveStore::LoadInt("Lives");
    EXPECT_TRUE(lives == progress || lives == progress + 1) << lives;
    EXPECT_TRUE(StoreDatabase::TakeNotices().empty());
    StoreDatabase::Reset();
  }
  EXPECT_GT(completed, 20);
}
