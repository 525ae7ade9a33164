/*
 * Works directly on the shared grid WX_GamePlayDatas::JubbetTile, where a record and the view it
 * points to both store the piece's position and must agree. A single move empties its source cell,
 * while a rotation overwrites a closed loop of cells and empties none. The turn routine scans the
 * grid for rotators and calls Rotate, which gets its cells from Ring, which in turn asks
 * GetNextPos. Data changes at once; the tweens only let the picture catch up.
 */
#include "board/WX_RotatorManager.h"

#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

// Overwrites whatever the destination held, so the caller must be done with that piece. A position
// outside the grid makes the call do nothing.
void WX_RotatorManager::ChangeJubbetData(int srcPosX, int srcPosY, int dstPosX, int dstPosY) {
  if (!D::IsValidJubbetTilePos(srcPosX, srcPosY) || !D::IsValidJubbetTilePos(dstPosX, dstPosY)) return;
  WX_Data_Jubbet& s = D::JubbetTile[srcPosX][srcPosY];
  WX_Data_Jubbet& d = D::JubbetTile[dstPosX][dstPosY];
  // With source and destination the same, the clearing below would wipe the piece just written.
  if (&s == &d) return;
  d.PosX = dstPosX;
  d.PosY = dstPosY;
  d.JubbetClass = s.JubbetClass;
  d.JubbetColor = s.JubbetColor;
  d.SetJubbetType(s.JubbetType());
  // This is the source's view, since the pointer was copied over just above.
  if (WX_Jubbet* v = d.JubbetClass) {
    v->PosX = dstPosX;
    v->PosY = dstPosY;
    v->JubbetColor = s.JubbetColor;
    v->SetJubbetType(s.JubbetType());
  }
  d.JubbetMagicType = s.JubbetMagicType;
  d.JubbetGameObject = s.JubbetGameObject;
  d.AllowMove = s.AllowMove;
  d.AllowTouch = s.AllowTouch;
  d.JubbetLevel = s.JubbetLevel;
  d.GhostIsStun = s.GhostIsStun;

  // The source becomes an empty record without a view, so the piece is owned by one cell only.
  s.PosX = s.PosY = -1;
  s.JubbetClass = nullptr;
  s.JubbetGameObject = nullptr;
  s.JubbetColor = WX_DefType::JUBBET_COLOR::NONE;
  s.SetJubbetType(WX_DefType::JUBBET_TYPE::EMPTY_2);
  s.JubbetMagicType = WX_DefType::JUBBET_MAGIC::NORMAL;
  s.AllowTouch = s.AllowMove = false;
  s.GhostIsStun = 0;
  // The piece took its warp exit with it; left set, the flag outlives the
  // exit when nothing falls into it again (its entrance cut off).
  s.isWarpHole = false;
}

WX_RotatorManager::Data_RotationPos WX_RotatorManager::GetNextPos(int index, int posX, int posY) {
  // Offsets are {x, y} with y growing upwards: index 3 around (4, 4) gives (5, 4), the right
  // neighbour.
  static constexpr int kRing[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
  if (index < 0 || index > 7) return {0, 0};
  return {posX + kRing[index][0], posY + kRing[index][1]};
}

// Skipped places close up, so pieces on either side of a hole become neighbours in the loop.
std::vector<WX_RotatorManager::Data_RotationPos> WX_RotatorManager::Ring(int posX, int posY) {
  std::vector<Data_RotationPos> ring;
  for (int k = 0; k < 8; ++k) {
    const Data_RotationPos p = GetNextPos(k, posX, posY);
    if (!D::IsValidJubbetTilePos(p.PosX, p.PosY) || D::JubbetTile[p.PosX][p.PosY].JubbetType() == JT::EMPTY_1) continue;
    ring.push_back(p);
  }
  return ring;
}

bool WX_RotatorManager::StandsOnEdge(int posX, int posY) {
  return posX < 1 || posY < 1 || posX > D::kColumns - 2 || posY > D::kRows - 2;
}

void WX_RotatorManager::Rotate(int posX, int posY) {
  const std::vector<Data_RotationPos> ring = Ring(posX, posY);
  const std::size_t n = ring.size();
  if (n < 2) return;
  std::vector<WX_Data_Jubbet> contents;
  contents.reserve(n);
  // Copied before any write, because each step overwrites a cell whose content the next step still
  // needs.
  for (const Data_RotationPos& p : ring) contents.push_back(D::JubbetTile[p.PosX][p.PosY]);
  for (std::size_t k = 0; k < n; ++k) {
    // The modulo closes the loop: with eight places, the content of place 7 goes to place 0.
    const Data_RotationPos& to = ring[(k + 1) % n];
    if (engine::GameObject* go = contents[k].JubbetGameObject) {
      // An earlier tween still running on the object would pull it towards its old target.
      engine::Tween::StopAll(go);
      engine::Tween::MoveLocalTo(go, WX_Utils::GetPos(to.PosX, to.PosY), kSlide, engine::Ease::QuadOut);
    }
    WX_Data_Jubbet& cell = D::JubbetTile[to.PosX][to.PosY];
    cell = contents[k];
    // An empty record says -1; every record on the ring says where it is.
    cell.PosX = to.PosX;
    cell.PosY = to.PosY;
    if (WX_Jubbet* v = cell.JubbetClass) {
      v->PosX = to.PosX;
      v->PosY = to.PosY;
    }
  }
}

engine::Routine WX_RotatorManager::MoveEffect_Rotator() {
  bool any = false;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
      if (cell.JubbetType() != JT::ROTATOR) continue;
      any = true;
      if (engine::GameObject* go = cell.JubbetGameObject) {
        engine::Vec3 p = go->localPosition();
        go->SetLocalPosition({p.x, p.y, -5});
      }
      if (cell.JubbetClass) cell.JubbetClass->PlayAnim_Rotator_Scale();
      Rotate(x, y);
    }
  // The 0.5 second wait outlasts the 0.2 second slides; a board without rotators costs no time.
  if (any) co_await engine::WaitSeconds{kPhaseWait};
}
