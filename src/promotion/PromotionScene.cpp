#include "promotion/PromotionScene.h"

#include "economy/popups/PopupKit.h"
#include "platform/base/Settings.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/services/VideoPlayer.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "promotion/BannerPromotion.h"
#include "promotion/MoreGameUI.h"
#include "services/crosspromo/CrossPromo.h"

using namespace PopupKit;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace PromotionScene {

namespace {
namespace MG = BR::MoreGame;

// The promotions keep to what no stage node reaches: the narrow column at
// the left edge (the nodes stand within 257 of the middle) and the corner
// above the bottom bar right of the first stages.
void BuildVideoPanel(GameObject* root) {
  auto* panel = Obj(root, VideoPanel, {215, -330, -8});
  auto* player = panel->AddComponent<engine::VideoPlayer>();
  auto* canvas = Obj(panel, "Canvas");
  Spr(canvas, "Frame", "promotion/Video_Frame", {176, 108}, {0, 0, 0.2f});
  // Our own player's card under the film's frame: a film with no picture
  // of its own shows it.
  Spr(canvas, "Card", "promotion/Video_Card", {160, 92}, {0, 0, 0.1f});
  auto* image = Spr(canvas, "RawImage", "promotion/Video_Card", {160, 92}, {0, 0, 0});
  canvas->AddComponent<engine::BoxCollider>(Vec2{176, 108});
  canvas->AddComponent<engine::Clickable>();
  Lbl(canvas, "Label_Ad", "NEW GAME", 16, {0, -44, -0.1f}, kWhite);
  Brindleplay::CrossPromo::CrossPromo::Parts parts{canvas, player, image->GetComponent<engine::Sprite>(), canvas};
  panel->AddComponent<Brindleplay::CrossPromo::CrossPromo>(parts);
}

// Placed by the list's grid, two a row.
MG::UIScript::MoreGameItem* Tile(GameObject* content, int index) {
  auto* tile = Obj(content, "Tile_" + std::to_string(index), {0, 0, 0});
  Spr(tile, "Frame", "promotion/Tile_Frame", {220, 150}, {0, 0, 0.1f});
  auto* picture = Spr(tile, "Picture", "promotion/Tile_Blank", {200, 130}, {0, 0, 0});
  tile->AddComponent<engine::BoxCollider>(Vec2{220, 150});
  tile->AddComponent<engine::Clickable>();
  auto* item = tile->AddComponent<MG::UIScript::MoreGameItem>();
  item->_img = picture->GetComponent<engine::Sprite>();
  item->_button = tile;
  return item;
}

void BuildMoreGames(GameObject* root, PopupMapLock&) {
  auto* init = Obj(root, "MoreGameInit");
  auto* starter = init->AddComponent<MG::MoreGameInit>();
  // Always on, so it hears the popup's first show.
  init->AddComponent<BtnMoreGamePopupAni>();
  starter->rootUrl = engine::Settings::GetString("services.more_games.root_url");
  starter->appId = int(engine::Settings::GetInt("services.more_games.app_id"));

  auto* popup = Obj(root, MoreGamesPopup, {0, 0, -59});
  popup->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Spr(popup, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})
      ->GetComponent<engine::Sprite>()
      ->SetColor({0, 0, 0, 120});
  // "Content" is the panel that slides in and out; the tiles go in "List",
  // which clips them to the panel and scrolls when they are more than it
  // shows (below the close and store buttons).
  auto* panel = Obj(popup, "Content");
  Panel(panel, {560, 720}, "MORE GAMES", 330);
  auto* listObj = Obj(panel, "List", {0, -40, -0.2f});
  auto* list = listObj->AddComponent<engine::ScrollArea>(Vec2{480, 520});
  listObj->AddComponent<engine::BoxCollider>(Vec2{480, 520});
  auto* content = list->content();
  content->AddComponent<engine::GridLayout>(2, Vec2{220, 150}, Vec2{16, 20});
  auto* close = Btn(panel, "BT_Close", "ui/Button_Close", {72, 72}, {240, 330, -0.3f}, "", 0, [] {});
  auto* developer = Btn(panel, DeveloperButton, "promotion/Button_MoreGames", {64, 64}, {240, 252, -0.3f}, "", 0, [] {});
  developer->AddComponent<BtnMoreGame>();
  auto* dots = Obj(panel, "Loading", {0, -320, -0.2f});
  auto* ani = dots->AddComponent<MG::UIScript::LoadingSpriteAni>();
  for (int i = 0; i < 3; ++i) ani->goAni.push_back(Spr(dots, "Dot_" + std::to_string(i), "promotion/Loading_Dot", {16, 16}, {float(i - 1) * 26, 0, 0}));
  auto* p = popup->AddComponent<MG::UIScript::PopupMoreGame>();
  p->_content = content;
  p->_template = &Tile;
  p->_buttonClose = close;
  popup->SetActive(false);

  // Hidden until a list with entries has come.
  auto* button = Btn(root, MoreGamesButton, "promotion/Button_MoreGames", {56, 56}, {-290, 70, -9}, "", 0, [] {});
  Lbl(button, "Label", "GAMES", 14, {0, -34, -0.1f}, kWhite);
  auto* opener = button->AddComponent<MG::UIScript::ButtonMoreGameActive>();
  opener->_goTarget = popup;
}
}  // namespace

NewCrosspromotionManager* BuildMap(GameObject* root, PopupMapLock& lock) {
  BuildVideoPanel(root);
  BuildMoreGames(root, lock);
  return BannerPromotion::BuildMap(root, lock);
}

}  // namespace PromotionScene
