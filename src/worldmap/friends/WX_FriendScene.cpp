#include "worldmap/friends/WX_FriendScene.h"

#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/RecyclingList.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/Sprite.h"
#include "worldmap/friends/WX_Bottom_Friend.h"
#include "worldmap/friends/WX_MapSocialButtons.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"
#include "worldmap/friends/WorldMap_Ranking_Board.h"
#include "stage/slides/TopFriendRankBoards.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using PopupKit::Lbl;
using PopupKit::Obj;
using PopupKit::Spr;

namespace {
// A horizontal list of rows: the scroll area and the layout on its content.
engine::ScrollArea* RowList(GameObject* parent, float length, engine::ComponentRef<engine::ListLayout>& layout) {
  auto* go = Obj(parent, "Panel_Scroll", {0, 0, -0.1f});
  auto* area = go->AddComponent<engine::ScrollArea>(Vec2{length, WorldMap_Friend_slot::Height + 8}, engine::Axis::Horizontal);
  area->SetMovement(engine::ScrollArea::Movement::Elastic);
  layout = area->content()->AddComponent<engine::ListLayout>(engine::Axis::Horizontal, 0);
  return area;
}

GameObject* Loader(GameObject* parent, Vec3 pos) {
  auto* go = Spr(parent, "SmallLoader", "friends/Loader", {44, 44}, pos);
  go->SetActive(false);
  return go;
}

// A pressable object: its collider and clickable.
engine::Clickable* Pressable(GameObject* go, Vec2 size) {
  go->AddComponent<engine::BoxCollider>(size);
  auto* c = go->AddComponent<engine::Clickable>();
  c->SetPressedScale(0.94f);
  return c;
}

// The guest's way in: a wide button with two friends on it.
Slot_ConnectFacebook* ConnectSlot(GameObject* parent, const std::string& name, Vec3 pos, float width,
                                  const std::string& text) {
  auto* go = Spr(parent, name, "ui/Button_Long_Blue", {width, 84}, pos, 40);
  auto* slot = go->AddComponent<Slot_ConnectFacebook>();
  Pressable(go, {width, 84})->AddListener([slot] { slot->Click_FacebookLogin(); });
  Spr(go, "Icon_Friends", "friends/Icon_Friends", {56, 46}, {-width / 2 + 50, 4, -0.1f});
  Lbl(go, "Label", text, 24, {28, 6, -0.1f}, PopupKit::kWhite, engine::Color{20, 70, 130, 255});
  slot->Slot = go;
  return slot;
}
// A board's list of ranked friends across length: rows only for the friends
// in view, however many there are.
engine::RecyclingList* RankedRows(GameObject* parent, FriendRankRows* board, float length) {
  auto* listObj = Obj(parent, "Panel_Scroll", {0, 0, -0.1f});
  auto* list = listObj->AddComponent<engine::RecyclingList>(Vec2{length, WorldMap_Friend_slot::Height + 8},
                                                            engine::Axis::Horizontal);
  list->SetMovement(engine::ScrollArea::Movement::Elastic);
  list->SetLookAhead(FriendRankRows::ItemLength);
  list->SetSource(board);
  board->Prefab_Friend_slot = &WorldMap_Friend_slot::Make;
  return list;
}

// The older board: a strip of the ranked friends across the map, slid out
// past the left edge but for its arrow until the arrow brings it in.
void BuildOlderBoard(GameObject* boardRoot) {
  // Five whole rows in view.
  constexpr float kList = 5 * FriendRankRows::ItemLength, kPanel = kList + 30,
                  kHeight = WorldMap_Friend_slot::Height + 18;
  auto* go = Obj(boardRoot, WorldMap_Ranking_Board::ObjectName, {0, 0, -1});
  auto* board = go->AddComponent<WorldMap_Ranking_Board>();
  // Open, the panel meets the left edge; closed, only the arrow's tab shows.
  board->OpenPos = {-320 + kPanel / 2, 350, -1};
  board->ClosedPos = {-296 - kPanel / 2 - 24, 350, -1};
  board->isOpen = false;
  go->SetLocalPosition(board->ClosedPos);
  auto* panel = Spr(go, "Freind_list", "slides/Panel_Rows", {kPanel, kHeight}, {0, 0, 0.5f});
  panel->GetComponent<engine::Sprite>()->SetBorders({24, 24, 24, 24});
  // Taps on the strip are the strip's, not the map's below it.
  panel->AddComponent<engine::BoxCollider>(Vec2{kPanel, kHeight}, Vec3{0, 0, 0.5f});
  board->Freind_list = panel;
  board->Panel_Scroll = RankedRows(go, board, kList);
  auto* tab = Spr(go, "Tab", "slides/Panel_Rows", {64, 140}, {kPanel / 2 + 24, 0, 0.6f});
  tab->GetComponent<engine::Sprite>()->SetBorders({24, 24, 24, 24});
  auto* arrow = Spr(tab, "btn_scroll", "friends/Arrow_Up", {28, 21}, {8, 0, -0.1f});
  arrow->SetLocalRotationZ(90);
  Pressable(tab, {64, 140})->AddListener([board] { board->ScrollOpenClose(); });
  board->btn_scroll = arrow;
  board->HandleTweenCompleted();
}
}  // namespace

void WX_FriendScene::BuildMapBoard(GameObject* root, WX_WorldMap* map, GameObject* homeButton) {
  auto* boardRoot = Obj(root, "RankBoard", {0, -500, -12});
  auto* rankBoard = boardRoot->AddComponent<RankBoard>();
  auto* slide = Obj(boardRoot, "MovingSlide");
  rankBoard->MovingSlide = slide;
  auto* panel = Spr(slide, "Board_Panel", "friends/Board_Panel", {660, 176}, {0, 0, 0.5f});
  panel->GetComponent<engine::Sprite>()->SetBorders({36, 36, 36, 36});
  // Taps on the board are the board's, not the map's below it.
  panel->AddComponent<engine::BoxCollider>(Vec2{660, 176}, Vec3{0, 0, 0.5f});
  auto* tab = Spr(slide, "Board_Tab", "friends/Board_Tab", {96, 44}, {-250, 104, 0.4f});
  Pressable(tab, {96, 44})->AddListener([rankBoard] { rankBoard->ClickUpAndDown(); });
  rankBoard->Img_Up = Spr(tab, "Img_Up", "friends/Arrow_Up", {28, 21}, {0, 2, -0.1f});
  rankBoard->Img_Down = Spr(tab, "Img_Down", "friends/Arrow_Down", {28, 21}, {0, 2, -0.1f});
  if (homeButton) {
    // The home button keeps its side of the bar and rides above the board.
    rankBoard->BT_Home = homeButton;
    const Vec3 home = homeButton->localPosition();
    rankBoard->BT_HomePlace = {{home.x, home.y + 180, home.z}, {home.x, home.y + 40, home.z}};
  }

  auto* boardObj = Obj(slide, WX_WorldMap_Ranking_Board::ObjectName, {0, 4, 0});
  auto* board = boardObj->AddComponent<WX_WorldMap_Ranking_Board>();
  board->Panel_Scroll = RankedRows(boardObj, board, 390);
  auto* add = Obj(boardObj, "Slot_addFriend", {230, 0, -0.1f});
  add->AddComponent<Slot_addFriend>();
  auto* addButton = Spr(add, "BT_AddFriend", "friends/Icon_AddFriend", {64, 64}, {0, 12, 0});
  auto* bt = addButton->AddComponent<BT_AddFriend>();
  Pressable(addButton, {72, 72})->AddListener([bt] { bt->ClickButton(); });
  Lbl(add, "Label", "ADD", 18, {0, -36, 0});
  board->Slot_addFriend = add;
  auto* invite = Spr(add, "WorldMap_Invite_btn", "friends/Icon_Invite", {56, 56}, {-86, 12, 0});
  auto* inviteButton = invite->AddComponent<WorldMap_Invite_btn>();
  Pressable(invite, {64, 64})->AddListener([inviteButton] { inviteButton->ClickButton(); });
  Lbl(add, "Label_Invite", "INVITE", 18, {-86, -36, 0});
  board->RightMask = Obj(boardObj, "RightMask");
  board->SmallLoader = Loader(boardObj, {-120, 0, -0.2f});
  map->mWX_WorldMap_Ranking_Board = board;

  BuildOlderBoard(boardRoot);
  // The map's top board lists nobody and shows nothing of its own.
  Obj(root, WX_WorldMap_Panel_TopFriendRankBoard::ObjectName, {0, 330, -12})
      ->AddComponent<WX_WorldMap_Panel_TopFriendRankBoard>();

  auto* connect = ConnectSlot(root, "Slot_ConnectFacebook_A", {-80, -428, -12}, 400, "PLAY WITH FRIENDS");
  connect->RankBoard = boardRoot;
  map->Slot_ConnectFacebookScript = connect;
}

void WX_FriendScene::BuildStageRanking(GameObject* main, float y, WX_Popup_RankAndStage* popup, WX_WorldMap* map) {
  auto* strip = Obj(main, "Bottom_Friend", {0, y, -0.2f});
  Spr(strip, "Ranking_Box", "slides/Panel_Rows", {528, 152}, {0, 0, 0.5f}, 30);
  // The list slid out of the box is out of sight.
  strip->AddComponent<engine::ClipRect>(Vec2{528, 152});
  auto* listObj = Obj(strip, "WX_Bottom_Friend");
  auto* list = listObj->AddComponent<WX_Bottom_Friend>();
  list->Panel_Scroll = RowList(listObj, 500, list->Content);
  list->Prefab_Friend_slot = &WorldMap_Friend_slot::Make;
  list->SmallLoader = Loader(listObj, {0, 0, -0.3f});
  list->RightMask = Obj(listObj, "RightMask");
  list->LeftMask = Spr(listObj, "LeftMask", "title/Loading_Cover", {4, 120}, {-140, 0, -0.2f});
  list->LeftMask->GetComponent<engine::Sprite>()->SetColor({217, 182, 121, 255});
  list->LeftMask->SetActive(false);
  list->ListLeft = -250;
  list->ListRight = 250;
  list->PinnedPos = {-204, 0, -1};
  list->mObj = strip;
  // Its arrow rides at the list's right end: pointing left it slides the
  // list away, pointing right it brings it back.
  auto* arrow = Spr(listObj, "btn_scroll", "friends/Arrow_Up", {28, 21}, {250, 0, -0.4f});
  arrow->SetLocalRotationZ(90);
  Pressable(arrow, {40, 60})->AddListener([list] { list->ScrollOpenClose(); });
  list->btn_scroll = arrow;
  list->MyItem = popup->MyItem = Obj(listObj, "MyItem");
  popup->mWX_Bottom_Friend = list;
  map->mWX_Bottom_Friend = list;

  auto* connect = ConnectSlot(strip, "Slot_ConnectFacebook_B", {0, 0, -0.3f}, 440, "SEE FRIENDS' SCORES");
  connect->RankBoard = listObj;
  map->Slot_ConnectFacebookScript2 = connect;
}

void WX_FriendScene::AddMyPicture(GameObject* marker) {
  // Over the key boxes and the nodes of the strip, as the marker is.
  auto* go = Obj(marker, "SmallMyPicture", {0, 56, -1.5f});
  go->AddComponent<SmallMyPicture>()->FrameGO = [](GameObject* parent) {
    return Spr(parent, "Frame", "friends/Face_Ring", {54, 54});
  };
}
