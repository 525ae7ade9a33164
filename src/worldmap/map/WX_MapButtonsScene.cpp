#include "worldmap/map/WX_MapButtonsScene.h"

#include <string>

#include "app/ui/WX_SoundManager.h"
#include "economy/popups/PopupBase.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "social/FacebookManager.h"
#include "stage/boosters/WX_LobbyBoostsView.h"
#include "worldmap/map/WX_MapButtons.h"
#include "worldmap/map/WX_MapHud.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace PopupKit;

namespace {

// A round button that shrinks a little while pressed, as the map's others do.
GameObject* RoundButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                        std::function<void()> fn) {
  auto* go = Btn(parent, name, sprite, size, pos, "", 0, std::move(fn));
  auto* c = go->GetComponent<engine::Clickable>();
  c->SetPressedSprite("");
  c->SetPressedScale(0.94f);
  return go;
}

// The handler of the button `name` under `parent`: its component T, found
// when it is tapped (the button is made with the call that takes this).
template <class T>
std::function<void()> Handler(GameObject* parent, std::string name, void (T::*handler)()) {
  return [parent = engine::ObjectRef(parent), name = std::move(name), handler] {
    WX_SoundManager::PlaySound_ButtonClick();
    auto* button = parent ? parent->FindChild(name) : nullptr;
    if (auto* c = button ? button->GetComponent<T>() : nullptr) (c->*handler)();
  };
}

// The "+" at the right of the social row (a social-play button) and the
// special shop it opens over the map.
PopUp_BoostShop* SpecialShop(GameObject* root, GameObject* row) {
  auto* layer = Obj(root, "SpecialShop", {0, 0, WX_MapButtonsScene::SpecialShopZ});
  PopUp_BoostShop* shop = WX_LobbyBoostsView::BuildShop(layer, 0);
  auto* button = RoundButton(row, "BT_SpecialShop", "worldmap/btn_blue", {64, 64}, {240, 0, 0},
                             Handler(row, "BT_SpecialShop", &WorldMap_BT_SpecialShop::ClickButton));
  Spr(button, "Icon", "icons/Icon_Plus", {36, 36}, {0, 0, -0.1f});
  button->AddComponent<WorldMap_BT_SpecialShop>()->mPopUp_BoostShop = shop;
  button->AddComponent<BT_SpecialShop>();
  return shop;
}

// A message box: a dimmed screen that takes the taps, a panel with its title
// and text, and its one button, which closes the box; Popup_Common_X
// switches the four.
template <class Close>
GameObject* ResultBox(GameObject* root, const std::string& name, engine::ObjectRef Close::*popup,
                      const std::string& title, const std::string& info, const std::string& label) {
  auto* box = Obj(root, name, {0, 0, WX_MapButtonsScene::LoginResultZ});
  auto* common = box->AddComponent<Popup_Common_X>();
  auto* background = Obj(box, "Background");
  background->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Spr(background, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})
      ->GetComponent<engine::Sprite>()
      ->SetColor(Color{0, 0, 0, 120});
  Spr(background, "Panel", "slides/Panel_Slide", {520, 380}, {0, 0, 0.5f}, 56);
  common->Background = background;
  auto* ribbon = Spr(box, "Label_Title", "slides/Ribbon_Title", {460, 104}, {0, 160, 0.2f});
  Lbl(ribbon, "Title", title, 34, {0, 8, -0.1f}, kWhite, Color{150, 30, 40, 255});
  common->Label_Title = ribbon;
  engine::TextMesh* text = Lbl(box, "Label_Info", info, 26, {0, 30, 0}, kInk, std::nullopt);
  text->SetWrapWidth(440);
  common->Label_Info = text->gameObject();
  auto* ok = Btn(box, "BT_OK", "ui/Button_Long", {240, 88}, {0, -100, -0.3f}, label, 32,
                 Handler(box, "BT_OK", &Close::ButtonClick));
  Close* close = ok->template AddComponent<Close>();
  close->*popup = box;
  common->BT_OK = ok;
  box->SetActive(false);
  return box;
}

}  // namespace

WX_MapButtonSet WX_MapButtonsScene::Build(GameObject* root, GameObject* socialRow) {
  WX_MapButtonSet set;
  set.specialShop = SpecialShop(root, socialRow);

  // Only while the game data has Christmas time left.
  auto* icon = Spr(root, "ChrismasIcon", "worldmap/btn_xmas", {80, 80}, {-250, 78, -10});
  icon->AddComponent<ChrismasIcon>();
  set.christmasIcon = icon;

  auto* fail = ResultBox(root, "FacebookLogin_Fail_PopUp", &BT_Close::FacebookLogin_Fail_PopUp, "LOGIN FAILED",
                         FacebookManager::NoLoginHereText, "CLOSE");
  auto* done = ResultBox(root, "FacebookLogin_Success_PopUp", &BT_Continue::FacebookLogin_Success_PopUp, "LOGGED IN",
                         "Your friends are on the map.\nPlay on with them!", "CONTINUE");
  auto* results = Obj(root, "LoginResults")->AddComponent<WX_LoginResults>();
  results->FacebookLogin_Fail_PopUp = fail;
  results->FacebookLogin_Success_PopUp = done;
  set.loginResults = results;

  // The back key's: it finds the popup by this name and reverses it.
  Frame f{};
  auto* quit = MakePopup<Popup_QuitGame>(root, "Popup_QuitGame", QuitZ, WX_ChapterTouchLock::Instance(), f);
  Panel(f.main, {520, 380}, "QUIT", 160);
  Lbl(f.main, "Label_Info", "Leave the game?", 30, {0, 40, 0}, kInk, std::nullopt);
  Btn(f.main, "BT_OK", "slides/Button_GiveUp", {200, 84}, {-110, -90, -0.3f}, "QUIT", 30,
      [quit] { quit->ClickOKButton(); });
  Btn(f.main, "BT_Cancel", "ui/Button_Long", {200, 84}, {110, -90, -0.3f}, "STAY", 30,
      [quit] { quit->ClickCancleButton(); });
  set.quit = quit;
  return set;
}
