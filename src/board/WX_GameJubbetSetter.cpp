/*
 * Turns the cell data of the board into pooled piece objects with their look, colour, touch and
 * move flags. A rebuild spawns a piece into the cell, dresses it from the cell's type and colour,
 * then sets the flags and the position. Dressing may rewrite the cell, because load-only types
 * become played ones and a random colour becomes a drawn one, so the flags are worked out after
 * it. Cells, colour pool and time count are shared static data of WX_GamePlayDatas. The reset
 * methods empty the layers between boards.
 */
#include "board/WX_GameJubbetSetter.h"

#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using Rule = WX_GameJubbetSetter::Rule;

// Three-valued on purpose: types not listed, such as EMPTY_2, SNOW_MAN or the load-only ones, give
// Keep, and the cell's flag stays as it was. A new type must be added to one of the lists to get a
// definite flag.
WX_GameJubbetSetter::Rule WX_GameJubbetSetter::MoveRule(JT type) {
  switch (type) {
    case JT::NORMAL:
    case JT::TARGET:
    case JT::BRING:
    case JT::ICE:
    case JT::CHAMELEON:
    case JT::RAINBOW:
    case JT::CHEESE:
    case JT::TIME_NORMAL:
    case JT::BUTTERFLY_DESTROY:
      return Rule::True;
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3:
    case JT::SNOW_BOMB:
    case JT::TIME_BOMB:
    case JT::ROTATOR:
    case JT::BACTERIA:
    case JT::BACTERIADISH:
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3:
    case JT::CANDYDISH:
    case JT::INK:
    case JT::SNOW:
    case JT::NINJA:
    case JT::SPIDER_WEB:
    case JT::GHOST:
    case JT::SNOWICE:
    case JT::BUTTERFLY:
    case JT::CANNON_3:
    case JT::CANNON_2:
    case JT::SPIDER:
      return Rule::False;
    default:
      return Rule::Keep;
  }
}

WX_GameJubbetSetter::Rule WX_GameJubbetSetter::TouchRule(JT type) {
  switch (type) {
    // Candies, ice creams and cheese fall but cannot join a line; a webbed
    // piece joins a line but stays put.
    case JT::TARGET:
    case JT::BRING:
    case JT::CHEESE:
      return Rule::False;
    case JT::SPIDER_WEB:
      return Rule::True;
    // Everything else touches as it moves: ICE gives True for both, MOLD_1 gives False for both.
    default:
      return MoveRule(type);
  }
}

namespace {
// Keep matches neither test, so the flag passes through unchanged.
void Apply(Rule rule, bool& flag) {
  if (rule == Rule::True) flag = true;
  if (rule == Rule::False) flag = false;
}
}  // namespace

void WX_GameJubbetSetter::SetJubbetAllowMove(int x, int y) {
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  Apply(MoveRule(cell.JubbetType()), cell.AllowMove);
}

void WX_GameJubbetSetter::SetJubbetAllowTouch(int x, int y) {
  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  Apply(TouchRule(cell.JubbetType()), cell.AllowTouch);
}

// Takes the cell by reference instead of by position, so it also works on a cell that does not sit
// in JubbetTile. Both rules read only the type, so their order does not matter.
void WX_GameJubbetSetter::ApplyRules(WX_Data_Jubbet& cell) {
  Apply(TouchRule(cell.JubbetType()), cell.AllowTouch);
  Apply(MoveRule(cell.JubbetType()), cell.AllowMove);
}

// Picks one entry of the pool by index, so a colour entered twice has two chances of being drawn.
JC WX_GameJubbetSetter::DrawPoolColor() {
  auto& pool = WX_GamePlayDatas::RandomColorTable;
  if (pool.empty()) {
    // The stage loader never leaves the pool empty; a board built without it
    // still gets drawable pieces.
    engine::Log::WarnOnce("board.emptyPoolDraw", "colour pool is empty; drawing from the six normal colours");
    // The upper bound is left out of the range, so this gives 1 to 6, RED to BLUE, and never BLACK
    // (7). The pool index below relies on the same bound to stay under size().
    return static_cast<JC>(engine::Random::Range(1, 7));
  }
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// ---- Piece objects and looks ------------------------------------------------

#include <string>
#include <vector>

#include "app/WX_Utils.h"
#include "board/WX_Jubbet.h"
#include "board/WX_BoardObstacles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/TextMesh.h"

namespace {

using D = WX_GamePlayDatas;
using JM = WX_DefType::JUBBET_MAGIC;

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Does nothing for a null sprite, so the dressing code can call it for a part without checking
// first.
void Look(engine::Sprite* s, std::string_view name, engine::Anchor anchor, engine::Vec3 pos, engine::Vec2 size) {
  if (!s) return;
  s->SetAnchor(anchor);
  s->gameObject()->SetLocalPosition(pos);
  s->SetSprite(name);
  s->SetSize(size);
}

constexpr engine::Anchor kLower = engine::Anchor::LowerCenter;
constexpr engine::Anchor kMiddle = engine::Anchor::MiddleCenter;

// Keeps the tint and only puts alpha back to 255. The colour is a by-value copy, so the caller's
// variable is not changed.
void SetOpaque(engine::Sprite* s, engine::Color c) {
  if (!s) return;
  c.a = 255;
  s->SetColor(c);
}

}  // namespace

// Gives a piece its line colour look. RANDOM is settled here once and written to both cell and
// view, so a later call finds a fixed colour and does not draw again. Other values outside 1 to 7,
// such as NONE, leave the sprites alone, but isStopAnim is still obeyed.
void WX_GameJubbetSetter::SetColorType(int x, int y, bool isStopAnim) {
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  WX_Jubbet* v = cell.JubbetClass;
  if (!v) return;
  auto dress = [v](JC colour) {
    static constexpr const char* kNames[] = {"Red", "Yellow", "Orange", "Green", "Purple", "Blue", "Black"};
    // Valid only for colours 1 to 7, as the value less one is the index: ORANGE is 3, reads entry
    // 2 and gives "Jubbet_Orange", with the eye sprite "Jubbet_Orange_Eye_Open".
    std::string name = std::string("Jubbet_") + kNames[static_cast<int>(colour) - 1];
    Look(v->Img_Jubbet, name, kLower, {0, -39, -1}, {80, 84});
    v->SetEnableEye(false);
    Look(v->Img_Eye, name + "_Eye_Open", kLower, {1, -13, -3},
         colour == JC::BLACK ? engine::Vec2{70, 35} : engine::Vec2{52, 35});
  };
  JC colour = cell.JubbetColor;
  int c = static_cast<int>(colour);
  if (c >= 1 && c <= 7) {
    dress(colour);
    if (colour == JC::BLACK) v->SetMagicJubbet_Spec(x, y, cell.JubbetMagicType);
  } else if (colour == JC::RANDOM) {
    JC drawn = DrawPoolColor();
    int d = static_cast<int>(drawn);
    // Only the line colours have a look; black is one of them.
    if (d >= 1 && d <= 7) {
      dress(drawn);
      cell.JubbetColor = drawn;
      v->JubbetColor = drawn;
    }
  }
  if (isStopAnim) v->StopAnim();
}

// Dresses the piece already attached to the cell, and returns at once if there is none. Chocolate
// cells and half cheeses rewrite their type and call this method again; the types they change to
// do not recurse, so it goes one level deep at most.
void WX_GameJubbetSetter::SetJubbetTypeAndColor(int x, int y) {
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  WX_Jubbet* v = cell.JubbetClass;
  if (!v) return;
  engine::GameObject* go = v->gameObject();
  v->ResetData();
  // The eye's tint is used for the second bacteria sprite as well; without an eye sprite it falls
  // back to white.
  engine::Color eye = v->Img_Eye ? v->Img_Eye->color() : engine::Color::White();
  SetOpaque(v->Img_Jubbet, v->Img_Jubbet ? v->Img_Jubbet->color() : engine::Color::White());
  SetOpaque(v->Img_Eye, eye);
  SetOpaque(v->Img_Bacteria_2, eye);
  // Shown first for every type, and the cases that draw with another object hide it again.
  Show(v->Img_Jubbet, true);

  // The cell forwards its type to the view only when FollowViewType is set; the direct call keeps
  // both equal in either case.
  auto setType = [&](JT t) {
    cell.SetJubbetType(t);
    v->SetJubbetType(t);
  };
  auto setColour = [&](JC c) {
    cell.JubbetColor = c;
    v->JubbetColor = c;
  };
  auto colourSetUp = [&] { SetColorType(x, y, true); };
  auto plain = [&] {
    colourSetUp();
    Show(go, true);
    v->PlayAnim_JubbetPop();
  };
  // Level 1 to 3 is the count of chocolate layers under the piece.
  auto chocolate = [&](int level) {
    mJoin.Obstacles().SetChocolateTiles(x, y, level);
  };

  switch (cell.JubbetType()) {
    case JT::NORMAL: plain(); break;
    case JT::NORMAL_MAGIC:
      setType(JT::NORMAL);
      plain();
      v->SetMagicJubbet(x, y, JM::NORMAL);
      break;
    case JT::NORMAL_MAGIC_LAND:
    case JT::NORMAL_MAGIC_PORT: {
      // Must be worked out before setType: afterwards the cell reads NORMAL, and the test would
      // give VERTICAL for both kinds.
      JM m = cell.JubbetType() == JT::NORMAL_MAGIC_LAND ? JM::HORIZONTAL : JM::VERTICAL;
      setType(JT::NORMAL);
      // Stored before plain(), because SetColorType hands the cell's magic type to the view when
      // the colour is BLACK.
      cell.JubbetMagicType = m;
      plain();
      v->SetMagicJubbet_Spec(x, y, m);
      break;
    }
    case JT::CANNON_3:
    case JT::CANNON_2: {
      v->SetJubbetType(cell.JubbetType());
      v->JubbetColor = cell.JubbetColor;
      Show(v->Img_Jubbet, false);
      Show(v->Cannon, true);
      // The two kinds tell apart at rest: the quick one has twin barrels.
      if (v->Cannon)
        if (auto* look = v->Cannon->GetComponent<engine::Sprite>())
          look->SetSprite(cell.JubbetType() == JT::CANNON_2 ? "pieces/Cannon_2" : "pieces/Cannon");
      if (v->cannon_idle) Show(v->cannon_idle, true);
      float turn = 0;
      bool known = true;
      // The colour field holds the facing here, not a line colour. Turn 0 belongs to CANON_UP, and
      // any value that is not a facing leaves the rotation untouched.
      switch (cell.JubbetColor) {
        case JC::CANON_UP: turn = 0; break;
        case JC::CANON_RIGHT: turn = -90; break;
        case JC::CANON_LEFT: turn = 90; break;
        case JC::CANON_DOWN: turn = 180; break;
        default: known = false; break;
      }
      if (known && v->Cannon) v->Cannon->SetLocalRotationZ(turn);
      break;
    }
    case JT::TIME_NORMAL:
      colourSetUp();
      Show(go, true);
      Show(v->TimeJubbet, true);
      Show(v->TimeJubbet_bomb_alert, false);
      v->PlayAnim_JubbetPop();
      if (v->TimeJubbet_Count) v->TimeJubbet_Count->SetText(std::to_string(D::TimeJubbet_Current_ScoreCount));
      break;
    case JT::RAINBOW:
      // RAINBOW is 97, outside the line colours 1 to 7, so SetColorType would not redress this
      // piece.
      setColour(JC::RAINBOW);
      Look(v->Img_Jubbet, "Rainbow", kLower, {0, -39, -1}, {80, 84});
      Look(v->Img_Eye, "Rainbow_Eye", kLower, {1, -13, -3}, {52, 35});
      v->StopAnim();
      break;
    case JT::ICE:
      colourSetUp();
      v->ShowIce();
      break;
    case JT::SNOWICE:
      colourSetUp();
      Show(v->SnowIce, true);
      break;
    case JT::BUTTERFLY:
      colourSetUp();
      Show(v->ButterFly, true);
      Show(v->ButterFly_Idle, true);
      Show(v->ButterFly_Move, false);
      break;
    case JT::CHAMELEON:
      colourSetUp();
      v->ShowHat();
      break;
    case JT::TARGET:
      Look(v->Img_Jubbet, "Candy", kLower, {0, -41, -1}, {78, 80});
      v->StopAnim();
      break;
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3: {
      // Relies on the three shield values being consecutive: TARGET_SHIELD_2 is 24, so 24 - 23 + 1
      // = 2 and the sprite is "Candy_Ice_2".
      int n = static_cast<int>(cell.JubbetType()) - static_cast<int>(JT::TARGET_SHIELD_1) + 1;
      Look(v->Img_Jubbet, "Candy_Ice_" + std::to_string(n), kMiddle, {0, -2, -1}, {88, 84});
      v->StopAnim();
      break;
    }
    case JT::SNOW:
      Look(v->Img_Jubbet, "Snow", kMiddle, {0, -2, -1}, {90, 90});
      v->StopAnim();
      break;
    case JT::TIME_BOMB: {
      Show(v->Img_TimeBomb, true);
      int level = cell.JubbetLevel;
      // Levels 1 to 4 share one animation and level 5 has its own. Any other level shows the bomb
      // without choosing a sprite or animation.
      if (level >= 1 && level <= 5) {
        Look(v->Img_TimeBomb, "Cloud_" + std::to_string(level), kMiddle, {1, -2, -1}, {80, 64});
        if (level <= 4) v->PlayAnim_TimeBomb_1();
        else v->PlayAnim_TimeBomb_2();
      }
      Show(v->Img_Jubbet, false);
      break;
    }
    case JT::CHEESE:
      Show(v->Img_Cheese, true);
      if (v->Img_Cheese) v->Img_Cheese->SetAnchor(kMiddle);
      if (cell.JubbetLevel == 1) {
        Look(v->Img_Cheese, "Cheese_1", kMiddle, {1, -1, -1}, {85, 80});
        v->PlayAnim_Cheese_1();
      } else if (cell.JubbetLevel == 2) {
        Look(v->Img_Cheese, "Cheese_2", kMiddle, {-3, -1, -1}, {78, 80});
        v->PlayAnim_Cheese_2();
      }
      Show(v->Img_Jubbet, false);
      break;
    case JT::HALFCHEESE:
      setType(JT::CHEESE);
      setColour(JC::NONE);
      // A half cheese is a cheese at level 2. The second pass sees CHEESE and dresses it as
      // "Cheese_2", so this pass returns with nothing left to do.
      cell.JubbetLevel = 2;
      SetJubbetTypeAndColor(x, y);
      return;
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3: {
      static constexpr const char* kMolds[] = {"Mold", "Mold_2", "Mold_3"};
      // The mold values are consecutive too: MOLD_2 is 14, 14 - 13 = 1, which picks "Mold_2".
      Look(v->Img_Jubbet, kMolds[static_cast<int>(cell.JubbetType()) - static_cast<int>(JT::MOLD_1)], kMiddle,
           {0, 0, -1}, {83, 81});
      v->PlayAnim_Mold();
      break;
    }
    case JT::INK:
      Show(v->Img_Jubbet, false);
      if (v->Img_Ink) {
        Show(v->Img_Ink, true);
        v->Img_Ink->SetAnchor(kMiddle);
        v->Img_Ink->gameObject()->SetLocalPosition({0, -2.5f, -1});
        v->Img_Ink->SetSize({80, 81});
      }
      break;
    case JT::BRING:
      Look(v->Img_Jubbet, "Icecream", kMiddle, {0, 0, -1}, {80, 80});
      v->StopAnim();
      break;
    case JT::CANDYDISH:
      Show(v->Img_Jubbet, false);
      v->StopAnim();
      Show(v->Pumpkin, true);
      break;
    case JT::NINJA:
      Show(v->NinjaGO, true);
      Show(v->Img_Jubbet, false);
      v->Anim_NinjaIdle();
      Show(v->Ninja, true);
      break;
    case JT::SNOW_BOMB:
      setType(JT::SNOW_BOMB);
      setColour(JC::NONE);
      // The look of a snow bomb is left to the obstacles object, which gets the view and its
      // position.
      mJoin.Obstacles().AddSnowBomb(v, x, y);
      break;
    case JT::BACTERIADISH:
      Show(v->Img_Jubbet, false);
      v->StopAnim();
      v->HideIce();
      Show(v->Img_BacteriaFactory, true);
      v->PlayAnim_BacteriaFactory();
      break;
    case JT::BACTERIA:
      v->HideIce();
      Show(v->Img_Bacteria_2, true);
      if (v->Img_Bacteria_2) v->Img_Bacteria_2->gameObject()->SetLocalPosition({0, 1.5f, -1});
      v->SetEnableEye(true);
      Look(v->Img_Eye, "Bacteria_3", kMiddle, {0, 2.1f, -3}, {55, 20});
      Look(v->Img_Jubbet, "Bacteria_1", kMiddle, {0, 1, -1}, {85, 80});
      v->PlayAnim_Bacteria();
      break;
    case JT::ROTATOR:
      v->SetEnableEye(true);
      Look(v->Img_Eye, "Rotator_Eye", kMiddle, {0, -1, -3}, {40, 26});
      Look(v->Img_Jubbet, "Rotator", kMiddle, {0, 0, -1}, {80, 80});
      v->PlayAnim_Rotator();
      break;
    case JT::SPIDER_WEB:
      v->SetWebState(WX_Jubbet::WebState::Normal);
      colourSetUp();
      break;
    case JT::SPIDER:
      v->SetWebState(WX_Jubbet::WebState::Normal);
      v->SetSpiderState(WX_Jubbet::SpiderState::Idle);
      colourSetUp();
      break;
    case JT::TARGET_BG_1_SPIDER:
    case JT::TARGET_BG_2_SPIDER:
    case JT::TARGET_BG_3_SPIDER:
      // Read from the type before setType replaces it: TARGET_BG_2_SPIDER is 45, so 45 - 44 + 1 =
      // 2 layers.
      chocolate(static_cast<int>(cell.JubbetType()) - static_cast<int>(JT::TARGET_BG_1_SPIDER) + 1);
      setType(JT::SPIDER);
      v->SetWebState(WX_Jubbet::WebState::Normal);
      v->SetSpiderState(WX_Jubbet::SpiderState::Idle);
      colourSetUp();
      break;
    case JT::GHOST:
      cell.GhostIsStun = 0;
      Show(v->Img_Jubbet, false);
      Show(v->Ghost, true);
      Show(v->Ghost_Normal, true);
      Show(v->Ghost_Move, false);
      Show(v->Ghost_Stun, false);
      break;
    case JT::TARGET_BG_1:
    case JT::TARGET_BG_2:
    case JT::TARGET_BG_3: {
      // The type gives only the chocolate level; what stands on it is coded in the colour and
      // sorted out below.
      chocolate(static_cast<int>(cell.JubbetType()) - static_cast<int>(JT::TARGET_BG_1) + 1);
      auto again = [&](JT t, bool randomColour) {
        setType(t);
        // The colour still holds the marker, for example BUTTERFLY (107), which is no line colour.
        // Setting RANDOM makes the second pass draw one. A TARGET_BG_2 cell marked 107 thus ends
        // as two layers under a BUTTERFLY of a drawn colour.
        if (randomColour) setColour(JC::RANDOM);
        SetJubbetTypeAndColor(x, y);
      };
      switch (cell.JubbetColor) {
        // Chocolate with no piece on it: the cell becomes an empty playing cell and its piece
        // object is hidden but stays attached.
        case JC::NONE:
          setType(JT::EMPTY_2);
          Show(go, false);
          Show(v->Img_Jubbet, false);
          Show(v->Ninja, false);
          break;
        case JC::BACTERIA: again(JT::BACTERIA, false); break;
        case JC::MOLD_1: again(JT::MOLD_1, false); break;
        case JC::MOLD_2: again(JT::MOLD_2, false); break;
        case JC::MOLD_3: again(JT::MOLD_3, false); break;
        case JC::SNOW: again(JT::SNOW, false); break;
        case JC::CHEESE: again(JT::CHEESE, false); break;
        case JC::BUTTERFLY: again(JT::BUTTERFLY, true); break;
        case JC::SPIDER_WEB_JUBBET: again(JT::SPIDER_WEB, true); break;
        case JC::SNOWICE: again(JT::SNOWICE, true); break;
        case JC::NORMAL_MAGIC: again(JT::NORMAL_MAGIC, true); break;
        case JC::NORMAL_MAGIC_LAND: again(JT::NORMAL_MAGIC_LAND, true); break;
        case JC::NORMAL_MAGIC_PORT: again(JT::NORMAL_MAGIC_PORT, true); break;
        default:
          // Reached by line colours and RANDOM, so the chocolate carries an ordinary piece, and a
          // fixed colour is kept.
          setType(JT::NORMAL);
          colourSetUp();
          break;
      }
      // Also runs after the nested dressing, so it follows any animation call made there.
      v->StopAnim();
      break;
    }
    // Empty cells and types without a case here keep their piece object, only inactive.
    default: Show(go, false); break;
  }
}

// The z value falls as x and y grow, with a column weighing ten rows: x = 3, y = 4 gives 34 /
// -1000 = -0.034, so overlapping neighbours get different depths.
void WX_GameJubbetSetter::SetJubbetPos(engine::GameObject* jubbet, int x, int y) {
  if (!jubbet) return;
  jubbet->SetLocalPosition({static_cast<float>(x * D::JUBBET_SIZE_X), static_cast<float>(y * D::JUBBET_SIZE_Y),
                            static_cast<float>(y + 10 * x) / -1000.0f});
}

// Clears both pointers first, so a failed spawn leaves them null and the callers' checks on the
// view hold. A piece the cell held before is not despawned here; that is up to the caller or
// ResetBlocks.
void WX_GameJubbetSetter::TakePiece(int x, int y) {
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  cell.JubbetClass = nullptr;
  cell.JubbetGameObject = nullptr;
  engine::GameObject* go = engine::Pool::Spawn("Jubbet", JubbetCanvas);
  if (!go) return;
  go->SetActive(true);
  go->SetParent(JubbetCanvas, false);
  // A pooled object may come back with the scale of its last use.
  go->SetLocalScale({1, 1, 1});
  cell.JubbetGameObject = go;
  cell.JubbetClass = go->GetComponent<WX_Jubbet>();
}

// Expects the cell data to be filled in already. Random colours are drawn column by column, in the
// order of this loop.
void WX_GameJubbetSetter::MakeBlockTile() {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) RebuildPiece(x, y);
}

// Builds a fresh piece from the data the cell already has, keeping colour, level and magic.
// Returns null when no piece could be taken, with the flags untouched.
WX_Jubbet* WX_GameJubbetSetter::RebuildPiece(int x, int y) {
  TakePiece(x, y);
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  WX_Jubbet* v = cell.JubbetClass;
  if (!v) return nullptr;
  // The view knows its cell before the dressing, which reads it.
  v->PosX = x;
  v->PosY = y;
  v->SetJubbetType(cell.JubbetType());
  SetJubbetTypeAndColor(x, y);
  // The flags need the played type: NORMAL_MAGIC would give Keep for both, while the NORMAL it is
  // dressed into gives True.
  SetJubbetAllowTouch(x, y);
  SetJubbetAllowMove(x, y);
  SetJubbetPos(cell.JubbetGameObject, x, y);
  // The dressing may have turned a load-only type into its played one.
  v->SetJubbetType(cell.JubbetType());
  v->JubbetColor = cell.JubbetColor;
  return v;
}

// Starts a new piece of the given type instead of showing stored data, so colour, magic and
// chocolate marks are reset first. Fields not assigned here, such as JubbetLevel, keep what the
// cell held.
void WX_GameJubbetSetter::MakeJubbet(int posX, int posY, JT pType) {
  TakePiece(posX, posY);
  WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  cell.PosX = posX;
  cell.PosY = posY;
  // Comes after TakePiece so that the new view is attached and can receive the type through
  // FollowViewType.
  cell.SetJubbetType(pType);
  cell.JubbetColor = JC::RANDOM;
  cell.JubbetMagicType = JM::NORMAL;
  cell.DestroyType = WX_DefType::DESTROY_TYPE::NORMAL;
  cell.TargetChocolate = WX_DefType::TARGET_CHOCOLATE::NORMAL;
  WX_Jubbet* v = cell.JubbetClass;
  if (!v) return;
  v->PosX = posX;
  v->PosY = posY;
  SetJubbetTypeAndColor(posX, posY);
  SetJubbetAllowTouch(posX, posY);
  SetJubbetAllowMove(posX, posY);
  SetJubbetPos(cell.JubbetGameObject, posX, posY);
  v->JubbetColor = cell.JubbetColor;
  v->PlayAnim_JubbetPop();
  v->SetNoMagicJubbet();
}

// Returns pieces and chocolate to the pool; children that the pool does not count as spawned stay
// in the layer. The cells are not touched and keep their old pointers until TakePiece replaces
// them.
void WX_GameJubbetSetter::ResetBlocks() {
  for (engine::GameObject* layer : {JubbetCanvas, ChocolateCanvas}) {
    if (!layer) continue;
    // Despawning moves the child out of the layer, so walk a copy.
    std::vector<engine::GameObject*> children = layer->children();
    for (engine::GameObject* child : children)
      if (engine::Pool::IsSpawned(child)) engine::Pool::Despawn(child);
  }
}

// Unlike pieces, warp marks are destroyed and not pooled. The loop walks a copy of the list, so
// changes to the layer's children cannot disturb it.
void WX_GameJubbetSetter::ResetWarpHole() {
  if (!WarpHoleCanvas) return;
  std::vector<engine::GameObject*> children = WarpHoleCanvas->children();
  for (engine::GameObject* child : children) engine::GameObject::Destroy(child);
}
