#pragma once
// A headless stage for clearing tests: a board of pooled pieces set cell by
// cell from short tokens, the clearing engine with its managers, recording
// obstacle managers and a counter of turns handed back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_DefType.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "clearing/WX_ScoreChain.h"
#include "clearing/effects/WX_ThrowAnimManager.h"
#include "platform/core/HeadlessEngine.h"

namespace clearing_test {

// Every obstacle hook call, as "Manager.Hook x y".
struct HookLog {
  std::vector<std::string> calls;
  void Add(std::string_view what, int x, int y);
  int Count(std::string_view what) const;
  bool Has(std::string_view what, int x, int y) const;
};

// The lessons as a test sets them.
struct FakeLessons : WX_BoardLessons {
  int state = 0;
  int advanced = 0;
  int CurrentTutorialState() const override { return state; }
  void SetTutorialState(int s) override { state = s; }
  void FirstOrNextShowTutorial() override { ++advanced; }
};

class ClearingStage {
 public:
  ClearingStage();
  ~ClearingStage();

  // Every cell a plain piece; colours differ between neighbours so that no
  // rule sees a colour it should not.
  void FillPlain();
  // Tokens: R Y O G P B K (plain piece of that colour), "." empty, "I" ice,
  // "W" web, "T" candy, "S1".."S3" shielded candy, "M1".."M3" mold, "C"
  // cheese, "C2" bitten cheese, "A" bacteria, "H" ghost, "F" butterfly, "N"
  // snowman, "D" candy dish, "INK" ink pot, "Z" snow, "X" snow-ice, "Q" time piece,
  // "E" chameleon; a trailing "h", "v" or "x" makes a piece magic.
  void Set(int x, int y, std::string_view token);
  void Chocolate(int x, int y, int level);

  WX_Data_Jubbet& At(int x, int y);
  WX_DefType::JUBBET_TYPE Type(int x, int y);
  // The cells in order, as the line input hands them over.
  WX_Jubbet_Destroyer::JubbetList Line(std::vector<std::pair<int, int>> cells);

  // Steps frames until a turn has been handed back (or `maxFrames`).
  bool RunUntilTurn(int maxFrames = 600);

  engine::test::HeadlessEngine engine;
  WX_Jubbet_Mover mover;
  WX_ScoreChain score;
  HookLog hooks;
  int turns = 0;
  engine::GameObject* stage = nullptr;
  WX_Jubbet_Destroyer* destroyer = nullptr;
  WX_GamePlay_EffectManager* effects = nullptr;
  WX_MagicJubbetManager* magic = nullptr;
  WX_ThrowAnimManager* thrower = nullptr;
  int candiesBroken = 0;
  FakeLessons lessons;

 private:
  struct Fakes;
  std::unique_ptr<Fakes> fakes_;
};

}  // namespace clearing_test
