/*
 * Exercises the lobby's popup buttons, the back key and the purchase of coins for jewels. Opening
 * a popup puts it on a static list; the back key closes from the end of that list and opens its
 * own target once the list is empty. Balances live in a shared user data object, so the fixture
 * resets both before and after each test.
 */
#include <gtest/gtest.h>

#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "economy/lobby/LobbyButtons.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/ui/Button.h"

namespace {

class LobbyButtonsTest : public ::testing::Test {
 protected:
  LobbyButtonsTest() {
    UserDataManager::Reset();
    BtnEscape::Reset();
    eng.Start();
  }
  ~LobbyButtonsTest() override {
    BtnEscape::Reset();
    UserDataManager::Reset();
  }

  // A UI-kit popup: its panel "Content" and a close button inside it.
  engine::GameObject* Popup(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    // Popups start switched off, so an active popup shows that an open really took place.
    go->SetActive(false);
    auto* content = engine::GameObject::Create("Content", go);
    auto* close = engine::GameObject::Create("Close", content);
    close->AddComponent<engine::ui::Button>();
    // The close button targets the popup's root, not the panel it sits in.
    close->AddComponent<BtnCloseTarget>()->goTarget = go;
    return go;
  }
  void Escape() {
    // The key press is handled in a frame, so a step must follow it.
    eng.Key("Escape");
    eng.Step();
  }

  TempDataDir dir;
  engine::test::HeadlessEngine eng;
};

TEST_F(LobbyButtonsTest, TheBackKeyClosesTheTopmostPopupFirstThenOpensItsOwn) {
  auto* a = Popup("A");
  auto* b = Popup("B");
  auto* own = Popup("Own");
  engine::GameObject::Create("Escape")->AddComponent<BtnEscape>()->goTarget = own;
  BtnPopupTarget::PopupTarget(a);
  BtnPopupTarget::PopupTarget(b);
  BtnPopupTarget::PopupTarget(b);  // a second open registers it once
  ASSERT_EQ(BtnEscape::listObj().size(), 2u);
  Escape();
  // The popup stays active while it slides out, so the check waits for the slide time plus a small
  // margin.
  eng.RunSeconds(StaticSet::PopUpOpenTime + 0.05f);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(a->activeSelf());
  Escape();
  eng.RunSeconds(StaticSet::PopUpOpenTime + 0.05f);
  EXPECT_FALSE(a->activeSelf());
  Escape();
  EXPECT_TRUE(own->activeSelf());
}

TEST_F(LobbyButtonsTest, APopupWithoutContentNeverOpensAndItsCloseOnlyLeavesTheStack) {
  auto* bare = engine::GameObject::Create("Bare");
  bare->SetActive(false);
  BtnPopupTarget::PopupTarget(bare);
  EXPECT_FALSE(bare->activeSelf());
  // Switched on by hand, since opening refused it; the close must then leave it on, as there is no
  // panel to slide.
  bare->SetActive(true);
  BtnCloseTarget::CloseTarget(bare);
  eng.RunSeconds(0.5f);
  EXPECT_TRUE(bare->activeSelf());
}

TEST_F(LobbyButtonsTest, CoinsForJewelsNeedTheJewelsAndBalanceTextsFollowEveryChange) {
  auto* text = engine::GameObject::Create("Coins");
  text->AddComponent<engine::ui::Text>("", 20);
  auto* coins = text->AddComponent<TextCoinJewel>();
  eng.Step();
  EXPECT_EQ(coins->_text->text(), "1,000");

  auto* buy = engine::GameObject::Create("Buy");
  auto* button = buy->AddComponent<engine::ui::Button>();
  auto* c = buy->AddComponent<ButtonCoinBuy>();
  c->_coin = 5000;
  c->_jewel = 11;
  eng.Step();
  button->Click();  // 10 jewels: too few
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1000);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 10);
  // Exactly the price is enough: 11 - 11 leaves 0 jewels and 1000 + 5000 gives 6000 coins. The
  // text is checked without a frame in between.
  UserDataManager::Instance().SetJewel(11);
  button->Click();
  EXPECT_EQ(UserDataManager::Instance().Coin(), 6000);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  EXPECT_EQ(coins->_text->text(), "6,000");
}

}  // namespace
