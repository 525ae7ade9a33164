/*
 * Checks the shared opening and closing of popups through one concrete popup. Opening switches the
 * content on, takes the map lock under the popup's name and slides the main panel in; closing
 * undoes this at once and calls the stored callback. The fixture's recording lock and call counter
 * make both effects visible to the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StaticSet.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/HeadlessEngine.h"

namespace {

// The map's drag lock as the popup holds it.
struct RecordingLock : PopupMapLock {
  // Points to the fixture's list, which must be set before the first lock call.
  std::vector<std::string>* locks = nullptr;
  void AddTouch(const std::string& n) override { locks->push_back(n); }
  void RemoveTouch(const std::string& n) override {
    // Removes one matching entry, so a name added twice needs two removals.
    auto it = std::find(locks->begin(), locks->end(), n);
    if (it != locks->end()) locks->erase(it);
  }
};

class PopupBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lock.locks = &locks;
    eng.Start();
    auto* root = engine::GameObject::Create("Popup_Test");
    popup = root->AddComponent<Popup_QuitGame>();
    popup->SetMapTouch(&lock);
    popup->Switch = engine::GameObject::Create("Switch", root);
    // The panel sits inside the switched object, so turning Switch off hides it as well.
    popup->Main = engine::GameObject::Create("Main", popup->Switch.get());
    popup->Switch->SetActive(false);
  }

  float MainX() const { return popup->Main->localPosition().x; }

  engine::test::HeadlessEngine eng;
  Popup_QuitGame* popup = nullptr;
  std::vector<std::string> locks;
  RecordingLock lock;
  int called = 0;
};

TEST_F(PopupBaseTest, OpensFromTheLeftAndClosesToTheRightWithTheLockAndCallback) {
  popup->ShowPopup([this] { ++called; });
  EXPECT_TRUE(popup->IsOn());
  EXPECT_TRUE(popup->Switch->activeSelf());
  // The starting place is set within the call itself, before any frame runs.
  EXPECT_FLOAT_EQ(MainX(), -900);
  EXPECT_EQ(locks, std::vector<std::string>{"Popup_Test"});

  eng.RunSeconds(StaticSet::PopUpOpenTime + 0.05f);
  EXPECT_NEAR(MainX(), 0, 0.01);

  popup->ClosePopup();
  EXPECT_FALSE(popup->IsOn());
  EXPECT_FALSE(popup->Switch->activeSelf());
  EXPECT_FLOAT_EQ(MainX(), 900);
  EXPECT_TRUE(locks.empty());
  EXPECT_EQ(called, 1);

  // The callback stays until a new open replaces it.
  popup->ClosePopup();
  // Closing an already closed popup calls the callback again, so the count goes from 1 to 2.
  EXPECT_EQ(called, 2);
  popup->ShowPopup();
  popup->ClosePopup();
  EXPECT_EQ(called, 2);
}

TEST_F(PopupBaseTest, CloseDuringTheSlideInStaysOut) {
  popup->ShowPopup();
  eng.Step(3);
  // Three frames into the slide the tween is still under way. It must not pull the panel back
  // towards 0 after the close has put it at 900.
  popup->ClosePopup();
  eng.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(MainX(), 900);
  EXPECT_FALSE(popup->Switch->activeSelf());
}

TEST_F(PopupBaseTest, ReverseStateAndRepeatedOpens) {
  popup->ShowPopup([this] { ++called; });
  popup->ShowPopup([this] { ++called; });  // not guarded: the lock is held twice
  EXPECT_EQ(locks.size(), 2u);
  popup->ReverseState();
  EXPECT_FALSE(popup->IsOn());
  EXPECT_EQ(locks.size(), 1u);
  EXPECT_EQ(called, 1);

  popup->ReverseState();  // opens without a callback
  EXPECT_TRUE(popup->IsOn());
  popup->ClickCancleButton();
  EXPECT_FALSE(popup->IsOn());
  EXPECT_EQ(called, 1);
}

TEST_F(PopupBaseTest, ReverseStateArrivesByName) {
  // The method is found by its name as text, so renaming it would break such callers.
  EXPECT_TRUE(engine::SendMessage(popup->gameObject(), "ReverseState"));
  EXPECT_TRUE(popup->IsOn());
  EXPECT_TRUE(engine::SendMessage(popup->gameObject(), "ReverseState"));
  EXPECT_FALSE(popup->IsOn());
}

}  // namespace
