// The booster rules over a board of cells: the press guards, which taps each
// booster takes, the wand's cells and the swap's exchange.
#include <gtest/gtest.h>

#include "board/WX_GamePlayDatas.h"
#include "clearing/ClearingStage.h"
#include "clearing/boosts/WX_BoosterRules.h"

namespace {

using clearing_test::ClearingStage;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
namespace R = WX_BoosterRules;

// The hammer and the swap answer alike in every row. The wand refuses in two more cases, while its
// own tap is under way and during a booster turn.
TEST(BoosterGuardsTest, EachButtonRefusesWhileTheBoardOrAnotherBoosterIsBusy) {
  struct Case {
    const char* what;
    R::PressState s;
    bool hammer, wand, swap;
  };
  // Starts from a default state, which the first row shows to be idle, and changes one field, so
  // each refusal can be put down to a single guard.
  auto with = [](auto change) {
    R::PressState s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"idle", {}, true, true, true},
      {"another booster targets", with([](auto& s) { s.otherTargeting = true; }), false, false, false},
      {"a turn resolves", with([](auto& s) { s.allowUseItem = false; }), false, false, false},
      {"the parade", with([](auto& s) { s.parade = true; }), false, false, false},
      {"a line is drawn", with([](auto& s) { s.drawingLine = true; }), false, false, false},
      {"the wand's tap under way", with([](auto& s) { s.wandBusy = true; }), true, false, true},
      {"a booster turn", with([](auto& s) { s.boosterTurn = true; }), true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(R::MayPress(WX_Booster::Hammer, c.s), c.hammer);
    EXPECT_EQ(R::MayPress(WX_Booster::Wand, c.s), c.wand);
    EXPECT_EQ(R::MayPress(WX_Booster::Swap, c.s), c.swap);
  }
}

// Whatever the wand takes here the hammer takes too. Candy, ice, mold and ghost are for the hammer
// alone, and the candy dish is for neither.
TEST(BoosterTapsTest, WhatTheHammerAndTheWandTake) {
  ClearingStage s;
  s.FillPlain();
  struct Case {
    const char* token;
    bool hammer, wand;
  };
  // "T" candy, "I" ice, "W" web, "M1" mold, "H" ghost, "F" butterfly, "Q" time
  // piece, "E" chameleon, "D" candy dish, "Rh" magic piece.
  const Case cases[] = {{"R", true, true},  {"Rh", true, true}, {"T", true, false}, {"I", true, false},
                        {"W", true, true},  {"M1", true, false}, {"H", true, false}, {"F", true, true},
                        {"Q", true, true},  {"E", true, true},   {"D", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    s.Set(3, 4, c.token);
    EXPECT_EQ(R::HammerTakes(s.At(3, 4)), c.hammer);
    EXPECT_EQ(R::WandTakes(s.At(3, 4)), c.wand);
  }
  s.At(3, 4).SetJubbetType(JT::BRING);  // an ice cream on its way down
  EXPECT_FALSE(R::HammerTakes(s.At(3, 4)));
  EXPECT_FALSE(R::WandTakes(s.At(3, 4)));
}

// The board has 7 * 9 = 63 cells. The spider and the one yellow piece drop out, which leaves 61.
TEST(BoosterWandTest, TheWholeColourInScanOrderWithoutSpidersAndBallChecksOnTheWay) {
  ClearingStage s;
  s.FillPlain();
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) s.Set(x, y, "R");
  s.Set(2, 3, "W");  // web-covered red stays in
  // The colour is given by hand so that the covered cell matches the red being looked for.
  s.At(2, 3).JubbetColor = JC::RED;
  s.At(4, 4).SetJubbetType(JT::SPIDER);
  s.Set(6, 8, "Y");
  std::vector<int> sizes;
  // The callback runs after each cell is added and sees the list so far, so it is called 61 times
  // with sizes 1 to 61. A check made only at the end would miss the lengths at which a ball is
  // earned.
  const auto cells = R::WandCells(JC::RED, [&](const std::vector<WX_Data_Jubbet*>& l) {
    sizes.push_back(static_cast<int>(l.size()));
  });
  ASSERT_EQ(cells.size(), 61u);
  EXPECT_EQ(cells.front(), &s.At(0, 0));
  EXPECT_EQ(cells[1], &s.At(0, 1));  // column by column, bottom up
  // A column holds nine cells, so index 9 is the first cell of the second column.
  EXPECT_EQ(cells[9], &s.At(1, 0));
  // (6, 8) is the last cell scanned but it is yellow, so the list ends one cell below it.
  EXPECT_EQ(cells.back(), &s.At(6, 7));
  EXPECT_EQ(sizes.size(), cells.size());
  EXPECT_EQ(sizes[6], 7);  // the ball check sees the seventh cell as it is added
  for (auto* c : cells) EXPECT_NE(c->JubbetType(), JT::SPIDER);
}

// Opposite corners show that the exchange does not depend on the cells being neighbours. Colour,
// stripes and game object change places, while each record's position must still name the cell it
// sits in, or later lookups by PosX and PosY would go to the wrong corner.
TEST(BoosterSwapTest, TwoFarCellsTradeRecordsAndTheUnderLayerStays) {
  ClearingStage s;
  s.FillPlain();
  s.Set(0, 0, "Rh");
  s.Set(6, 8, "Y");
  // Taken before the swap, since afterwards the cell at (0, 0) refers to the other piece.
  engine::GameObject* redPiece = s.At(0, 0).JubbetGameObject;
  WX_GamePlayDatas::ExternalTile[0][0].TargetChocolate = WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_1;
  R::SwapCells(0, 0, 6, 8);
  EXPECT_EQ(s.At(0, 0).JubbetColor, JC::YELLOW);
  EXPECT_EQ(s.At(6, 8).JubbetColor, JC::RED);
  EXPECT_EQ(s.At(6, 8).JubbetMagicType, WX_DefType::JUBBET_MAGIC::HORIZONTAL);
  EXPECT_EQ(s.At(6, 8).JubbetGameObject, redPiece);
  EXPECT_EQ(s.At(6, 8).PosX, 6);
  EXPECT_EQ(s.At(6, 8).PosY, 8);
  EXPECT_EQ(s.At(0, 0).PosX, 0);
  // The chocolate under the first cell stays where it was.
  EXPECT_EQ(WX_GamePlayDatas::ExternalTile[0][0].TargetChocolate, WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_1);
}

// The unlock level itself counts as unlocked: 9 against 9 shows the count, 5 against 9 shows only
// the lock although three are owned. A count of zero or below gives the plus in place of a number.
TEST(BoosterViewTest, LockCountAndPlusByLevelAndCount) {
  struct Case {
    int level, unlock, count;
    bool locked, count_, plus;
  };
  const Case cases[] = {{5, 9, 3, true, false, false},
                        {9, 9, 3, false, true, false},
                        {20, 9, 0, false, false, true},
                        {20, 9, -1, false, false, true}};
  for (const Case& c : cases) {
    const auto v = R::ViewFor(c.level, c.unlock, c.count);
    EXPECT_EQ(v.locked, c.locked);
    EXPECT_EQ(v.showCount, c.count_);
    EXPECT_EQ(v.showPlus, c.plus);
  }
}

}  // namespace
