#pragma once
// The chapter gates on the map. Every chapter ends in a gate that needs three
// keys: star keys (a chapter's key boxes release theirs when its stars reach
// the box's requirement), friends' keys, bought keys or free keys after a
// wait. KeyboxManager decides which slots of the current gate are filled and
// runs the opening; Keybox is one star box of a chapter; WX_LockedManager is
// the lock with its three slots at the end of the chapter whose gate is next.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_LockedManager;
class WX_WorldMap_StartPoint;
class WX_UI_Coin;
class WX_UI_Ruby;
class WX_ChapterMover;
class WX_StartingPointChecker;
class WX_Popup_UnlockNextStage;
class WX_Popup_ComingSoon;
class WorldMapNavigatorList;

class KeyboxManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "KeyboxManager";
  static KeyboxManager* Instance();

  WX_LockedManager* mWX_LockedManager = nullptr;
  WX_WorldMap_StartPoint* mWX_WorldMap_StartPoint = nullptr;
  WX_UI_Coin* mWX_UI_Coin = nullptr;
  WX_UI_Ruby* mWX_UI_Ruby = nullptr;
  WX_ChapterMover* mChapterMover = nullptr;
  WX_StartingPointChecker* mWX_StartingPointChecker = nullptr;
  // The navigator, whose entry of the chapter just opened is refreshed.
  engine::ComponentRef<WorldMapNavigatorList> mNavigatorList;
  engine::ObjectRef ani_unlock, Img_lock;
  std::map<int, engine::ObjectRef> Keyboxs;
  std::map<int, int> KeyBoxNeedStarDictionary;
  int keysenderCount = 0;
  int lastTid = 9999;

  void SetKeyBoxNeedStarDictionary();
  void Managed_Start();
  void KeyBoxInit() { CheckView(); }
  void CheckView();
  void SetKeyBox(int keyBoxNum, engine::GameObject* keyBoxObject);
  const std::map<int, engine::ObjectRef>& GetKeybox() const { return Keyboxs; }
  bool AllLevelClearInUserMaxChapterButNotOpenKey() const;
  std::int64_t GetUnlockTime();
  void CheckFreeTime();
  void RequestFreeKey();
  void Protocol_Check_Free_Key_Response() {}
  void CheckKeySender();
  void SetKeyView(int starkeyCount);
  void OpenKeyBox(const std::string& kid);
  void BeforeHideKey();
  // A star key found on this map entry flies into its slot with the
  // key-received popup; until it lands its slot shows empty, however often
  // the map's loads fill the slots again meanwhile.
  void KeyLanded() { keyInFlight_ = false; }
  // A new entry into the map: a flight the last one never showed is dropped.
  void NewEntry() { keyInFlight_ = false; }
  void CheckAndOpenLocked();
  void SetLastKey();
  void OpenLocked();
  void Protocol_Open_Tbox_Response(const std::any& answer);

  WX_MESSAGES(KeyboxManager, {"Protocol_Open_Tbox_Response", &KeyboxManager::Protocol_Open_Tbox_Response},
              {"CheckView", &KeyboxManager::CheckView},
              {"Protocol_Check_Free_Key_Response", &KeyboxManager::Protocol_Check_Free_Key_Response})

 private:
  engine::Routine Protocol_Open_Tbox_Response_Coroutine(std::any answer);
  bool keyInFlight_ = false;
};

class Keybox : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> FlowerNo;
  int ChapterNum = 0;

  int KeyNum() const { return keyNum_; }
  void SetKeyNum(int v);
  void ManagedStart() { SetPos(); }
  void SetKeyEnable();
  void SetKeyCount();
  void SetPos();

 private:
  int keyNum_ = 1;
};

class WX_LockedManager : public engine::Component {
 public:
  static WX_LockedManager* Instance();

  WX_Popup_UnlockNextStage* mWX_Popup_UnlockNextStage = nullptr;
  KeyboxManager* mKeyboxManager = nullptr;
  engine::ObjectRef Stage_Lock;
  WX_Popup_ComingSoon* mWX_Popup_ComingSoon = nullptr;
  engine::ObjectRef key_inlock001, key_inlock002, key_inlock003;
  engine::ObjectRef key_lock001, key_lock002, key_lock003;
  bool isShowKey_1 = false, isShowKey_2 = false, isShowKey_3 = false;
  std::string TID;
  std::map<int, engine::ObjectRef> Chapters;

  void Managed_Start() {}
  void SetChapter(int levelZone, engine::GameObject* chapterObject);
  void SetStageLockParent(engine::GameObject* maxStageObject);
  void SetLockPos();
  int GetKeyPos();
  void CorrecTBox();
  bool IsOpen() const;
  void TweenUp();
  void SetKeyView(int num, bool isView);
  void Click_Lock();
  void ShowPopup_UnlockNextStage();
};
