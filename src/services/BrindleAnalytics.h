#pragma once
// The game's own event log. Every scene load, popup, slide and button click
// (and the transport's requests) becomes one record of 23 texts; records are
// kept in the preference store in social play (a guest's would never leave
// the device, so none is kept), read back as one JSON array when the map has
// shown its entry popups, posted as the form field "json_encode" to the log
// server, and deleted once that server, not one it redirects to, took them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"

namespace engine {
class HttpQueue;
}

class BrindleAnalytics : public engine::Component {
 public:
  // One record; a field a writer does not set stays null.
  struct DataLog {
    static constexpr std::size_t kFields = 23;
    static const std::array<const char*, kFields>& Names();
    std::array<std::optional<std::string>, kFields> fields;

    std::optional<std::string>& operator[](const char* name);
    const std::optional<std::string>& operator[](const char* name) const;
    std::string ToJson() const;
    static std::optional<DataLog> FromJson(const std::string& text);
  };

  static BrindleAnalytics* Instance;

  std::optional<std::string> UserID;
  std::string GameVersion;
  std::string GameID;
  // "services.event_log.upload_url" (a deployment sets it; empty: no
  // upload); only https, or a server on this machine.
  std::string ServerURL;
  std::string GameName = "Wobblix Mobile";

  static constexpr const char* EventType_LoadSceneStart = "Load_Scene_Start";
  static constexpr const char* EventType_LoadSceneEnd = "Load_Scene_End";
  static constexpr const char* EventType_PopUpShow = "PopUp_Show";
  static constexpr const char* EventType_PopUpClose = "PopUp_Close";
  static constexpr const char* EventType_SlideShow = "Slide_Show";
  static constexpr const char* EventType_SlideClose = "Slide_Close";
  static constexpr const char* EventType_ButtonClick = "Button_Click";
  static constexpr const char* NetworkType_Req = "Request";
  static constexpr const char* NetworkType_Res = "Response";
  static constexpr const char* LoginType_Guest = "Guest";
  static constexpr const char* LoginType_Facebook = "Facebook";
  static constexpr const char* LogLengthKey = "BrindleAnalytics_LogLength";
  static constexpr const char* LogDataKey = "BrindleAnalytics_LogData_";
  static constexpr const char* EventIDKey = "BrindleAnalytics_EventID";
  static constexpr const char* NetworkIDKey = "BrindleAnalytics_NetworkID";
  static constexpr const char* GameIDKey = "BrindleAnalytics_GameID";

#define WX_EVENT_NAME(n) static constexpr const char* Event##n = #n;
  WX_EVENT_NAME(PopUp_Setting) WX_EVENT_NAME(PopUp_UpdateNotice) WX_EVENT_NAME(PopUp_Quit)
  WX_EVENT_NAME(PopUp_UnlockNextStage) WX_EVENT_NAME(PopUp_KeyReceived) WX_EVENT_NAME(PopUp_MessageCenter)
  WX_EVENT_NAME(PopUp_ComingSoon) WX_EVENT_NAME(PopUp_RankAndStage) WX_EVENT_NAME(PopUp_Jewel)
  WX_EVENT_NAME(PopUp_BuyCoins) WX_EVENT_NAME(PopUp_BuyLives) WX_EVENT_NAME(PopUp_NewBoostUnlock)
  WX_EVENT_NAME(PopUp_NewStageUnlock) WX_EVENT_NAME(PopUp_AskBonusMoves) WX_EVENT_NAME(PopUp_AskKeys)
  WX_EVENT_NAME(PopUp_InviteFriends) WX_EVENT_NAME(PopUp_LuckyJubbet) WX_EVENT_NAME(PopUp_NeedMoreLives)
  WX_EVENT_NAME(PopUp_NeedMoreCoins) WX_EVENT_NAME(PopUp_NeedMoreJewels) WX_EVENT_NAME(PopUp_AskLives)
  WX_EVENT_NAME(PopUp_BuyJewels) WX_EVENT_NAME(PopUp_BuyBooster)
  WX_EVENT_NAME(Slide_Goals) WX_EVENT_NAME(Slide_GameFailed) WX_EVENT_NAME(Slide_LevelComplete)
  WX_EVENT_NAME(Slide_BombExplode) WX_EVENT_NAME(Slide_NoMoreMoves) WX_EVENT_NAME(Slide_BuyExtraMoves)
  WX_EVENT_NAME(Button_Play) WX_EVENT_NAME(Button_Guest) WX_EVENT_NAME(Button_Setting) WX_EVENT_NAME(Button_OK)
  WX_EVENT_NAME(Button_Cancel) WX_EVENT_NAME(Button_EffectOn) WX_EVENT_NAME(Button_EffectOff)
  WX_EVENT_NAME(Button_SoundOn) WX_EVENT_NAME(Button_SoundOff) WX_EVENT_NAME(Button_Notification)
  WX_EVENT_NAME(Button_Notification_LifeOn) WX_EVENT_NAME(Button_Notification_LifeOff)
  WX_EVENT_NAME(Button_BuyExtraMoves) WX_EVENT_NAME(Button_UseFriend2Move) WX_EVENT_NAME(Button_UseHammer)
  WX_EVENT_NAME(Button_UseWand) WX_EVENT_NAME(Button_UseSwap) WX_EVENT_NAME(Button_BuyItem)
  WX_EVENT_NAME(Button_AskFriends) WX_EVENT_NAME(Button_Retry) WX_EVENT_NAME(Button_GameQuit)
  WX_EVENT_NAME(Button_Android_Jewel50) WX_EVENT_NAME(Button_Android_Jewel110) WX_EVENT_NAME(Button_Android_Jewel235)
  WX_EVENT_NAME(Button_Android_Jewel1450) WX_EVENT_NAME(Button_iOS_Jewel50) WX_EVENT_NAME(Button_iOS_Jewel110)
  WX_EVENT_NAME(Button_iOS_Jewel235) WX_EVENT_NAME(Button_iOS_Jewel1450) WX_EVENT_NAME(Button_Send)
  WX_EVENT_NAME(Button_CheckAll) WX_EVENT_NAME(Button_SearchText) WX_EVENT_NAME(Button_GoToStore)
  WX_EVENT_NAME(Button_FacebookLogin) WX_EVENT_NAME(Button_MessageCenter) WX_EVENT_NAME(Button_LuckyJubbet)
  WX_EVENT_NAME(Button_Lock) WX_EVENT_NAME(Button_Home) WX_EVENT_NAME(Button_Share)
  WX_EVENT_NAME(Scene_GameStart) WX_EVENT_NAME(Scene_Loader) WX_EVENT_NAME(Scene_GamePlay)
  WX_EVENT_NAME(Scene_WorldMap)
#undef WX_EVENT_NAME

  // The protocol constants with the endpoint each stands for, in order.
  struct ProtocolName {
    const char* constant;
    const char* endpoint;
  };
  static const std::array<ProtocolName, 23>& Protocols();
  static constexpr const char* Protocol_GameEnd = "Protocol_GameEnd";

  BrindleAnalytics();
  ~BrindleAnalytics() override;
  // The counters start again at creation, so that no record of this launch
  // carries a number of the last one.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetInitDatas(const std::optional<std::string>& userID, const std::string& gameVersion);
  void Reset();

  void InsertLog_UX_LoadScene_Start(const std::string& scene);
  void InsertLog_UX_LoadScene_End(const std::string& scene);
  void InsertLog_UX_PopUp_Show(const std::string& scene, const std::string& popup);
  void InsertLog_UX_PopUp_Close(const std::string& scene, const std::string& popup);
  void InsertLog_UX_Slide_Show(const std::string& scene, const std::string& slide);
  void InsertLog_UX_Slide_Close(const std::string& scene, const std::string& slide);
  void InsertLog_UX_Button_Click(const std::string& scene, const std::string& popup, const std::string& button);
  void InsertLog_Network_Request(const std::string& protocolName, const std::string& reqSize);
  void InsertLog_Network_Response(const std::string& protocolName, const std::string& resSize);

  void SetLogData(const DataLog& record);
  std::optional<DataLog> GetLogData(int index) const;
  static int GetLogLength();
  static void SetLogLength(int n);
  // The read-back; in social play it starts the upload of what it read.
  // Returns the JSON text (empty when there were no records).
  std::string SendLogs();
  void SendLogs(const std::string& jsonData) { SendLogs_Corutine(jsonData, 0); }
  // Posts the records; on success deletes the first `count` of them.
  engine::Routine SendLogs_Corutine(std::string jsonData, int count);
  void DeleteLogDatas();
  // The first `count` records gone, later ones moved down in order.
  void DeleteFirstLogDatas(int count);
  bool IsUploading() const { return uploading_; }

  static int MakeEventID();
  static int MakeNetworkID();
  static int MakeGameID();
  static int GetNetworkID();
  static void ResetEventID();
  static void ResetNetworkID();

  // gzip over bytes: the whole output, whatever its size; nullopt for input
  // that is not gzip.
  static std::string GZipCompressStr(const std::string& bytes);
  static std::optional<std::string> GZipDeCompressStr(const std::string& bytes);

  // Device facts the common fields carry.
  static std::string DeviceUniqueIdentifier();
  static std::string SystemLanguage();
  static std::string OperatingSystem();

  static void ResetStatics() { Instance = nullptr; }

 private:
  void InsertLog_UX(const char* eventType, const std::string& scene, const std::optional<std::string>& popup,
                    const std::optional<std::string>& button);
  void InsertLog_Network(const std::string& networkId, const char* networkType, const std::string& protocolName,
                         const std::optional<std::string>& reqTime, const std::optional<std::string>& resTime,
                         const std::optional<std::string>& reqSize, const std::optional<std::string>& resSize);
  void SetCommonElements(DataLog& record);
  static bool UploadAllowed(const std::string& url);

  std::unique_ptr<engine::HttpQueue> http_;
  bool uploading_ = false;
};
