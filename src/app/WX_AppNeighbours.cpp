/*
 * Keeps one pointer per neighbouring subsystem and hands out references to them. Join or Set fills
 * the pointers, and the accessors go through Get, which substitutes a single do-nothing object for
 * a neighbour not yet joined and logs that once. Callers therefore get a usable reference at any
 * time and need no null check.
 */
#include "app/WX_AppNeighbours.h"

#include <set>

#include "platform/base/Log.h"

namespace {
// What the frame does with a neighbour that was never joined: an error line
// once, then the least (nothing, false, 0, no network; the stage number kept
// here).
struct Unjoined : WX_AppAnalytics, WX_AppStage, WX_AppMap, WX_AppLessons, WX_AppServer, WX_AppSocial, WX_AppShops,
                  WX_AppWheel, WX_AppNetwork {
  // A stage number set before the join can be read back from here. It is not carried over to the
  // stage object that is joined later.
  int stage = 0;
  void LoadSceneStart(const std::string&) override {}
  void LoadSceneEnd(const std::string&) override {}
  void ButtonClick(const std::string&, const std::string&, const std::string&) override {}
  void PopupEvent(const std::string&, const std::string&, const std::string&) override {}
  void SetInitDatas(const std::string&, const std::string&) override {}
  void LogLevelStart(int) override {}
  void LogLevelSuccess(int) override {}
  void LogLevelFailed(int) override {}
  int GameStageNum() const override { return stage; }
  void SetGameStageNum(int s) override { stage = s; }
  int Is_Success_GamePlay() const override { return 0; }
  void SetLastPlayedChapter(int) override {}
  void TutorialChangeOrientation() override {}
  bool IsTutorialRunning() const override { return false; }
  std::string ServerURL() const override { return ""; }
  // The delegate is dropped without being called, so a caller waiting for the answer gets none
  // from this fallback.
  void VersionRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                      ResponseDelegate) override {}
  void RequestOnlineGameInfo() override {}
  bool IsFacebookLogin() const override { return false; }
  void OpenCoinShop() override {}
  void OpenJewelShop() override {}
  bool IsWheelSpinning() const override { return false; }
  Reachability InternetReachability() const override { return Reachability::NotReachable; }
};

// The pointers do not own their targets: a joined object must outlive its use here, until it is
// replaced or Reset clears the pointer.
struct Slots {
  Unjoined unjoined;
  WX_AppAnalytics* analytics = nullptr;
  WX_AppStage* stage = nullptr;
  WX_AppMap* map = nullptr;
  WX_AppLessons* lessons = nullptr;
  WX_AppServer* server = nullptr;
  WX_AppSocial* social = nullptr;
  WX_AppShops* shops = nullptr;
  WX_AppWheel* wheel = nullptr;
  WX_AppNetwork* network = nullptr;
  std::set<std::string> reported;
};
Slots& S() {
  // Built on first call, so joining does not depend on the order in which static objects of other
  // files are initialised.
  static Slots s;
  return s;
}

// T must be one of the bases of Unjoined, since the fallback is returned as a T&.
template <class T>
T& Get(T* joined, const char* what) {
  if (joined) return *joined;
  // insert().second is true only for a new name, which limits the log to one line per neighbour,
  // even if it is asked for each frame.
  if (S().reported.insert(what).second) spdlog::error("app: no {} joined; doing nothing", what);
  return S().unjoined;
}
}  // namespace

// Parts holds references, so a caller has to supply all nine; the type of each picks the matching
// Set overload.
void WX_AppJoin::Join(const Parts& p) {
  Set(p.analytics);
  Set(p.stage);
  Set(p.map);
  Set(p.lessons);
  Set(p.server);
  Set(p.social);
  Set(p.shops);
  Set(p.wheel);
  Set(p.network);
}

void WX_AppJoin::Set(WX_AppAnalytics& x) { S().analytics = &x; }
void WX_AppJoin::Set(WX_AppStage& x) { S().stage = &x; }
void WX_AppJoin::Set(WX_AppMap& x) { S().map = &x; }
void WX_AppJoin::Set(WX_AppLessons& x) { S().lessons = &x; }
void WX_AppJoin::Set(WX_AppServer& x) { S().server = &x; }
void WX_AppJoin::Set(WX_AppSocial& x) { S().social = &x; }
void WX_AppJoin::Set(WX_AppShops& x) { S().shops = &x; }
void WX_AppJoin::Set(WX_AppWheel& x) { S().wheel = &x; }
void WX_AppJoin::Set(WX_AppNetwork& x) { S().network = &x; }

WX_AppAnalytics& WX_AppJoin::Analytics() { return Get<WX_AppAnalytics>(S().analytics, "analytics"); }
WX_AppStage& WX_AppJoin::Stage() { return Get<WX_AppStage>(S().stage, "stage state"); }
WX_AppMap& WX_AppJoin::Map() { return Get<WX_AppMap>(S().map, "world map"); }
WX_AppLessons& WX_AppJoin::Lessons() { return Get<WX_AppLessons>(S().lessons, "lessons"); }
WX_AppServer& WX_AppJoin::Server() { return Get<WX_AppServer>(S().server, "server"); }
WX_AppSocial& WX_AppJoin::Social() { return Get<WX_AppSocial>(S().social, "social login"); }
WX_AppShops& WX_AppJoin::Shops() { return Get<WX_AppShops>(S().shops, "shops"); }
WX_AppWheel& WX_AppJoin::Wheel() { return Get<WX_AppWheel>(S().wheel, "prize wheel"); }
WX_AppNetwork& WX_AppJoin::Network() { return Get<WX_AppNetwork>(S().network, "network"); }

void WX_AppJoin::Reset() {
  Slots& s = S();
  s.analytics = nullptr;
  s.stage = nullptr;
  s.map = nullptr;
  s.lessons = nullptr;
  s.server = nullptr;
  s.social = nullptr;
  s.shops = nullptr;
  s.wheel = nullptr;
  s.network = nullptr;
  // The fallback's number and the list of reported names go too, so after a reset a missing
  // neighbour is logged afresh.
  s.unjoined.stage = 0;
  s.reported.clear();
}
