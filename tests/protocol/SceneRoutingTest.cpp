/*
 * Sends protocol requests through a headless engine with real game objects and checks which object
 * gets the answer and what the loading cover is told. A fake game answers for the server, one
 * Recorder sits on the object a request names, and another on "WX_SceneManager" collects the cover
 * messages. The later tests go through the WebClient object instead: a request must outlive a
 * scene load and then time out, and a failed one must open the reconnect popup and go out again on
 * its button.
 */
#include <gtest/gtest.h>

#include "platform/base/Settings.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/SceneManager.h"
#include "protocol/ExchangeRequests.h"
#include "protocol/FakeGame.h"
#include "protocol/InfoRequests.h"
#include "protocol/PlayRequests.h"
#include "protocol/ProtocolHost.h"
#include "protocol/WebClient.h"
#include "protocol/WebClientComponent.h"

namespace {

// Records every named message it answers, with the argument.
class Recorder : public engine::Component {
 public:
  std::vector<std::pair<std::string, std::any>> got;
  void On(const std::string& name, const std::any& a) { got.emplace_back(name, a); }
  void GameStart(const std::any& a) { On("WX_Protocol_GameStart_Response", a); }
  void Booster(const std::any& a) { On("Response_Protocol_Exchange_Jewel", a); }
  void Show(const std::any& a) { On("ShowLoading", a); }
  void Hide(const std::any& a) { On("HideLoading", a); }
  void Force(const std::any& a) { On("HideLoading_Force", a); }
  void FbInit(const std::any& a) { On("CallFBInit", a); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [n, a] : got) out.push_back(n);
    return out;
  }
  // Names() reports the string each handler passes to On, not the one sent, so the names here and
  // in the handlers have to match.
  WX_MESSAGES(Recorder, {"WX_Protocol_GameStart_Response", &Recorder::GameStart},
              {"Response_Protocol_Exchange_Jewel", &Recorder::Booster}, {"ShowLoading", &Recorder::Show},
              {"HideLoading", &Recorder::Hide}, {"HideLoading_Force", &Recorder::Force},
              {"CallFBInit", &Recorder::FbInit})
};

class SceneRoutingTest : public ::testing::Test {
 protected:
  // The half-second time-out lets a test run past it with 0.6 s of frames.
  void SetUp() override {
    engine::Settings::SetForTest({{"protocol", {{"runtime_platform", "android"}, {"request_timeout_seconds", 0.5}}}});
    game = FakeGame::Install();
    web = WebClientComponent::Create();
    cover = Receiver("WX_SceneManager");
    eng.Start();
  }
  // These are reached through static calls and outlive the fixture; left alone, the next test
  // would start with this one's game and pending requests.
  void TearDown() override {
    ProtocolHost::Reset();
    ProtocolEnv::Reset();
    WebClient::Reset();
    engine::Settings::Reset();
  }
  // The object is kept across LoadScene, so the returned pointer stays usable after a scene
  // change. The component belongs to its object and must not be deleted here.
  Recorder* Receiver(const char* name) {
    auto* obj = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(obj);
    return obj->AddComponent<Recorder>();
  }

  engine::test::HeadlessEngine eng;
  std::shared_ptr<FakeGame> game;
  engine::GameObject* web = nullptr;
  Recorder* cover = nullptr;
};

}  // namespace

TEST_F(SceneRoutingTest, GuestAnswerReachesNamedObjectBeforeRequestReturns) {
  auto* receiver = Receiver("GameStartManager");
  WX_Protocol_GameStart::Request("GameStartManager", "3", "0", "0", "0", "0");
  // No frame is stepped in between, so the answer has to arrive inside Request itself.
  ASSERT_EQ(receiver->got.size(), 1u);
  const auto* answer = std::any_cast<WOBBLIX_GameStart>(&receiver->got[0].second);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->session_key, "100");
  EXPECT_TRUE(cover->got.empty()) << "the game start leaves the cover to the scene move";
}

TEST_F(SceneRoutingTest, MissingOrSwitchedOffReceiverTakesTheFailurePath) {
  game->jewel = 20;
  Protocol_Exchange_Jewel::Request("magic_hammer", "5");  // no "Popup_BuyBooster" at all
  // The count reads 3 after both undelivered answers and 6 after the delivered one. An undelivered
  // answer ends in HideLoading_Force, a delivered one in HideLoading.
  EXPECT_EQ(game->items["5"], 3);
  EXPECT_EQ(cover->Names(), (std::vector<std::string>{"HideLoading_Force"}));

  auto* popup = Receiver("Popup_BuyBooster");
  popup->gameObject()->SetActive(false);
  cover->got.clear();
  Protocol_Exchange_Jewel::Request("magic_hammer", "5");
  EXPECT_TRUE(popup->got.empty());
  EXPECT_EQ(game->items["5"], 3);
  EXPECT_EQ(cover->Names(), (std::vector<std::string>{"HideLoading_Force"}));

  popup->gameObject()->SetActive(true);
  cover->got.clear();
  Protocol_Exchange_Jewel::Request("magic_hammer", "5");
  ASSERT_EQ(popup->got.size(), 1u);
  EXPECT_EQ(game->items["5"], 6);
  EXPECT_EQ(cover->Names(), (std::vector<std::string>{"HideLoading"}));
}

TEST_F(SceneRoutingTest, WebClientObjectStepsPostedRequestsAcrossSceneLoads) {
  engine::SceneManager::Register("Empty", [](engine::Scene&) {});
  // A request no server answers: the game data's, with no server set.
  WX_Protocol_GameInfo::Request();
  ASSERT_EQ(cover->Names(), (std::vector<std::string>{"ShowLoading"}));
  EXPECT_EQ(std::any_cast<bool>(cover->got[0].second), false);

  engine::SceneManager::LoadScene("Empty");
  // The test never calls Update on the client, so the time-out below can only come from the
  // component being stepped by the engine's frames.
  eng.Step(2);
  EXPECT_EQ(engine::GameObject::Find("WebClient"), web) << "kept across the load";
  EXPECT_EQ(WebClient::Instance().PendingCount(), 1u);

  eng.RunSeconds(0.6f);  // past the time-out
  EXPECT_EQ(WebClient::Instance().PendingCount(), 0u);
  EXPECT_EQ(cover->Names(), (std::vector<std::string>{"ShowLoading", "HideLoading_Force"}));
}

TEST_F(SceneRoutingTest, ReconnectPopupFollowsFailureAndRetryButton) {
  auto* popup = engine::GameObject::Create("Popup_Reconnect");
  // Starts hidden, so that only ErrorHandling can have made it active.
  popup->SetActive(false);
  web->GetComponent<WebClientComponent>()->ReConnectUI = popup;

  WebClient::Data_Network request;
  request.ApiURL = "0m_ticket.php";
  WebClient::Instance().ErrorHandling(request);
  EXPECT_TRUE(popup->activeSelf());

  // Sent by name through the component, as opposed to calling the client's method directly.
  EXPECT_TRUE(engine::SendMessage(web, "Click_Reconnect"));
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(WebClient::Instance().PendingCount(), 1u) << "the kept request went out again";
}
