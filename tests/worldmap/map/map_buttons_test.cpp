// The message badge and the buttons that hide themselves, on their own.
#include <gtest/gtest.h>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/records/WOBBLIX.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/toolkit/AnimClip.h"
#include "worldmap/map/WX_MapButtons.h"

namespace {

// Each SetTextLabel call reads the record tree afresh, so the test drives the badge by changing
// the local tree between calls. No engine step runs in between, so label, sprite, collider and
// animator must all be right when the call returns.
TEST(MapButtons, TheBadgeGreysTheButtonWithoutMessagesAndPulsesWithThem) {
  engine::test::HeadlessEngine eng;
  WOBBLIX tree;
  // The first function hands out the address of the local tree and captures it by reference, so
  // edits to tree below are seen without installing again.
  GamePlayDatasLink::Install({[&] { return &tree; }, [](std::optional<WOBBLIX>) {}, [] { return std::string(); }});
  auto* go = engine::GameObject::Create("BT_message");
  auto* sprite = go->AddComponent<engine::Sprite>("worldmap/btn_grey");
  auto* box = go->AddComponent<engine::BoxCollider>(engine::Vec2{64, 64});
  auto* bt = go->AddComponent<BT_message>();
  bt->mSprite = sprite;
  bt->mBoxCollider = box;
  auto* anim = go->AddComponent<engine::Animator>();
  anim->AddState("Idle", std::make_shared<engine::AnimClip>());
  anim->AddState("PangPang", std::make_shared<engine::AnimClip>(), true);
  auto* count = go->AddComponent<WX_BT_Message_Count>();
  count->mBT_message = bt;
  count->Bt_Messgae_Animator = anim;
  count->mLabel = go->AddComponent<engine::TextMesh>();

  count->SetTextLabel();  // no message record at all
  EXPECT_EQ(count->mLabel->text(), "0");
  EXPECT_EQ(sprite->spriteName(), "btn_grey");
  EXPECT_FALSE(box->clickable());
  EXPECT_FALSE(anim->enabled());

  // MESSAGEs sits inside the optional MESSAGEINFO, so the outer record has to exist before the
  // list can be filled.
  tree.MESSAGEINFO.emplace();
  tree.MESSAGEINFO->MESSAGEs.emplace(1);
  count->SetTextLabel();
  EXPECT_EQ(count->mLabel->text(), "1");
  EXPECT_EQ(sprite->spriteName(), "btn_blue");
  EXPECT_TRUE(box->clickable());
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(anim->CurrentState(), "PangPang");
  // Two digits at the most: a crowd of friends' messages reads 99+.
  for (auto [n, shown] : {std::pair{99, "99"}, std::pair{100, "99+"}, std::pair{10000, "99+"}}) {
    // emplace replaces the earlier list instead of adding to it: 99 after the single message reads
    // "99", where a sum of 100 would already read "99+".
    tree.MESSAGEINFO->MESSAGEs.emplace(n);
    count->SetTextLabel();
    EXPECT_EQ(count->mLabel->text(), shown) << n;
  }
  // The installed lambdas refer to the tree on this stack frame, so they are taken out before it
  // goes.
  GamePlayDatasLink::Reset();
}

// One row is guest play out of season, the other a social login with event time left. A and B
// follow the mode, X follows the time.
TEST(MapButtons, SocialButtonsHideInGuestPlayAndTheSeasonalIconOutOfSeason) {
  engine::test::HeadlessEngine eng;
  WOBBLIX tree;
  GamePlayDatasLink::Install({[&] { return &tree; }, [](std::optional<WOBBLIX>) {}, [] { return std::string(); }});
  struct Case {
    SyncManager::DefCurrentGameState mode;
    const char* xmas;
    bool messages, special, icon;
  };
  using M = SyncManager::DefCurrentGameState;
  for (const Case& c : {Case{M::Guest, "0", false, false, false}, Case{M::Facebook, "3600", true, true, true}}) {
    // Mode and event time are set before the components are added: the checks come straight after
    // AddComponent with no engine step, so the hiding has to happen as the component joins its
    // object.
    SyncManager::CurrentGameState = c.mode;
    tree.xmas_event_left_time = c.xmas;
    auto* a = engine::GameObject::Create("A");
    a->AddComponent<BT_messageCenter>();
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<BT_SpecialShop>();
    auto* x = engine::GameObject::Create("X");
    x->AddComponent<ChrismasIcon>();
    EXPECT_EQ(a->activeSelf(), c.messages);
    EXPECT_EQ(b->activeSelf(), c.special);
    EXPECT_EQ(x->activeSelf(), c.icon);
  }
  // CurrentGameState is static and would carry the last row's Facebook mode into later tests of
  // the same process.
  SyncManager::Reset();
  GamePlayDatasLink::Reset();
}

}  // namespace
