/*
 * Builds the shops, the "need more" prompts, the settings popups and the login reward popups as
 * object trees, and ties their buttons to popup methods. Build works from the top down: a popup
 * that others open is made first, and its pointer is then handed to the later ones. One Frame is
 * refilled by each Make, so f.main means the popup made last. Life and coin prices come from the
 * game data tree, jewel prices from the store. The finished parts are returned together in an
 * EconomySet.
 */
#include "economy/EconomyScene.h"

#include "services/AndroidNativeManager.h"

#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/scenes/SceneKit.h"
#include "app/WX_Utils.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/rewards/LoginRewardManager.h"
#include "economy/popups/PopupKit.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "economy/popups/SettingsPopups.h"
#include "app/progress/SyncManager.h"
#include "platform/base/Log.h"
#include "economy/shops/WalletShops.h"
#include "platform/toolkit/Sprite.h"
#include "services/IapManager.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace PopupKit;

namespace {

// One pack row: its slot with an "Icon" child (the fly-in copies it), the
// amount and a buy button with the price.
GameObject* PackRow(GameObject* main, const std::string& name, float y, const std::string& icon, Vec2 iconSize,
                    const std::string& amount, const std::string& price, std::function<void()> buy,
                    const std::string& button = "slides/Button_Buy") {
  // The child names matter to callers: Build looks up "BT_Buy" in the returned slot to reach its
  // price label. Icon and amount lie at -0.1 and the button at -0.2, in front of the slot.
  auto* slot = Spr(main, name, "ui/Popup_Inner", {500, 104}, {0, y, 0.3f}, 30);
  Spr(slot, "Icon", icon, iconSize, {-190, 0, -0.1f});
  Lbl(slot, "Amount", amount, 28, {-50, 0, -0.1f}, kInk, std::nullopt);
  Btn(slot, "BT_Buy", button, {170, 72}, {150, 0, -0.2f}, price, 26, std::move(buy));
  return slot;
}

GameObject* Close(GameObject* main, Vec3 pos, std::function<void()> fn) {
  return Btn(main, "BT_Close", "ui/Button_Close", {72, 72}, pos, "", 0, std::move(fn));
}


template <class Rows>
std::string Price(const Rows* rows, int pack) {
  // A missing table or pack shows a dash, so the shop can still be built without game data. A
  // price that parses to 12 shows as "12".
  if (!rows) return "-";
  const auto* row = FindPackRow(*rows, pack);
  return row ? std::to_string(ParseLenient(row->price)) : "-";
}

template <class P>
P* Make(GameObject* parent, const std::string& name, PopupMapLock& lock, Frame& f, float z = EconomyScene::ShopsZ) {
  // This overwrites the caller's frame. Everything that belongs to the previous popup's f.main
  // must be added before the next Make, or it lands in the wrong popup.
  return MakePopup<P>(parent, name, z, lock, f);
}

GameObject* Toggle(GameObject* parent, const std::string& name, float y, const std::string& label,
                   engine::ObjectRef& on, engine::ObjectRef& off, std::function<void()> click) {
  auto* row = Obj(parent, name, {0, y, 0});
  Lbl(row, "Label", label, 28, {-90, 0, 0}, kInk, std::nullopt);
  // Both buttons share one place, size and click, and the popup gets a reference to each so that
  // it can tell them apart. The click is copied rather than moved because two buttons need it.
  on = Btn(row, name + "_On", "ui/Toggle_On", {96, 48}, {150, 0, 0}, "", 0, click);
  off = Btn(row, name + "_Off", "ui/Toggle_Off", {96, 48}, {150, 0, 0}, "", 0, click);
  return row;
}

// The rows both settings popups share; notes is where the notification
// switches go.
void SettingsRows(SettingsPopup* p, GameObject* main, GameObject* notes) {
  Toggle(main, "Music", 190, "Music", p->btn_SoundOn, p->btn_SoundOff, [p] { p->Click_MusicButton(); });
  Toggle(main, "Effects", 110, "Sound effects", p->btn_EffectOn, p->btn_EffectOff,
         [p] { p->Click_EffectSoundButton(); });
  // These heights are relative to notes, so the two switches move and hide with it. In the map's
  // settings notes lies at -20, which puts them at -20 and -90.
  Toggle(notes, "NotiLife", 0, "Lives are full", p->btn_NotiLifeOn, p->btn_NotiLifeOff,
         [p] { p->Click_Noti_FullLife(); });
  Toggle(notes, "NotiStage", -70, "New stage opens", p->btn_NotiStageOn, p->btn_NotiStageOff,
         [p] { p->Click_Noti_OpenStage(); });
}

}  // namespace

// Each shop gets its own jewel box. The component sits on the box and holds the text, which reads
// "0" until it is given a count.
WX_UI_Ruby* EconomyScene::JewelLabel(GameObject* main, Vec3 pos) {
  auto* box = Spr(main, "Jewel_Box", "slides/Panel_Rows", {150, 56}, pos, 24);
  Spr(box, "Jewel_Icon", "hud/Jewel", {40, 40}, {-46, 0, -0.1f});
  auto* ui = box->AddComponent<WX_UI_Ruby>();
  ui->Label_RubyCount = Lbl(box, "Label_RubyCount", "0", 26, {18, 0, -0.1f});
  return ui;
}

// The coin shop finds "Coin_Icon" by name below this box, so the name must stay the same in both
// places.
WX_UI_Coin* EconomyScene::CoinLabel(GameObject* main, Vec3 pos) {
  auto* box = Spr(main, "Coin_Box", "slides/Panel_Rows", {170, 56}, pos, 24);
  Spr(box, "Coin_Icon", "hud/Coin", {40, 40}, {-56, 0, -0.1f});
  auto* ui = box->AddComponent<WX_UI_Coin>();
  ui->Label_CoinCount = Lbl(box, "Label_CoinCount", "0", 26, {16, 0, -0.1f});
  return ui;
}

// Unlike Build, this needs no map lock, store or price table, and it fills a frame of its own.
WX_Popup_Setting_Loader* EconomyScene::BuildTitleSettings(GameObject* parent) {
  Frame f;
  auto* p = MakePanel<WX_Popup_Setting_Loader>(parent, "Popup_Setting", ShopsZ, f);
  Panel(f.main, {560, 700}, "SETTINGS", 320);
  auto* fb = Spr(f.main, "Facebook", "ui/Button_Long_Blue", {240, 80}, {0, 250, 0});
  p->FacebookText = Lbl(fb, "FacebookText", "CONNECT", 24, {0, 5, -0.1f});
  auto* notiButton = Btn(f.main, "BT_Notification", "ui/Button_Long_Orange", {300, 72}, {0, 20, 0},
                         "NOTIFICATIONS", 24, [p] { p->Click_NotificationButton(); });
  // Folded: a plus on the button; unfolded: the switches below it.
  p->Noti_Normal = Spr(notiButton, "Noti_Normal", "icons/Icon_Plus", {32, 32}, {130, 4, -0.2f});
  p->Panel_Scroll = Obj(f.main, "Panel_Scroll", {0, -80, 0});
  p->Content_Transform = Obj(p->Panel_Scroll.get(), "Content");
  p->Scroll_Tumb = Obj(p->Panel_Scroll.get(), "Scroll_Tumb");
  // The switches hang under the content object, 104 below it, and the scroll panel itself is 80
  // below the centre. Folding acts on this one object instead of on each switch.
  auto* notes = Obj(p->Content_Transform.get(), "Noti_Extend", {0, -104, 0});
  p->Noti_Extend = notes;
  SettingsRows(p, f.main, notes);
  p->Bar_Transform = Obj(f.main, "Bar");
  // The quit button hangs below Bar through a fixed offset of -50, so moving Bar carries the
  // button along without changing its own position.
  auto* bar = Obj(p->Bar_Transform.get(), "Bar_Content", {0, -50, 0});
  Btn(bar, "BT_Quit", "slides/Button_GiveUp", {220, 76}, {0, 0, 0}, "QUIT", 26, [p] { p->Click_Quit(); });
  Btn(f.main, "BT_Close", "ui/Button_Close", {72, 72}, {230, 290, -0.3f}, "", 0, [p] { p->ClosePopup(); });
  return p;
}

// The jewel shop keeps the address of iap, so the store manager must outlive the popups built
// here.
EconomySet EconomyScene::Build(GameObject* parent, PopupMapLock& lock, IapManager& iap, Options options) {
  EconomySet set;
  const bool hearts = options.hearts;
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  // Tree, table and list may each be absent, and each is tested before the next is reached. The
  // pointer is null if one is missing, and the rows then show dashes.
  const auto* lifeRows = tree && tree->LIFEPRICEINFO && tree->LIFEPRICEINFO->LIFEPRICEs
                             ? &tree->LIFEPRICEINFO->LIFEPRICEs
                             : nullptr;
  const auto* coinRows = tree && tree->COINPRICEINFO && tree->COINPRICEINFO->COINPRICEs
                             ? &tree->COINPRICEINFO->COINPRICEs
                             : nullptr;

  // Made before the lives shop, which takes the pointer from the set further down.
  if (hearts) set.hearts = SceneKit::IdlePart<HeartManager>(parent, HeartManager::ObjectName);

  Frame f;
  // Jewel shop first: the others hand over to it.
  // The jewel shop opens over the other shops when jewels run short.
  auto* ruby = Make<PopUp_Ruby>(parent, PopUp_Ruby::ObjectName, lock, f, ShopsZ - 10);
  Panel(f.main, {600, 720}, "JEWELS", 330);
  ruby->mUI_Ruby = EconomyScene::JewelLabel(f.main, {-190, 250, 0});
  ruby->mIap = &iap;
  // The order here is the order of the rows and of the numbers passed to ClickItem: jewel_30 is
  // row 1 and jewel_235 is row 4. Moving an entry also changes which number its button sends.
  const eStoreType packs[] = {eStoreType::jewel_30, eStoreType::jewel_50, eStoreType::jewel_110,
                              eStoreType::jewel_235};
  for (int i = 0; i < 4; ++i) {
    const int jewels = IapManager::JewelsOf(packs[i]);
    // Rows step down by 120, at 150, 30, -90 and -210. The click keeps its own copy of i, since it
    // runs long after the loop has ended.
    auto* slot = PackRow(f.main, "JewelShop00" + std::to_string(i + 1), 150.0f - 120.0f * i, "hud/Jewel", {64, 64},
                         std::to_string(jewels) + " JEWELS", "BUY", [ruby, i] { ruby->ClickItem(i + 1); },
                         "ui/Button_Long");
    // The store's own price text once it has started.
    if (auto* label = slot->FindChild("BT_Buy")->FindChild("BT_Buy_Label")) {
      // The pack is set before Follow, so it is already known when the label is tied to the store.
      auto* price = label->AddComponent<TextPrice>();
      price->type = packs[i];
      price->Follow(iap);
    }
  }
  // Asks the store for what was paid and never credited.
  ruby->btn_restorePuchase = Btn(f.main, BtnRestore::ObjectName, "ui/Button_Long_Blue", {280, 64}, {0, -300, -0.3f},
                                 "RESTORE PURCHASES", 20, [] {});
  // The button's own click does nothing; what a press does is left to this component.
  ruby->btn_restorePuchase->AddComponent<BtnRestore>();
  Close(f.main, {250, 300, -0.3f}, [ruby] { ruby->ClosePopUp(); });
  set.jewelShop = ruby;

  auto* coin = Make<PopUp_Coin>(parent, PopUp_Coin::ObjectName, lock, f);
  Panel(f.main, {600, 640}, "COINS", 290);
  coin->mUI_Ruby = EconomyScene::JewelLabel(f.main, {-190, 210, 0});
  coin->mUI_Coin = CoinLabel(f.main, {150, 210, 0});
  coin->Img_coin = coin->mUI_Coin->gameObject()->FindChild("Coin_Icon");
  coin->mPopUp_Ruby = ruby;
  for (int i = 1; i <= 3; ++i) {
    // Pack numbers start at 1, unlike the jewel loop's index. Without a row both the amount and
    // the price are dashes, but the slot is still made.
    const WX_COINPRICE* row = coinRows ? FindPackRow(*coinRows, i) : nullptr;
    const std::string amount = row ? StringExt::NumToString(ParseLenient(row->coin)) + " COINS" : "-";
    auto* slot = PackRow(f.main, "CoinShop00" + std::to_string(i), 110.0f - 120.0f * (i - 1), "hud/Coin", {64, 64},
                         amount, Price(coinRows, i), [coin, i] {
                           if (i == 1) coin->ClickItem_1();
                           if (i == 2) coin->ClickItem_2();
                           if (i == 3) coin->ClickItem_3();
                         });
    (i == 1 ? coin->CoinShop001 : i == 2 ? coin->CoinShop002 : coin->CoinShop003) = slot;
  }
  Close(f.main, {250, 260, -0.3f}, [coin] { coin->ClosePopUp(); });
  set.coinShop = coin;

  auto* life = Make<PopUp_Heart>(parent, PopUp_Heart::ObjectName, lock, f);
  Panel(f.main, {600, 720}, "LIVES", 330);
  life->mUI_Ruby = EconomyScene::JewelLabel(f.main, {-190, 250, 0});
  life->Img_heart = Spr(f.main, "Img_heart", "hud/Heart", {64, 60}, {190, 250, 0});
  // With options.hearts off no manager has been made, and the shop gets the set's initial value.
  life->mHeartManager = set.hearts;
  life->mPopUp_Ruby = ruby;
  {
    // The login prompt has a separate frame because the lives shop is only half built: f.main must
    // still mean the shop for the rows below. Its depth, ShopsZ - 5, lies between the lives shop
    // and the jewel shop in front.
    Frame lf;
    auto* prompt = MakePopup<PopupLoginFacebook>(parent, "PopupLoginFacebook", ShopsZ - 5, lock, lf);
    Panel(lf.main, {540, 440}, "PLAY WITH FRIENDS", 190);
    prompt->Label_Info = Lbl(lf.main, "Info", "Log in to play with your friends!", 26, {0, 40, 0}, kInk, std::nullopt);
    prompt->Label_Info->SetWrapWidth(440);
    Btn(lf.main, "BT_Later", "ui/Button_Long_Orange", {200, 80}, {-115, -110, 0}, "LATER", 26,
        [prompt] { prompt->ClickLaterButton(); });
    Btn(lf.main, "BT_Login", "ui/Button_Long_Blue", {200, 80}, {115, -110, 0}, "LOG IN", 26,
        [prompt] { prompt->ClickLoginButton(); });
    set.loginPrompt = prompt;
  }
  // Only the prices come from the table. The amounts are written here and matched by position, so
  // pack 1 is 5 lives, pack 2 is 10 and pack 3 is 20; they must be kept in step with the packs.
  const int lives[] = {5, 10, 20};
  for (int i = 1; i <= 3; ++i) {
    auto* slot = PackRow(f.main, "LifeShop00" + std::to_string(i), 150.0f - 120.0f * (i - 1), "hud/Heart", {64, 60},
                         std::to_string(lives[i - 1]) + " LIVES", Price(lifeRows, i), [life, i] {
                           if (i == 1) life->ClickItem_1();
                           if (i == 2) life->ClickItem_2();
                           if (i == 3) life->ClickItem_3();
                         });
    (i == 1 ? life->LifeShop001 : i == 2 ? life->LifeShop002 : life->LifeShop003) = slot;
  }
  Btn(f.main, "BT_AskFriends", "ui/Button_Long_Blue", {240, 88}, {-130, -230, 0}, "ASK FRIENDS", 24,
      [life] { life->ClickAskFriends(); });
  // The holder carries two versions of the free life button at the same spot, a working one and a
  // grey one, each with its own reference in the shop.
  life->BT_message = Obj(f.main, "BT_message", {130, -230, 0});
  life->BT_Ad = Btn(life->BT_message.get(), "BT_Ad", "ui/Button_Long_Orange", {240, 88}, {}, "FREE LIFE", 24,
                    [life] { life->ShowAds(); });
  // The videos left, on a badge inside the button's right end; the label moves
  // over to leave it room.
  if (auto* label = life->BT_Ad->FindChild("BT_Ad_Label")) label->SetLocalPosition({-16, 5, -0.1f});
  // The badge is 38 wide and centred at 88, so it ends at 107, inside the button's edge at 120.
  auto* adBadge = Spr(life->BT_Ad.get(), "Img_AdNumBack", "ui/Badge", {38, 38}, {88, 5, -0.2f});
  life->Label_AdNum = Lbl(adBadge, "Label_AdNum", "5", 20, {0, 1, -0.1f});
  // This is a plain sprite and not a button, so the grey version has no click of its own.
  life->BT_Ad_Disable = Spr(life->BT_message.get(), "BT_Ad_Disable", "ui/Button_Long", {240, 88}, {});
  life->BT_Ad_Disable->GetComponent<engine::Sprite>()->SetColor({170, 170, 170, 160});
  Lbl(life->BT_Ad_Disable.get(), "Label", "FREE LIFE", 24, {0, 5, -0.1f}, {220, 220, 220, 255});
  Close(f.main, {250, 300, -0.3f}, [life] { life->ClosePopUp(); });
  set.livesShop = life;

  auto* need = Make<Popup_NeedMoreLives>(parent, "Popup_NeedMoreLives", lock, f);
  Panel(f.main, {560, 560}, "NEED MORE LIVES", 250);
  Spr(f.main, "Heart", "hud/Heart", {120, 112}, {0, 120, 0});
  Lbl(f.main, "Info", "Get lives to play on!", 26, {0, 30, 0}, kInk, std::nullopt);
  // The text names 5 lives and the price of pack 1, so it must agree with the first entry of the
  // lives list above. A price of 12 gives "5 LIVES  12", and a missing table gives "5 LIVES  -".
  Btn(f.main, "BT_HeartBuy", "slides/Button_Buy", {300, 96}, {0, -60, 0}, "5 LIVES  " + Price(lifeRows, 1), 28,
      [need] { need->Click_HeartBuy(); });
  Btn(f.main, "BT_AskFriends", "ui/Button_Long_Blue", {220, 80}, {-120, -170, 0}, "ASK", 24,
      [need] { need->Click_AskFriends(); });
  Btn(f.main, "BT_GotoStore", "ui/Button_Long_Orange", {220, 80}, {120, -170, 0}, "SHOP", 24,
      [need] { need->Click_GotoStore(); });
  auto* noti = Obj(f.main, "Noti", {0, -240, 0});
  Lbl(noti, "Label", "Tell me when lives are full", 18, {-60, 0, 0}, kInk, std::nullopt);
  // The on and off buttons lie on top of each other and call the same method, so the popup has to
  // work out the new state itself.
  need->btn_LifeOn = Btn(noti, "btn_LifeOn", "ui/Toggle_On", {96, 48}, {170, 0, 0}, "", 0,
                         [need] { need->ClickNotiButton(); });
  need->btn_LifeOff = Btn(noti, "btn_LifeOff", "ui/Toggle_Off", {96, 48}, {170, 0, 0}, "", 0,
                          [need] { need->ClickNotiButton(); });
  Close(f.main, {230, 220, -0.3f}, [need] { need->ClosePopup(); });
  need->mPopUp_Heart = life;
  need->mPopUp_Ruby = ruby;
  // The lives shop and this prompt point at each other. The shop was built first, so its half of
  // the link can only be filled in here.
  life->mPopup_NeedMoreLives = need;
  set.needLives = need;

  auto* needCoins = Make<WX_Popup_NeedMoreCoins>(parent, "Popup_NeedMoreCoins", lock, f);
  Panel(f.main, {520, 420}, "NEED MORE COINS", 180);
  Spr(f.main, "Coin", "hud/Coin", {96, 96}, {0, 60, 0});
  Btn(f.main, "BT_GotoStore", "ui/Button_Long_Orange", {240, 88}, {0, -100, 0}, "GO TO SHOP", 24,
      [needCoins] { needCoins->Click_GotoStore(); });
  Close(f.main, {210, 150, -0.3f}, [needCoins] { needCoins->ClosePopup(); });
  // The coin shop must already exist here, since the prompt's store button needs somewhere to
  // lead.
  needCoins->mPopUp_Coin = coin;
  set.needCoins = needCoins;

  auto* needJewels = Make<Popup_NeedMoreJewels>(parent, "Popup_NeedMoreJewels", lock, f);
  Panel(f.main, {520, 420}, "NEED MORE JEWELS", 180);
  Spr(f.main, "Jewel", "hud/Jewel", {96, 96}, {0, 60, 0});
  Btn(f.main, "BT_GotoStore", "ui/Button_Long_Orange", {240, 88}, {0, -100, 0}, "GO TO SHOP", 24,
      [needJewels] { needJewels->Click_GotoStore(); });
  Close(f.main, {210, 150, -0.3f}, [needJewels] { needJewels->ClosePopup(); });
  needJewels->mPopUp_Ruby = ruby;
  set.needJewels = needJewels;

  // Without this option the set's mapSettings and loginReward are left at their initial values, so
  // a caller must not count on them.
  if (options.mapSettings) {
    auto* p = Make<WX_Popup_Setting_Lobby>(parent, "Popup_Setting", lock, f);
    Panel(f.main, {560, 620}, "SETTINGS", 280);
    auto* notes = Obj(f.main, "Notes", {0, 0, 0});
    Lbl(notes, "Title", "Notifications", 26, {0, 40, 0}, kInk, std::nullopt);
    SettingsRows(p, f.main, Obj(notes, "Rows", {0, -20, 0}));
    p->Scroll_Tumb = Obj(f.main, "Scroll_Tumb");
    Btn(f.main, "BT_Quit", "slides/Button_GiveUp", {220, 76}, {0, -210, 0}, "QUIT", 26, [p] { p->Click_Quit(); });
    Btn(f.main, "BT_Close", "ui/Button_Close", {72, 72}, {230, 250, -0.3f}, "", 0, [p] { p->ClosePopup(); });
    // Their clicks are the buttons' own components'.
    auto* share = Btn(f.main, "BtnShare", "ui/Button_Long_Blue", {180, 52}, {-100, -143, 0}, "", 0, [] {});
    Spr(share, "Icon", "promotion/Icon_Share", {30, 30}, {-55, 3, -0.1f});
    Lbl(share, "Label", "SHARE", 22, {15, 4, -0.1f});
    share->AddComponent<BtnShare>();
    auto* privacy = Btn(f.main, "BtnPrivacy", "ui/Button_Long_Blue", {180, 52}, {100, -143, 0}, "", 0, [] {});
    Spr(privacy, "Icon", "promotion/Icon_Privacy", {30, 30}, {-60, 3, -0.1f});
    Lbl(privacy, "Label", "PRIVACY", 22, {15, 4, -0.1f});
    // From here on f.main is the privacy note, so the settings popup has to be complete by now.
    // The note's depth of ShopsZ - 20 puts it in front of the settings and of the jewel shop as
    // well.
    auto* note = Make<Popup_PrivacyNote>(parent, Popup_PrivacyNote::ObjectName, lock, f, EconomyScene::ShopsZ - 20);
    Panel(f.main, {560, 560}, "PRIVACY", 250);
    Lbl(f.main, "Label_Note", Popup_PrivacyNote::Text, 22, {0, 20, 0}, kInk, std::nullopt)->SetWrapWidth(470);
    Btn(f.main, "BT_OK", "ui/Button_Long", {220, 84}, {0, -200, -0.3f}, "OK", 30, [note] { note->ClosePopup(); });
    privacy->AddComponent<BtnPrivacy>()->note = note->gameObject();
    set.mapSettings = p;

    // The manager comes first because both reward popups take a pointer to it; its own pointers to
    // them are set once both exist.
    auto* reward = SceneKit::Part<LoginRewardManager>(parent, "LoginRewardManager");
    auto* invite = Make<Popup_FreeJewelEvent>(parent, "Popup_FreeJewelEvent", lock, f);
    Panel(f.main, {540, 520}, "FREE JEWELS!", 230);
    Spr(f.main, "Jewel", "hud/Jewel", {96, 96}, {0, 110, 0});
    Lbl(f.main, "Info", "Log in for free jewels!", 26, {0, 30, 0}, kInk, std::nullopt);
    Btn(f.main, "BT_Login", "ui/Button_Long_Blue", {240, 88}, {0, -70, 0}, "LOG IN", 26,
        [invite] { invite->Click_BT_Login(); });
    auto* box = Btn(f.main, "BT_Check", "ui/Checkbox", {44, 44}, {-150, -170, 0}, "", 0,
                    [invite] { invite->Click_Check(); });
    invite->Check_1 = Spr(box, "Check_1", "ui/Icon_Check", {44, 44}, {0, 0, -0.1f});
    // The tick starts hidden, so "Not today" is unchecked when the popup is built.
    invite->Check_1->SetActive(false);
    Lbl(f.main, "CheckLabel", "Not today", 22, {-40, -170, 0}, kInk, std::nullopt);
    Btn(f.main, "BT_Close", "ui/Button_Close", {72, 72}, {220, 210, -0.3f}, "", 0, [invite] { invite->ClosePopup(); });
    invite->mLoginRewardManager = reward;

    auto* prize = Make<Popup_FreeJewelEvent_reward>(parent, "Popup_FreeJewelEvent_reward", lock, f);
    Panel(f.main, {540, 440}, "FREE JEWELS!", 190);
    Spr(f.main, "Jewel", "hud/Jewel", {96, 96}, {0, 60, 0});
    Btn(f.main, "BT_OK", "ui/Button_Long", {240, 88}, {0, -100, 0}, "OK", 28, [prize] { prize->ClosePopup(); });
    prize->mLoginRewardManager = reward;

    // These links close the circle: the manager can now reach the invitation and the prize popup,
    // and each of them can reach the manager.
    reward->mPopup_FreeJewelEvent = invite;
    reward->mPopup_FreeJewelEvent_reward = prize;
    set.loginReward = reward;
  }
  return set;
}
