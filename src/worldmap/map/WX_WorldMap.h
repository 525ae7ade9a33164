#pragma once
// The world map's root controller, on the root object "WorldMap". Every entry
// into the map starts its parts in three steps: the root, the chapter strip's
// loader, the navigator; then either the entry queue runs or a brand-new
// player goes straight into stage 1. The root also joins the map's parts:
// it is the entry queue's view of the popups.
#include <memory>

#include "app/scenes/WX_SceneController.h"
#include "platform/core/SceneManager.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"

class WX_ChapterMover;
class WorldMapLoader;
class WX_Popup_RankAndStage;
class WX_StagePopupBoosts;
class WX_StageManager;
class WX_StartingPointChecker;
class WX_GameStartManager;
class WX_Popup_ComingSoon;
class PopupSepcialSummerSale;
class LoginRewardManager;
class Popup_NewBoostUnlock;
class KeyboxManager;
class WX_LockedManager;
class WX_Popup_UnlockNextStage;
class Popup_NewStageUnlock;
class WX_Popup_KeyReceived;
class WX_Popup_MessageCenter;
class WX_Popup_InviteFriends;
class WX_Popup_AskKeys;
class WorldMapNavigatorList;
class WX_ToolTipManager;
class WorldMapNavigatorManager;
class WX_WorldMap_Ranking_Board;
class WX_Bottom_Friend;
class Slot_ConnectFacebook;
class Popup_DailyBonus;
class Popup_MagicSpin;
class Popup_LuckyJubbet_A;
class PopupAttractMobileEvent;
class ThanksGivingEventManager;
class Lock_Position;

// The banner promotion's part in each start of the map, for a player
// logged in with the social network: its small icon and its request. The
// scene that holds the promotion provides it.
class WX_MapBanner {
 public:
  virtual ~WX_MapBanner() = default;
  virtual engine::GameObject* GetSmallIcon() = 0;
  // A banner and its pictures are here.
  virtual bool IsLoaded() const = 0;
  // A banner server is set: without one there is nothing to reach.
  virtual bool HasServer() const = 0;
  virtual void Managed_Start() = 0;
};

class WX_WorldMap : public WX_SceneController, public WX_MapEntryPopups {
 public:
  WX_MapBanner* mBanner = nullptr;
  std::string_view ControlledScene() const override { return "WorldMap"; }

  engine::ComponentRef<WX_ChapterMover> mChapterMover;
  engine::ObjectRef Panel_Stage;
  engine::ComponentRef<WX_StartingPointChecker> mWX_StartingPointChecker;
  engine::ComponentRef<WX_WorldMap_StartPoint> mWX_WorldMap_StartPoint;
  engine::ComponentRef<WX_Popup_RankAndStage> mWX_Popup_RankAndStage;
  engine::ComponentRef<WX_GameStartManager> mWX_GameStartManager;
  engine::ComponentRef<WorldMapLoader> mWorldMapLoader;
  engine::ComponentRef<WX_StageManager> mWX_StageManager;
  engine::ComponentRef<WX_Popup_ComingSoon> mWX_Popup_ComingSoon;
  engine::ComponentRef<PopupSepcialSummerSale> mPopupSepcialSummerSale;
  engine::ComponentRef<LoginRewardManager> mLoginRewardManager;
  engine::ComponentRef<Popup_NewBoostUnlock> mPopup_NewBoostUnlock;
  engine::ObjectRef BT_DailyBonus;
  engine::ObjectRef BT_MagicSpin, BT_MagicSpin1, BT_Halloween;
  engine::ComponentRef<Popup_DailyBonus> mPopup_DailyBonus;
  engine::ComponentRef<Popup_MagicSpin> mPopup_MagicSpin;
  engine::ComponentRef<Popup_LuckyJubbet_A> mPopup_LuckyJubbet_A;
  engine::ComponentRef<PopupAttractMobileEvent> PopupAttractMobileEventScript;
  engine::ComponentRef<ThanksGivingEventManager> mThanksGivingEventManager;
  engine::ComponentRef<KeyboxManager> mKeyboxManager;
  engine::ComponentRef<WX_LockedManager> mWX_LockedManager;
  engine::ComponentRef<WX_Popup_UnlockNextStage> mWX_Popup_UnlockNextStage;
  engine::ComponentRef<Popup_NewStageUnlock> mPopup_NewStageUnlock;
  engine::ComponentRef<WX_Popup_KeyReceived> mWX_Popup_KeyReceived;
  engine::ComponentRef<WX_Popup_MessageCenter> mWX_Popup_MessageCenter;
  engine::ComponentRef<WX_Popup_InviteFriends> mWX_Popup_InviteFriends;
  engine::ComponentRef<WX_Popup_AskKeys> mWX_Popup_AskKeys;
  engine::ComponentRef<WorldMapNavigatorList> mNavigatorList;
  engine::ComponentRef<WorldMapNavigatorManager> mNavigatorManager;
  engine::ComponentRef<WX_ToolTipManager> mWX_ToolTipManager;
  engine::ComponentRef<WX_WorldMap_Ranking_Board> mWX_WorldMap_Ranking_Board;
  engine::ComponentRef<WX_Bottom_Friend> mWX_Bottom_Friend;
  // Keeps the chapter strip's panel at x = 0.
  engine::ComponentRef<Lock_Position> mLock_Position;
  engine::ComponentRef<Slot_ConnectFacebook> Slot_ConnectFacebookScript, Slot_ConnectFacebookScript2;
  // The new-stages notice, a popup of the platform services the game adds.
  engine::ComponentRef<PopupBase> PopupNewStageUpdateScript;

  void Managed_Start() override;
  void Managed_Start_B();
  // The banner's icon off, on again with the internet, and its request.
  void StartBanner();
  void NavigatorLoaded();
  void RefreshStage();
  void BroadcastMessage_ChangeOrientation() override;

  // The entry queue's popups.
  void RaiseKeyFlags() override;
  bool Show(WX_MapRules::DefShowPopUp entry, WX_CallBackDelegate next) override;
  void SendLogs() override;

  // The stage-start path for the --stage testing aid.
  static void RequestStage(int stage);
  // A stage to enter as soon as the map has started (the --stage testing aid).
  static inline int PendingStage = 0;
  static inline bool mNotiReset = false;

  // The pre-stage boost panel the stage popup drives.
  void SetBoosts(std::unique_ptr<WX_StagePopupBoosts> boosts);

  static void BuildScene(engine::Scene& scene);
  static void RegisterTemplates();
  static void Reset();

 private:
  std::unique_ptr<WX_StagePopupBoosts> mBoosts;
};
