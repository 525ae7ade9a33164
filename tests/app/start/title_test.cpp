/*
 * Tests the title's guest button and loader on objects built by hand. The button reconciles stored
 * progress and moves on to the map; the loader asks for the version, acts on the answer and places
 * its layout. Receivers stand in for the popups and the social client and write to the shared
 * Events() list, so the order of messages can be compared. Tests that look at the loading cover
 * first let the scene manager finish its own move to the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/ProtocolAnswer.h"

using frame_test::Events;
using frame_test::FrameTest;
using frame_test::RegisterTestScenes;
using Strings = std::vector<std::string>;

namespace {
// Stands in for a popup or the social client: notes the names it is sent.
class Receiver : public engine::Component {
 public:
  explicit Receiver(std::string name) : name_(std::move(name)) {}
  void ShowPopup() { Events().push_back(name_ + " shown"); }
  void CallFBInit() { Events().push_back("social client started"); }
  // Messages are sent by name, so these strings must match the names the senders use.
  WX_MESSAGES(Receiver, {"ShowPopup", &Receiver::ShowPopup}, {"CallFBInit", &Receiver::CallFBInit})

 private:
  std::string name_;
};

// The object gets the receiver's name as well, because some targets, such as FacebookManager, are
// never handed to the loader and have to be found by name.
engine::GameObject* Stand(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<Receiver>(name);
  return go;
}

class Title : public FrameTest {
 protected:
  void SetUp() override {
    RegisterTestScenes();
    m = MakeSceneManager();
  }
  // The manager's first move, a frame after the title's first.
  bool LeftTheTitle() {
    return engine.StepUntil([this] { return WX_SceneManager::CurrentSceneName == "WorldMap" && !m->IsLoading(); });
  }
  WX_SceneManager* m = nullptr;
};
}  // namespace

TEST_F(Title, GuestEntryReconcilesStoredProgressWithTheBalances) {
  ASSERT_TRUE(SyncManager::SetFirstData());  // MaxLevel comes from the shipped game data
  // With a MaxLevel of 3 the third star entry below would overwrite the one of stage 3 instead of
  // being a key of its own.
  ASSERT_GT(StaticSet::MaxLevel(), 3);
  struct Case {
    int storedLastClear, level;
    bool starsKept;
  };
  ASSERT_TRUE(LeftTheTitle());
  // A stored last clear above the level, 12 against 8, drops the stars; 8 and 5 against 8 keep
  // them. In all three cases the stored number ends up as 8.
  for (const Case c : {Case{12, 8, false}, Case{8, 8, true}, Case{5, 8, true}}) {
    SCOPED_TRACE(c.storedLastClear);
    engine::PlayerPrefs::SetInt("StarCountGuest_0", 1);
    engine::PlayerPrefs::SetInt("StarCountGuest_3", 2);
    engine::PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(StaticSet::MaxLevel()), 3);
    engine::PlayerPrefs::SetInt("LastClearStageNumGuest", c.storedLastClear);
    UserDataManager::Instance().SetGameLevel(c.level);
    // Set back in each round, so that the Guest mode seen after the click comes from this click
    // and not from the round before.
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::None;

    auto* button = engine::GameObject::Create("BT_Guest")->AddComponent<BT_Guest>();
    // The cover is taken down first, so finding it active after the click proves that the click
    // raised it.
    m->HideLoading_Force();
    button->OnClick();
    // The mode and the soft cover now; the answer and the move a frame later.
    EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Guest);
    EXPECT_TRUE(m->UI_Loading->activeSelf());
    EXPECT_EQ(m->mUI_LoadingSpriteRenderer->color().a, WX_SceneManager::SoftAlpha);
    // Even stars that are about to be dropped are still here, since reconciling waits for the next
    // frame.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("StarCountGuest_3"));
    engine.Step();
    EXPECT_EQ(engine::PlayerPrefs::HasKey("StarCountGuest_0"), c.starsKept);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("StarCountGuest_3"), c.starsKept);
    // Stages 0 and MaxLevel are the two ends of the range, so a clean-up that stops one short at
    // either end fails here.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("StarCountGuest_" + std::to_string(StaticSet::MaxLevel())), c.starsKept);
    EXPECT_EQ(WX_PreferenceManager::GetLastClearStageNum(), c.level);
    EXPECT_EQ(WX_SceneManager::CurrentSceneName, "WorldMap");
    ASSERT_TRUE(engine.StepUntil([this] { return !m->IsLoading(); }));
  }
}

TEST_F(Title, VersionAnswerShowsTheRightPopupThenStartsTheSocialClient) {
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
  loader->mPopup_UpdateNotice_android = Stand("UpdateNotice");
  loader->PopupRestrictedUpdateScript = Stand("RestrictedUpdate");
  Stand("FacebookManager");
  struct Case {
    const char* check;
    const char* force;
    Strings events;
  };
  // With a check of 0, force 0 shows the notice, 1 the restricted popup and 2 neither. With a
  // check of 1, a force of 1 shows nothing. The social client comes last each time, after any
  // popup.
  const std::vector<Case> cases = {
      {"0", "0", {"UpdateNotice shown", "social client started"}},
      {"0", "1", {"RestrictedUpdate shown", "social client started"}},
      {"0", "2", {"social client started"}},
      {"1", "1", {"social client started"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.check) + "/" + c.force);
    Events().clear();
    QUENLOR_Version v;
    v.version_check = c.check;
    v.force_update = c.force;
    EXPECT_TRUE(engine::SendMessage(loader->gameObject(), "Protocol_Version_Response", v));
    EXPECT_EQ(Events(), c.events);
  }
  // The transport hands over the answer document as it came.
  Events().clear();
  engine::SendMessage(loader->gameObject(), "Protocol_Version_Response",
                      OnlineAnswer{R"(<QUENLOR version_check="0" force_update="1"/>)"});
  EXPECT_EQ(Events(), (Strings{"RestrictedUpdate shown", "social client started"}));
  Events().clear();
  // An argument of an unrelated type shows no popup, yet the social client is still started.
  engine::SendMessage(loader->gameObject(), "Protocol_Version_Response", 42);
  EXPECT_EQ(Events(), Strings{"social client started"});
}

TEST_F(Title, FirstFrameChecksTheVersionOnlyWithANetwork) {
  Strings sent;
  // The fake notes the request and gives no answer, so the checks see the title while the request
  // is still pending.
  frame_test::AppFakes().versionRequest = [&sent](const std::string&, const std::string& version, const std::string& object,
                                      const std::string& method, Loader::ResponseDelegate) {
    sent.push_back(version + " " + object + "." + method);
  };
  ASSERT_TRUE(LeftTheTitle());
  for (bool reachable : {false, true}) {
    SCOPED_TRACE(reachable);
    sent.clear();
    // Set before the loader is created, because the loader decides on its first frame whether to
    // ask.
    frame_test::AppFakes().reachability = reachable ? GameUtility::NetworkReachability::ViaLocalAreaNetwork
                                                    : GameUtility::NetworkReachability::NotReachable;
    engine.Step();
    // Hidden beforehand, so that the cover's state after the next step is the loader's doing.
    m->ShowLoading(false);
    engine::GameObject::Create("Loader")->AddComponent<Loader>();
    engine.Step();
    EXPECT_EQ(m->UI_Loading->activeSelf(), reachable);
    EXPECT_EQ(sent, reachable ? Strings{StaticSet::GAMEVER + " Loader.Protocol_Version_Response"} : Strings{});
    ASSERT_TRUE(engine.StepUntil([this] { return !m->IsLoading(); }));
  }
}

TEST_F(Title, LayoutPlacesTheTitleForPortrait) {
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
  auto* guest = engine::GameObject::Create("BT_Guest");
  auto* anchorGo = engine::GameObject::Create("img_title_0_Anchor");
  // The references are filled by hand, as no scene is loaded to do it.
  loader->mBT_Guest = guest;
  loader->img_title_0_Anchor = anchorGo->AddComponent<engine::ScreenAnchor>();
  // No frame is stepped before the checks, so the positions come from this call.
  loader->BroadcastMessage_ChangeOrientation();
  EXPECT_EQ(guest->localPosition(), (engine::Vec3{0, -325, 0}));
  EXPECT_EQ(loader->img_title_0_Anchor->offset().y, 320);
  EXPECT_EQ(anchorGo->localScale(), (engine::Vec3{1.111328f, 0.4003906f, 1}));
}
