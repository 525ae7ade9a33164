/*
 * One object plays the nine neighbours the application frame talks to, answering questions from
 * public fields and noting requests in counters or passing them to hooks. A test sets the fields
 * and hooks, calls Join() to put the object in place, and reads the counters afterwards. Some
 * calls change what later ones answer: a number given to SetGameStageNum comes back from
 * GameStageNum.
 */
#pragma once
// The application frame's neighbours as a test sets them: plain values and
// hooks a test may replace; Join() hands them all to WX_AppJoin.
#include <functional>
#include <string>

#include "app/WX_AppNeighbours.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

namespace app_test {

struct FakeAppNeighbours : WX_AppAnalytics, WX_AppStage, WX_AppMap, WX_AppLessons, WX_AppServer, WX_AppSocial,
                           WX_AppShops, WX_AppWheel, WX_AppNetwork {
  // An empty hook is skipped: each is tested before its call, since calling an empty std::function
  // throws.
  std::function<void(const std::string&)> loadSceneStart;
  std::function<void(int)> levelSuccess, levelFailed;
  int stage = 0;
  int result = 0;
  // Stays -1 until SetLastPlayedChapter is called, so a test can tell chapter 0 from no call.
  int lastChapter = -1;
  int layouts = 0;
  bool tutorialRunning = false;
  bool wheelSpinning = false;
  bool facebookLogin = false;
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                     ResponseDelegate)>
      versionRequest;
  std::string serverURL;
  int gameInfoRequests = 0;
  int coinShops = 0, jewelShops = 0;

  void LoadSceneStart(const std::string& scene) override {
    if (loadSceneStart) loadSceneStart(scene);
  }
  void LoadSceneEnd(const std::string&) override {}
  void ButtonClick(const std::string&, const std::string&, const std::string&) override {}
  void PopupEvent(const std::string&, const std::string&, const std::string&) override {}
  void SetInitDatas(const std::string&, const std::string&) override {}
  void LogLevelStart(int) override {}
  void LogLevelSuccess(int s) override {
    if (levelSuccess) levelSuccess(s);
  }
  void LogLevelFailed(int s) override {
    if (levelFailed) levelFailed(s);
  }
  int GameStageNum() const override { return stage; }
  void SetGameStageNum(int s) override { stage = s; }
  int Is_Success_GamePlay() const override { return result; }
  void SetLastPlayedChapter(int chapter) override { lastChapter = chapter; }
  void TutorialChangeOrientation() override { ++layouts; }
  bool IsTutorialRunning() const override { return tutorialRunning; }
  std::string ServerURL() const override { return serverURL; }
  void VersionRequest(const std::string& device, const std::string& version, const std::string& objectName,
                      const std::string& methodName, ResponseDelegate resDelegate) override {
    // A hook takes over the whole request, delegate included, and has to do any answering itself.
    // The built-in answer below goes out as a message to the named object, not through the
    // delegate.
    if (versionRequest) return versionRequest(device, version, objectName, methodName, std::move(resDelegate));
    // Unset: at once, the answer of a server with nothing newer.
    QUENLOR_Version v;
    v.version_check = "1";
    v.force_update = "0";
    // Sent before VersionRequest returns, so the receiver is looked up by name at that moment.
    engine::SendMessage(engine::GameObject::Find(objectName), methodName, v);
  }
  void RequestOnlineGameInfo() override { ++gameInfoRequests; }
  bool IsFacebookLogin() const override { return facebookLogin; }
  void OpenCoinShop() override { ++coinShops; }
  void OpenJewelShop() override { ++jewelShops; }
  bool IsWheelSpinning() const override { return wheelSpinning; }
  Reachability InternetReachability() const override { return reachability; }

  // The same object nine times, each converted to the base class its place in the list calls for.
  void Join() { WX_AppJoin::Join({*this, *this, *this, *this, *this, *this, *this, *this, *this}); }
};

}  // namespace app_test
