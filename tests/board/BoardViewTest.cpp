// What the board shows: background tile widening, the stage picture by
// chapter, the pooled pieces and their looks by type, and a rendered
// fixture stage checked pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/WX_Utils.h"
#include "board/BoardPlay.h"
#include "board/WX_BackgroundMapManager.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetLineSetter.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"

namespace board_test {
namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;

// The list runs from the top row down, so tests reach row y as rows[8 - y]; rows[8 - 5], for one,
// is the row at y = 5.
std::vector<std::string> Rows(const std::string& code) { return std::vector<std::string>(9, code); }

// The background tile at a cell's grid position (before widening moves it).
engine::GameObject* TileNear(WX_BoardStage& s, int x, int y) {
  // Widening shifts a tile by 5 on an axis, so the summed offset from its grid position stays
  // within 10, while the next tile is about 88 away. A nearest match farther than 10 therefore
  // means the cell has no tile, and the result is null.
  engine::GameObject* best = nullptr;
  float bestD = 1e9f;
  for (engine::GameObject* t : s.Board->FindChild("UI_BlockBackground")->children()) {
    if (t->name() != "Background_Tile") continue;
    engine::Vec3 p = t->localPosition();
    float d = std::abs(p.x - 88.0f * x) + std::abs(p.y - 88.0f * y);
    if (d < bestD) bestD = d, best = t;
  }
  return bestD <= 10 ? best : nullptr;
}

// A tile grows by 10 on each side that has a filled neighbour, and its centre moves by half of any
// one-sided growth so that the outer edge stays put. At (0, 4) the width is 88 + 10 = 98 and the
// centre moves by 5: the left edge stays at 5 - 49 = -44 and the right edge goes from 44 to 54.
// Growth on both sides gives 108 and no shift. The corner and the row ends listed here also pin
// where an axis stays at 88.
TEST(BoardBackground, TilesWidenTowardFilledNeighbours) {
  struct Case {
    int x, y;
    float w, h, dx, dy;
  };
  BoardPlay play(Rows("01 02 03 04 05 06 01"));
  for (const Case& c : {Case{3, 4, 108, 108, 0, 0}, Case{0, 4, 98, 108, 5, 0}, Case{6, 4, 98, 88, -5, 0},
                        Case{3, 0, 88, 98, 0, 5}, Case{0, 0, 88, 88, 0, 0}}) {
    // Names the cell in a failure message, since the loop runs the same checks for several cells.
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    engine::GameObject* t = TileNear(*play.stage, c.x, c.y);
    ASSERT_NE(t, nullptr);
    engine::Vec2 size = t->GetComponent<engine::Sprite>()->size();
    EXPECT_EQ(size.x, c.w);
    EXPECT_EQ(size.y, c.h);
    EXPECT_EQ(t->localPosition().x, 88.0f * c.x + c.dx);
    EXPECT_EQ(t->localPosition().y, 88.0f * c.y + c.dy);
  }
}

TEST(BoardBackground, HolesGetNoTileAndAnOpenTopWidensAnInnerCell) {
  auto rows = Rows("01 02 03 04 05 06 01");
  // The hole must be in the piece rows; the background rows alone don't remove a cell, which is
  // why the mark below can sit on it.
  rows[8 - 5] = "01 02 03 XA 05 06 01";  // (3, 5) is no cell
  std::vector<std::string> bg(9, "00 00 00 00 00 00 00");
  bg[8 - 5] = "00 00 00 41 00 00 00";  // a warp mark on the hole all the same
  bg[8 - 1] = "00 00 00 00 00 51 00";
  BoardPlay play(rows, bg);
  EXPECT_EQ(TileNear(*play.stage, 3, 5), nullptr);
  // Below the hole: rules 4 and 7 don't apply, rule 3 adds 20.
  engine::GameObject* below = TileNear(*play.stage, 3, 4);
  ASSERT_NE(below, nullptr);
  // An inner tile is normally 88 + 20 = 108 wide, and the further 20 makes 128.
  EXPECT_EQ(below->GetComponent<engine::Sprite>()->size().x, 128.0f);
  auto& marks = play.stage->Board->FindChild("WarpHoleCanvas")->children();
  ASSERT_EQ(marks.size(), 2u);
  // Scan order: column 3 (the entrance) before column 5 (the exit).
  EXPECT_EQ(marks[0]->name(), "Warphole_in");
  // The marks sit 57 from the cell centre, in opposite directions: 440 - 57 = 383 for the entrance
  // at row 5 and 88 + 57 = 145 for the exit at row 1.
  EXPECT_EQ(marks[0]->localPosition().y, 88.0f * 5 - 57.0f) << "entrance mark below its cell";
  EXPECT_EQ(marks[1]->localPosition().y, 88.0f * 1 + 57.0f) << "exit mark above its cell";
}

// Ten stages share a picture: (275 - 1) / 10 + 1 = 28 gives ingame028, and stages 1 to 10 give
// ingame001. Past the last picture the numbers start over, so 285 is back at 001. The second round
// turns over after 027, as 545 and 555 show, so a plain modulo of 28 would fail this table. A
// stage of -1 falls back to the first picture.
TEST(BoardBackground, StagePictureByChapter) {
  struct Case {
    int stage;
    const char* picture;
  };
  for (const Case& c : {Case{1, "InGame/ingame001"}, Case{10, "InGame/ingame001"}, Case{11, "InGame/ingame002"},
                        Case{275, "InGame/ingame028"}, Case{285, "InGame/ingame001"},
                        Case{545, "InGame/ingame027"}, Case{555, "InGame/ingame001"}, Case{-1, "InGame/ingame001"}})
    EXPECT_EQ(WX_Img_Background::PictureName(c.stage), c.picture) << c.stage;
}

TEST(PieceBuild, EveryCellGetsAPooledPieceAtItsPlace) {
  auto rows = Rows("01 02 03 04 05 06 01");
  rows[8 - 8] = "XA XB 01 02 03 04 05";
  BoardPlay play(rows);
  // 7 columns by 9 rows make 63 pieces. Cells without a visible piece still hold one, switched
  // off, so the count doesn't depend on the stage's layout.
  EXPECT_EQ(play.stage->mSetter->JubbetCanvas->children().size(), 63u);
  EXPECT_FALSE(play.Cell(0, 8).JubbetGameObject->activeSelf()) << "no cell";
  EXPECT_FALSE(play.Cell(1, 8).JubbetGameObject->activeSelf()) << "empty cell";
  engine::Vec3 top = play.Cell(6, 8).JubbetGameObject->localPosition();
  // Positions are the cell indices times 88: 6 * 88 = 528 and 8 * 88 = 704.
  EXPECT_EQ(top.x, 528.0f);
  EXPECT_EQ(top.y, 704.0f);
  EXPECT_NEAR(top.z, -0.068f, 1e-6f);
  // A second build hands every piece back first.
  play.stage->StartBoard();
  // If the old pieces weren't handed back, the canvas would hold 126 children here.
  EXPECT_EQ(play.stage->mSetter->JubbetCanvas->children().size(), 63u);
}

// Some stage codes name a type or colour that exists just for loading. The build must replace it
// in the cell's data and switch on the matching parts of the view, so both are checked for each
// cell of the bottom row.
TEST(PieceBuild, LoadOnlyTypesBecomeTheTypesThePlayUses) {
  auto rows = Rows("01 02 03 04 05 06 01");
  rows[8 - 0] = "$0 #0 1- 9( ^0 q0 k0";
  BoardPlay play(rows);
  const WX_Data_Jubbet& magic = play.Cell(0, 0);
  EXPECT_EQ(magic.JubbetType(), JT::NORMAL);
  EXPECT_EQ(magic.JubbetMagicType, JM::HORIZONTAL);
  EXPECT_TRUE(magic.JubbetClass->Img_Horizontal->activeSelf());
  EXPECT_FALSE(magic.JubbetClass->Img_Vertical->activeSelf());
  // The colour is drawn at random, so the test can only ask that one was chosen.
  EXPECT_NE(magic.JubbetColor, JC::RANDOM);

  const WX_Data_Jubbet& cheese = play.Cell(1, 0);
  EXPECT_EQ(cheese.JubbetType(), JT::CHEESE);
  // The level also selects the sprite, so level 2 must show Cheese_2.
  EXPECT_EQ(cheese.JubbetLevel, 2);
  EXPECT_EQ(cheese.JubbetClass->Img_Cheese->spriteName(), "Cheese_2");

  // The chocolate lives in ExternalTile with its own game object, apart from the piece layer. The
  // piece cell under the same indices becomes EMPTY_2 and its pooled piece is hidden.
  EXPECT_EQ(play.Cell(2, 0).JubbetType(), JT::EMPTY_2) << "chocolate with nothing on it";
  EXPECT_EQ(D::ExternalTile[2][0].TargetChocolate, WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_1);
  EXPECT_NE(D::ExternalTile[2][0].JubbetGameObject, nullptr);
  EXPECT_FALSE(play.Cell(2, 0).JubbetGameObject->activeSelf());

  // Here both layers are in use: the butterfly stays in the piece cell while the chocolate, at its
  // second level, goes to ExternalTile.
  EXPECT_EQ(play.Cell(3, 0).JubbetType(), JT::BUTTERFLY);
  EXPECT_NE(play.Cell(3, 0).JubbetColor, JC::BUTTERFLY);
  EXPECT_EQ(D::ExternalTile[3][0].TargetChocolate, WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_2);

  WX_Jubbet* spider = play.Cell(4, 0).JubbetClass;
  EXPECT_TRUE(spider->Spider->activeSelf());
  EXPECT_EQ(spider->CurSpiderState, WX_Jubbet::SpiderState::Idle);
  // activeInHierarchy also needs the parents to be on, so this fails if the ghost part is lit
  // under a hidden parent.
  EXPECT_TRUE(play.Cell(5, 0).JubbetClass->Ghost_Normal->activeInHierarchy());
  EXPECT_EQ(play.Cell(6, 0).JubbetColor, JC::RAINBOW);
  EXPECT_EQ(play.Cell(6, 0).JubbetClass->Img_Jubbet->spriteName(), "Rainbow");
}

TEST(PieceView, MagicStripesPopsAndStates) {
  BoardPlay play(Rows("01 02 03 04 05 06 01"));
  WX_Jubbet* v = play.Cell(3, 3).JubbetClass;
  // The cell's data is set before the view is told, and the view calls that follow must leave that
  // value alone.
  play.Cell(3, 3).JubbetMagicType = JM::CROSS;
  v->SetMagicJubbet(JM::CROSS);
  EXPECT_EQ(play.Cell(3, 3).JubbetMagicType, JM::CROSS);
  v->CheckMagicJubbet_ForView();
  // A cross has no picture of its own here: it shows as the horizontal and vertical stripes
  // together.
  EXPECT_TRUE(v->Img_Horizontal->activeSelf());
  EXPECT_TRUE(v->Img_Vertical->activeSelf());
  // Asking for NORMAL through this call doesn't wipe a magic type the cell already has.
  v->SetMagicJubbet_Spec(3, 3, JM::NORMAL);
  EXPECT_EQ(play.Cell(3, 3).JubbetMagicType, JM::CROSS);

  // None has no state object to return, yet the web itself is still shown. A state with an object
  // returns it, as the spider's stun does below.
  EXPECT_EQ(v->SetWebState(WX_Jubbet::WebState::None), nullptr);
  EXPECT_TRUE(v->Web->activeSelf());
  EXPECT_EQ(v->SetSpiderState(WX_Jubbet::SpiderState::WaitTrun), v->spider_stun);
  EXPECT_EQ(v->CurSpiderState, WX_Jubbet::SpiderState::WaitTrun);

  // Both animations must refuse to start on an inactive piece, so neither may report itself as
  // running.
  v->gameObject()->SetActive(false);
  v->PlayAnim_JubbetPop();
  EXPECT_FALSE(v->IsPopRunning()) << "a hidden piece does not pop";
  v->ShowHint();
  EXPECT_FALSE(v->IsHintRunning());

  // A bounce started over a running one ends on the cell at scale 1.
  WX_Jubbet* w = play.Cell(2, 2).JubbetClass;
  w->PlayAnim_JubbetDown();
  // Two frames leave the first bounce half done, with the piece off its rest position and scale.
  // If the second bounce took those as its rest values, the piece would end up displaced or
  // squashed.
  play.engine.Step(2);
  w->PlayAnim_JubbetDown();
  play.engine.RunSeconds(0.5f);
  // Row 2 rests at 2 * 88 = 176.
  EXPECT_EQ(w->gameObject()->localPosition().y, 176.0f);
  EXPECT_EQ(w->gameObject()->localScale().y, 1.0f);
}

// A segment sits at the midpoint of its two cells. From (2, 3) to (3, 4) that is 2.5 * 88 = 220
// across and 3.5 * 88 = 308 up.
TEST(LineSegments, PlacedBetweenCellsTurnedByStepAndColouredByTheirEnd) {
  auto rows = Rows("01 02 03 04 05 06 01");
  rows[8 - 4] = "01 02 03 k0 05 06 01";
  BoardPlay play(rows);
  WX_JubbetLineSetter& lines = *play.stage->mLines;
  lines.ConnectLine(2, 3, 3, 4, JC::RAINBOW);
  // The same diagonal drawn backwards has the same angle. It starts on the rainbow piece but is
  // drawn blue, so the start cell doesn't decide the colour.
  lines.ConnectLine(3, 4, 2, 3, JC::BLUE);
  lines.ConnectLine(3, 4, 4, 4, JC::BLUE);
  ASSERT_EQ(lines.ConnectLineList.size(), 3u);
  engine::GameObject* first = lines.ConnectLineList[0];
  EXPECT_EQ(first->localPosition().x, 220.0f);
  EXPECT_EQ(first->localPosition().y, 308.0f);
  EXPECT_EQ(first->localRotationZ(), -45.0f);
  EXPECT_EQ(lines.ConnectLineList[1]->localRotationZ(), -45.0f);
  EXPECT_EQ(lines.ConnectLineList[2]->localRotationZ(), 90.0f);
  EXPECT_EQ(first->GetComponent<WX_Jubbet_Line>()->mSprite->spriteName(), "RainbowLine");
  EXPECT_EQ(lines.ConnectLineList[1]->GetComponent<WX_Jubbet_Line>()->mSprite->spriteName(), "BlueLine");
  lines.AfterRemoveLine(1);
  // Of the three segments one is left, as when a drag steps back along its path.
  EXPECT_EQ(lines.ConnectLineList.size(), 1u);
  lines.RemoveLine();
  // The second call meets an empty list and must do nothing.
  lines.RemoveLine();
  EXPECT_TRUE(lines.ConnectLineList.empty());
}

// Refilled pieces start above the board and fall in; they may show only
// inside the board, whose top is the top of its highest row with cells.
TEST(PieceClip, PiecesAboveTheBoardTopAreCutAtItAndTheClipFollowsTheStage) {
  const std::vector<std::string> fiveRows(5, "01 02 03 04 05 06 01");
  BoardPlay play(fiveRows);
  // Held by reference across steps, so each call of pieces() filters the frame drawn last. The
  // pointers it returns lead into that list, and the test calls it again after stepping rather
  // than keeping them.
  const auto& drawn = play.engine.renderer().Last();
  auto pieces = [&] {
    std::vector<const engine::DrawCommand*> out;
    for (const engine::DrawCommand& c : drawn)
      if (c.sprite.rfind("pieces/", 0) == 0) out.push_back(&c);
    return out;
  };
  // Row 4 is the highest of five, and 44 is half a cell, so this is the upper edge of that row.
  const float top = BoardPlay::CellPoint(0, 4).y + 44;
  play.Drag({{0, 4}, {0, 3}, {0, 2}});
  // Wait for the refill: a piece drawn wholly above the board's top.
  ASSERT_TRUE(play.engine.StepUntil([&] {
    // Compares the piece's lower edge with the board top. A piece that merely overlaps the top
    // doesn't end the wait.
    for (const engine::DrawCommand* c : pieces())
      if (c->center.y - c->size.y / 2 > top) return true;
    return false;
  }));
  for (const engine::DrawCommand* c : pieces()) {
    ASSERT_TRUE(c->clip.has_value()) << c->sprite;
    EXPECT_NEAR(c->clip->center.y + c->clip->size.y / 2, top, 0.01f) << c->sprite;
  }
  for (const engine::DrawCommand& c : drawn) {
    if (c.sprite.rfind("pieces/", 0) == 0) continue;
    EXPECT_FALSE(c.clip.has_value()) << "only pieces are clipped: " << c.sprite;
  }
  // The turn has to finish before the board is built anew below.
  ASSERT_TRUE(play.RunUntilIdle());

  // The next start takes the new stage's rows.
  BoardFixture::FromRows(Rows("01 02 03 04 05 06 01"));
  play.stage->StartBoard();
  play.engine.Step();
  // Without this check an empty frame would pass the loop below without testing anything.
  ASSERT_FALSE(pieces().empty());
  for (const engine::DrawCommand* c : pieces())
    EXPECT_NEAR(c->clip->center.y + c->clip->size.y / 2, BoardPlay::CellPoint(0, 8).y + 44, 0.01f);
}

// ---- Rendered -----------------------------------------------------------

engine::Vec2 Offset(engine::Vec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// Loads a PNG and owns the converted surface until destruction. The surface stays null when
// loading or converting fails, so test it before calling At; freeing null is allowed by SDL.
struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const std::filesystem::path& png) {
    if (SDL_Surface* raw = IMG_Load(png.string().c_str())) {
      // RGBA32 puts the bytes in the order r, g, b, a on any byte order, which At relies on.
      surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(surface); }
  // The pixel at a design point (origin at the centre, y up).
  SDL_Color At(engine::Vec2 design) const {
    // One design unit is taken as one pixel. Image rows count downwards, so y is subtracted from
    // half the height. The point must lie inside the picture.
    int px = static_cast<int>(design.x + surface->w / 2.0f);
    int py = static_cast<int>(surface->h / 2.0f - design.y);
    // Rows are stepped by pitch, since a surface row may be longer than its width times 4.
    auto* p = static_cast<Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST(BoardRender, AFixtureStageShowsItsTilesPiecesAndWarpMarks) {
  auto renderer = engine::BackendRenderer::Create({});
  ASSERT_TRUE(renderer);
  auto rows = Rows("02 03 04 05 02 03 04");
  rows[8 - 4] = "02 03 04 01 XB 03 04";  // red at (3, 4), nothing at (4, 4)
  std::vector<std::string> bg(9, "00 00 00 00 00 00 00");
  bg[8 - 6] = "00 41 00 00 00 00 00";
  bg[8 - 1] = "00 00 00 00 00 51 00";
  BoardPlay play(rows, bg);
  engine::Engine::SetRenderer(std::move(renderer));
  // The empty cell stays empty for the picture: no turn runs.
  engine::Engine::MarkDirty();
  play.engine.Step();
  const char* keep = std::getenv("WOBBLIX_BOARD_SHOTS");
  std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  // One name per process: test runs beside each other must not share it.
  std::filesystem::path png = dir / ("board_fixture_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine::Engine::SaveScreenshot(png));
  Picture pic(png);
  ASSERT_NE(pic.surface, nullptr);

  // The colour checks use thresholds and comparisons between channels rather than exact values,
  // which leaves room for shading and blending.
  SDL_Color piece = pic.At(Offset(BoardPlay::CellPoint(3, 4), 0, 4));
  EXPECT_GT(piece.r, 200);
  EXPECT_LT(piece.g, 140) << "the red piece's body";
  // 20 off the centre on both axes is still well inside the tile, whose half width is at least 44.
  SDL_Color tile = pic.At(Offset(BoardPlay::CellPoint(4, 4), 20, 20));
  EXPECT_GT(tile.b, tile.r) << "the bluish checker tile of the empty cell";
  // The entrance mark's centre is 57 below its cell, so this samples the mark 22 to the left of
  // its middle.
  SDL_Color warp = pic.At(Offset(BoardPlay::CellPoint(1, 6), -22, -57));
  EXPECT_GT(warp.b, warp.g);
  EXPECT_GT(warp.r, warp.g) << "the purple entrance mark below its cell";
  // Pictures go away unless the environment variable asked for them.
  if (!keep) std::filesystem::remove(png);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// A stage at a few moments of play, each picture free of missing sprites
// and error lines; WOBBLIX_BOARD_SHOTS names a folder to keep them.
TEST(BoardRender, MomentsOfPlayToPictures) {
  // Built from y = 8 down to match the top-first order. Code 01 fills the 3 by 3 block at the
  // lower left, which guarantees a same-coloured path to drag along.
  std::vector<std::string> rows;
  for (int y = 8; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 7; ++x) row += std::string(x ? " " : "") + (y < 3 && x < 3 ? "01" : "00");
    rows.push_back(row);
  }
  rows[8 - 5] = "00 00 k0 00 c0 00 00";
  rows[8 - 7] = "00 2$ 00 00 00 TT 00";
  BoardPlay play(rows);
  engine::test::PictureCheck pics("WOBBLIX_BOARD_SHOTS");
  ASSERT_TRUE(pics.Ready());
  // Each shot passes its own step, so taking a picture also moves the game on by one frame.
  auto shot = [&](const char* name) { pics.Shot(name, [&] { play.engine.Step(); }); };
  play.engine.Step(30);
  shot("board_start");
  play.engine.PointerDown(BoardPlay::CellPoint(0, 0));
  play.engine.Step();
  // Each point neighbours the one before and lies in the 01 block, making a chain of five cells
  // with the start at (0, 0). One step per move lets the game handle each point separately.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 1}, {1, 0}}) {
    play.engine.PointerMove(BoardPlay::CellPoint(x, y));
    play.engine.Step();
  }
  // Taken with the pointer still down, so the chain hasn't been released yet.
  shot("board_mid_drag");
  play.engine.PointerUp(BoardPlay::CellPoint(1, 0));
  play.engine.Step();
  // Stops partway through the turn; waiting for idle here would give the same moment as the last
  // picture.
  play.engine.RunSeconds(0.35f);
  shot("board_during_turn");
  play.RunUntilIdle();
  shot("board_after_clear");
}

}  // namespace
}  // namespace board_test
