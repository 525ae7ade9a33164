#pragma once
// The game's one door to the social network, on the persistent object
// "FacebookManager". The network is the local stand-in
// (platform/services/SocialNetwork): with a profile it is logged in as the
// profile's player and serves its friends; without one the game is a guest
// and every social action says so plainly and leaves no cover up.
//
// The app-request operations open the network's request dialog and then tell
// the game server what was sent; the server's answer brings the caller's
// completion by the route the request names.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/messages/Messages.h"
#include "platform/services/SocialNetwork.h"

// How the scene on screen tells the player a login's result; the map hands
// its result boxes over while it stands.
class WX_LoginResultView {
 public:
  virtual ~WX_LoginResultView() = default;
  // No social profile to log in with.
  virtual void ShowLoginFailed() = 0;
  // Logged in: the map has come back with the friends.
  virtual void ShowLoggedIn() = 0;
};

class PopupLoginFacebook;

class FacebookManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "FacebookManager";
  // What a guest is told when a social action cannot go on.
  static constexpr const char* NotLoggedInText = "You are not logged in to play with friends.";
  // What a guest who asks to log in is told where no social network is set up.
  static constexpr const char* NoLoginHereText =
      "Logging in is not available here, so you play on as a guest. Your progress stays on this computer.";

  // Offers a guest the login, saying what it brings; its yes step logs in.
  static void OfferLogin(PopupLoginFacebook* prompt, const std::string& gain);

  using ResponseStringDelegate = std::function<void(int rank, const std::string& name)>;
  struct Data_StageRankDelegate {
    int Rank = 0;
    ResponseStringDelegate CallBackResponseStringDelegate;
  };

  bool isInit = false;
  bool isLogin = false;
  std::map<std::string, Data_StageRankDelegate> callBackResponseStringDelegateList;
  std::string GetFriends_GoName, GetFriends_methodName;
  std::string SendHeartAppRequest_GoName;
  bool ShowAppRequest_SendAll_NotYet = false;
  bool RequestHeartAppRequest_NotYet = false;
  bool AppRequest_Popup_AskKeys_NotYet = false;
  bool AskAddMove_AppRequest_NotYet = false;
  bool ShowAppRequest_InviteFriends_NotYet = false;

  static FacebookManager* Find();
  // Logged in with the social network, as the title and the map ask it.
  static bool IsLoggedIn();

  void Awake() override;
  void Start() override;

  // The scene's result boxes, or none (a notice line says it instead). A
  // login from the map reloads the map: the next view handed over shows it.
  void SetLoginResultView(WX_LoginResultView* view);
  WX_LoginResultView* LoginResultView() const { return mLoginView; }

  void CallFBInit(std::function<void()> action);
  void CallFBLogin();
  void CallFBLogout();

  // The friends of the logged-in player, with what the map shows of them;
  // empty for a guest. The player's own id and name.
  const std::vector<engine::SocialFriend>& Friends() const;
  const engine::SocialFriend* FindFriend(const std::string& id) const;
  std::string MyName() const;
  // The friend list as FB_Friends JSON: {"data": [{"name": ..., "id": ...}]}.
  std::string FriendsJson() const;

  void GetFriends(const std::string& myId, const std::string& goName, const std::string& methodName);
  void GetUserInfo(const std::string& uid, int rank, ResponseStringDelegate callback);
  void SendHeartAppRequest(const std::vector<std::string>& uids, const std::string& objectName);
  void ShowAppRequest_SendAll(const std::vector<std::string>& uids, bool notYet);
  void RequestHeartAppRequest_Popup_AskLives(const std::vector<std::string>& uids, bool notYet);
  void AppRequest_Popup_AskKeys(const std::vector<std::string>& uids, bool notYet);
  void AskAddMove_AppRequest(const std::vector<std::string>& uids, bool notYet);
  void ShowAppRequest_InviteFriends(const std::vector<std::string>& uids, bool notYet);
  void ShowAppRequest_SendSpecipic(const std::vector<std::string>& uids);
  void ShowAppRequest_SendHeartForRequest(const std::vector<std::string>& uids);
  void ShowAppRequest_SendKeyForRequest(const std::vector<std::string>& uids);
  void ShowAppRequest_SendBoostForRequest(const std::vector<std::string>& uids);
  void ShowAppRequest_SendBoostForRecv(const std::vector<std::string>& uids);
  void ShowAppRequest();
  void Feed_NewStageOpen();
  void Feed_FreeCoin_GetKey();
  void Feed_FreeCoin_OpenBoost();
  void CheckPermissions();
  // True when it opened the permission popup and the caller must stop; the
  // caller's closed callback then runs when the permission popup closes, so
  // a queue that opened the caller goes on.
  bool ShowPermissionCheckPopup(std::function<void()> onClosed = {});

  // The sendtype of each app request, as the local server reads it.
  struct SendType {
    static constexpr const char* Life = "life";
    static constexpr const char* LifeRequest = "life_request";
    static constexpr const char* Key = "key";
    static constexpr const char* KeyRequest = "key_request";
    static constexpr const char* Booster = "booster";
    static constexpr const char* BoosterRequest = "booster_request";
    static constexpr const char* Invite = "invite";
  };

  WX_MESSAGES(FacebookManager, {"CallFBInit", &FacebookManager::CallFBInitMessage},
              {"CallFBLogin", &FacebookManager::CallFBLogin}, {"CallFBLogout", &FacebookManager::CallFBLogout},
              {"ShowAppRequest", &FacebookManager::ShowAppRequest},
              {"Feed_NewStageOpen", &FacebookManager::Feed_NewStageOpen},
              {"Feed_FreeCoin_GetKey", &FacebookManager::Feed_FreeCoin_GetKey},
              {"Feed_FreeCoin_OpenBoost", &FacebookManager::Feed_FreeCoin_OpenBoost})

 private:
  void CallFBInitMessage() { CallFBInit(nullptr); }
  void OnInitComplete();
  // Takes the network's session: the player's id and token, the play mode.
  void TakeSession();
  void DropSession();
  // A guest's social action: the plain word, the cover down. False then.
  bool RequireLogin(const char* what);
  // The dialog's result as the servers's recvURL; empty with no friend in it.
  std::string Dialog(const char* what, const std::vector<std::string>& uids);
  std::function<void()> initEndAction;
  WX_LoginResultView* mLoginView = nullptr;
  bool mLoggedInNoticeDue = false;
};
