/*
 * Checks what the setter does to a cell's move and touch rights and to a random colour. The rights
 * test sends type numbers 0 to 46 through both setter calls on one cell of the shared static
 * board, while the frozen-type test looks at a board straight after loading. The colour tests draw
 * many times from the shared pool and count the outcomes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/BoardFixture.h"
#include "board/BoardPlay.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

class JubbetRules : public BoardTest {};

// value: 'k' keep, 't' true, 'f' false; move then touch.
constexpr const char* kRules[47] = {
    "kk", "kk", "tt", "kk", "kk", "kk", "tf", "tf", "kk", "kk", "kk", "tt", "tt", "ff", "ff", "ff",
    "ff", "kk", "ff", "kk", "ff", "ff", "ff", "ff", "ff", "ff", "tt", "ff", "tf", "kk", "ff", "ff",
    "kk", "kk", "ff", "ft", "ff", "tt", "ff", "ff", "tt", "ff", "ff", "ff", "kk", "kk", "kk",
};

TEST_F(JubbetRules, MoveAndTouchPerType) {
  for (int t = 0; t <= 46; ++t) {
    // Both start values are needed: a type that keeps the flag and one that forces it to false
    // look alike when the flag starts as false.
    for (bool before : {false, true}) {
      WX_Data_Jubbet& cell = D::JubbetTile[2][3];
      cell.SetJubbetType(static_cast<JT>(t));
      cell.AllowMove = cell.AllowTouch = before;
      WX_GameJubbetSetter::SetJubbetAllowMove(2, 3);
      WX_GameJubbetSetter::SetJubbetAllowTouch(2, 3);
      auto expect = [&](char rule) { return rule == 'k' ? before : rule == 't'; };
      EXPECT_EQ(cell.AllowMove, expect(kRules[t][0])) << "type " << t << " from " << before;
      EXPECT_EQ(cell.AllowTouch, expect(kRules[t][1])) << "type " << t << " from " << before;
    }
  }
}

TEST_F(JubbetRules, InertTypesBuiltAtStartStayFrozen) {
  // These five types are "kk" in the table above, so the setter leaves their flags alone and the
  // false has to come from loading.
  BoardFixture::FromRows({"e0 g0 41 51 XB XB XB"});
  for (int x = 0; x < 5; ++x) {
    EXPECT_FALSE(D::JubbetTile[x][0].AllowMove) << x;
    EXPECT_FALSE(D::JubbetTile[x][0].AllowTouch) << x;
  }
}

TEST(PieceColours, ARandomPieceTakesEveryPoolColourAndOnlyThose) {
  board_test::BoardPlay play({"01 02 03 04 05 06 01", "02 03 04 05 06 01 02", "03 04 05 06 01 02 03"});
  D::RandomColorTable = {JC::RED, JC::BLUE, JC::BLACK};
  WX_Data_Jubbet& cell = D::JubbetTile[3][1];
  std::map<JC, int> seen;
  for (int i = 0; i < 600; ++i) {
    // A colour that is already set is not drawn again, as GREEN shows below, so each round has to
    // put RANDOM back first.
    cell.JubbetColor = JC::RANDOM;
    play.stage->mSetter->SetColorType(3, 1, true);
    ASSERT_EQ(cell.JubbetClass->JubbetColor, cell.JubbetColor);
    ++seen[cell.JubbetColor];
  }
  ASSERT_EQ(seen.size(), 3u);
  // BLACK is a line colour with a look of its own; it is applied like the rest.
  for (auto [color, n] : seen) EXPECT_GT(n, 120) << static_cast<int>(color);

  cell.JubbetColor = JC::GREEN;
  play.stage->mSetter->SetColorType(3, 1, true);
  EXPECT_EQ(cell.JubbetColor, JC::GREEN);
}

TEST_F(JubbetRules, EmptyPoolStillDrawsNormalColours) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(static_cast<int>(WX_GameJubbetSetter::DrawPoolColor()));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
