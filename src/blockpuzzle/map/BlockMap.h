#pragma once
// The block map scene ("Block/WorldMap"): stage nodes in chapters of ten
// with their stars and goal balls, the player's marker, the stage popup
// with its goals and item rows, the buy popup, the music and effect
// switches and the settings popup. The stage popup's play button starts a
// stage through the start manager.
#include <any>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

namespace engine {
class GameObject;
class Scene;
class Sprite;
class TextMesh;
}  // namespace engine

class HeartManager;
class BT_Login;
class BT_LogOut;
class FacebookManager;
class WorldMap_Friend_slot;

namespace engine {
class ListLayout;
class ScrollArea;
}  // namespace engine

namespace blockpuzzle {

class Popup_Rank;
class BlockRankStrip;
class Popup_RankAndStage;
class WorldMap_Popup_BuyItem;
class UI_Coin;
class UI_Ruby;

class Popup_BlockNotice;

class GameStartManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GameStartManager";
  HeartManager* mHeartManager = nullptr;
  // Says why a stage does not start.
  Popup_BlockNotice* mNotice = nullptr;
  int currentStageNum = 0;

  // A stage the reader refuses costs no life and says why; with no life
  // left it says when the next one comes.
  void GameStart(int currentStageNum);
  void Protocol_GameStart_Response(const std::any& arg);
  WX_MESSAGES(GameStartManager, {"Protocol_GameStart_Response", &GameStartManager::Protocol_GameStart_Response})
};

class Stage_X : public engine::Component {
 public:
  engine::GameObject* Img_Star1 = nullptr;
  engine::GameObject* Img_Star2 = nullptr;
  engine::GameObject* Img_Star3 = nullptr;
  engine::GameObject* Img_Background = nullptr;
  engine::GameObject* Blue_img = nullptr;
  engine::GameObject* Gray_img = nullptr;
  engine::GameObject* Green_img = nullptr;
  engine::GameObject* Red_img = nullptr;
  engine::GameObject* Yellow_img = nullptr;
  engine::GameObject* BG_Blue = nullptr;
  engine::GameObject* BG_Gray = nullptr;
  engine::GameObject* BG_Green = nullptr;
  engine::GameObject* BG_Red = nullptr;
  engine::GameObject* BG_Yellow = nullptr;
  engine::TextMesh* Label = nullptr;
  bool clearScoreSwitch = false, clearMoveSwitch = false, clearDestroySwitch = false, clearMaterialSwitch = false,
       clearCollectSurgar = false;
  int starCount = 0;
  Popup_RankAndStage* mPopup = nullptr;

  // The number in the object's name ("Stage_" + n); 0 when it holds none.
  int Number() const;
  // "007", "042", "123".
  static std::string NumberText(int n);
  void Setup();
  void ClickStage();
};

class Img_UserArrow : public engine::Component {
 public:
  engine::GameObject* Panel_Stage = nullptr;
  // Onto the node named exactly "Stage_" + the open stage.
  void SetArrowPos();
};

class WorldMap_Popup_RankAndStage_Items : public engine::Component {
 public:
  engine::GameObject* BT_Item_1_Ladle = nullptr;
  engine::GameObject* BT_Item_2_Champagne = nullptr;
  engine::GameObject* BT_Item_3_ColorPot = nullptr;
  engine::GameObject* BT_Item_4_Whisk = nullptr;
  engine::GameObject* Img_Plus[4] = {};
  engine::TextMesh* Label_ItemCount[4] = {};
  Popup_RankAndStage* mPopup_RankAndStage = nullptr;
  WorldMap_Popup_BuyItem* mWorldMap_Popup_BuyItem = nullptr;

  virtual ~WorldMap_Popup_RankAndStage_Items() = default;
  virtual void SetItems(int CurrentStageNum);
  static void SetItemPos(engine::GameObject* go, int itemPos);
  void BuyItem_Laddle();
  void BuyItem_Champagne();
  void BuyItem_ColorPot();
  void BuyItem_Whisk();
};

class Popup_RankAndStage : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_RankAndStage";
  engine::GameObject* Switch = nullptr;
  int CurrentStageNum = 0;
  engine::GameObject* Img_star_empty[3] = {};
  engine::GameObject* Img_star_full[3] = {};
  engine::TextMesh* Label_StageNum = nullptr;
  engine::GameObject* ClearCondition01 = nullptr;
  engine::GameObject* ClearCondition02 = nullptr;
  engine::TextMesh* Label_ConditionInfo_1 = nullptr;
  engine::TextMesh* Label_ConditionInfo_2 = nullptr;
  engine::Sprite* Img_clearCondition01 = nullptr;
  engine::Sprite* Img_clearCondition02 = nullptr;
  GameStartManager* mGameStartManager = nullptr;
  WorldMap_Popup_RankAndStage_Items* mWorldMap_Popup_RankAndStage_Items = nullptr;
  UI_Coin* mUI_Coin = nullptr;
  UI_Ruby* mUI_Ruby = nullptr;
  // The stage's ranking rows, in social play: the strip's scroll area and
  // list.
  BlockRankStrip* mRankStrip = nullptr;
  engine::ScrollArea* Panel_Scroll = nullptr;
  engine::ListLayout* Content = nullptr;
  // The top-three popup and the button that opens it (social play only).
  Popup_Rank* mPopup_Rank = nullptr;
  engine::GameObject* BT_Rank = nullptr;

  void ShowPopup(int _stageNum, int starCount, bool clearScoreSwitch, bool clearMoveSwitch, bool clearDestroySwitch,
                 bool clearMaterialSwitch, bool clearCollectSurgar);
  void SetStarCount(int starCount);
  void SetClearConditions(int _stageNum);
  void PlayGame();
  void ReturnWorldMap();
  void SetFriendList();
  void OpenRank();
  void BuyItem_Laddle();
  void BuyItem_Champagne();
  void BuyItem_ColorPot();
  void BuyItem_Whisk();
  void Response_Protocol_Exchange_Credit(const std::any& arg);
  // Posts the exchange and, when it is refused, says why.
  void BuyItem(const char* iid);

  WX_MESSAGES(Popup_RankAndStage, {"BuyItem_Laddle", &Popup_RankAndStage::BuyItem_Laddle},
              {"BuyItem_Champagne", &Popup_RankAndStage::BuyItem_Champagne},
              {"BuyItem_ColorPot", &Popup_RankAndStage::BuyItem_ColorPot},
              {"BuyItem_Whisk", &Popup_RankAndStage::BuyItem_Whisk},
              {"Response_Protocol_Exchange_Credit", &Popup_RankAndStage::Response_Protocol_Exchange_Credit})
};

// The music and effect switches: the off picture shows while off. They
// store the shared switch and change nothing else.
class WorldMap_BT_Music : public engine::Component {
 public:
  engine::GameObject* Img_Disable = nullptr;
  void Start() override { SetState(); }
  void ClickButton();
  void SetState();
};

class WorldMap_BT_Effect : public engine::Component {
 public:
  engine::GameObject* Img_Disable = nullptr;
  void Start() override { SetState(); }
  void ClickButton();
  void SetState();
};

// The settings popup's switches; the map's own switch follows each click,
// so both always show the stored state.
class BT_SoundOnOff : public engine::Component {
 public:
  engine::TextMesh* mLabel = nullptr;
  WorldMap_BT_Music* mMapSwitch = nullptr;
  void ClickButton();
  void SetType(bool isOnOff);
};

class BT_EffectOnOff : public engine::Component {
 public:
  engine::TextMesh* mLabel = nullptr;
  WorldMap_BT_Effect* mMapSwitch = nullptr;
  void ClickButton();
  void SetType(bool isOnOff);
};

class SettingPopUp : public engine::Component {
 public:
  BT_Login* mBT_Login = nullptr;
  BT_LogOut* mBT_LogOut = nullptr;
  engine::GameObject* Img = nullptr;
  engine::GameObject* BT_SettingPopUpClose = nullptr;
  BT_EffectOnOff* mBT_EffectOnOff = nullptr;
  BT_SoundOnOff* mBT_SoundOnOff = nullptr;
  void ShowPopUp(bool isFacebookLogin);
  void ClosePopUp();
};

class BlockWorldMap : public engine::Component {
 public:
  static constexpr const char* kSceneName = "WorldMap";
  static constexpr int kChapterSize = 10;
  static void BuildScene(engine::Scene& scene);
  // The map showing; null when none.
  static BlockWorldMap* Find();
  // A stage to start once the map is up (the launch's --block-stage).
  static inline int PendingStage = 0;

  GameStartManager* mGameStartManager = nullptr;
  Popup_RankAndStage* mPopup = nullptr;
  WorldMap_Popup_BuyItem* mBuyItem = nullptr;
  Img_UserArrow* mArrow = nullptr;
  engine::GameObject* Panel_Stage = nullptr;
  SettingPopUp* mSettings = nullptr;
  Popup_Rank* mPopup_Rank = nullptr;
  HeartManager* mHearts = nullptr;
  Popup_BlockNotice* mNotice = nullptr;

  void Start() override;
  // A login or logout since the map was built brings the block data again
  // (with or without friends) and the map anew.
  void Update() override;
  Stage_X* Node(int stageNum) const;

 private:
  engine::ComponentRef<FacebookManager> social_;
  bool reloading_ = false;
};

// Every static of the block game back to its value at start, for tests.
void ResetBlockGame();

}  // namespace blockpuzzle
