#pragma once
// The panels a block stage shows over its board: the goals popup, pause,
// the two failed panels (plain, and the +5 moves offer), the level-failed
// popup with a tick or cross per goal, the short result panel and the
// level-clear popup; and the coin and credit counters. Each panel is an
// object of the stage scene switched on and off.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/messages/Messages.h"

namespace engine {
class GameObject;
class Sprite;
class TextMesh;
}  // namespace engine

class HeartManager;

namespace blockpuzzle {

struct GAME;
class GamePlay;
class GameClearManager;
class GameScoreManager;
class BlockRankStrip;

// The goal slots of a stage record: at most two, in the order score,
// cleared share, ingredients, sugar cubes; a goal is set when its field is
// not 0. `count` is how many goals are set (it may pass two).
struct BlockGoalSlot {
  enum class Goal { Score, Share, Material, Sugar };
  Goal goal;
  std::string icon;  // sprite name
  std::string text;
};
struct BlockGoalSlots {
  std::vector<BlockGoalSlot> slots;
  int count = 0;
};
// The map's stage popup writes the score text without the blank before
// "Score!"; the stage's popups with it.
BlockGoalSlots GoalSlotsFor(const GAME& record, bool blankBeforeScore = true);

// Fills two slot texts and icons; a slot without a goal reads "Loading..".
// Icons show by the number of goals (with three or four goals their
// visibility is left as it was).
void FillGoalSlots(const BlockGoalSlots& goals, engine::TextMesh* text1, engine::TextMesh* text2,
                   engine::Sprite* icon1, engine::Sprite* icon2);

class GamePlay_PopUp_GameStart : public engine::Component {
 public:
  engine::GameObject* Img_Background = nullptr;
  engine::Sprite* Img_clearCondition01 = nullptr;
  engine::Sprite* Img_clearCondition02 = nullptr;
  engine::TextMesh* Label_ConditionInfo_1 = nullptr;
  engine::TextMesh* Label_ConditionInfo_2 = nullptr;
  // The second slot's row: shown only when a second goal fills it.
  engine::GameObject* Row_2 = nullptr;

  void ShowPopup();
  void ClosePopup();
};

class GamePlay_PopUp_GamePause : public engine::Component {
 public:
  engine::GameObject* Img_Background = nullptr;
  void ShowPopUp();
  void ClickContinue();
  void ClickExit();
};

class GamePlay_Pause_btn : public engine::Component {
 public:
  GamePlay_PopUp_GamePause* mGamePlay_PopUp_GamePause = nullptr;
  void ButtonClick();
};

class GamePlay_PopUp_LevelFailed;

class GamePlay_PopUp_GameFailed : public engine::Component {
 public:
  engine::GameObject* Img_Background = nullptr;
  GamePlay_PopUp_LevelFailed* mGamePlay_PopUp_LevelFailed = nullptr;
  void ShowPopUp();
  void ClosePopUp();
  void Click_NoThanks();
};

class GamePlay_PopUp_GameResult : public engine::Component {
 public:
  engine::GameObject* Img_Background = nullptr;
  void ShowPopup();
  void ClosePopup();
};

class GamePlay_PopUp_LevelClear : public engine::Component {
 public:
  engine::GameObject* Switch = nullptr;
  engine::GameObject* Img_star01_empty = nullptr;
  engine::GameObject* Img_star01_full = nullptr;
  engine::GameObject* Img_star02_empty = nullptr;
  engine::GameObject* Img_star02_full = nullptr;
  engine::GameObject* Img_star03_empty = nullptr;
  engine::GameObject* Img_star03_full = nullptr;
  GameScoreManager* mGameScoreManager = nullptr;
  engine::TextMesh* Label_StageNum = nullptr;
  engine::TextMesh* Label_Score = nullptr;
  engine::TextMesh* Label_BestScore = nullptr;
  engine::TextMesh* Label_Reward = nullptr;
  // The stage's friend ranking, in social play.
  BlockRankStrip* mWorldMap_Panel_TopFriendRankBoard = nullptr;

  // One "," before the last three characters when more precede them.
  static std::string AddCommaScore(const std::string& score);
  void ShowPopup();
  void ClosePopup();
  void MoveWorldMap();
  // Stars by the stage's one star rule (BlockStars); -1 without a record.
  int CalcStarCount() const;
  void SetStarCount(int starCount);
  void SetTextRewards();
  void SetTextBestScore();
  void SetTextScore();
  void SetStageNum();
};

class GamePlay_PopUp_LevelFailed : public engine::Component {
 public:
  static constexpr const char* ObjectName = "PopUp_LevelFailed";

  engine::GameObject* Switch = nullptr;
  engine::TextMesh* Label_StageNum = nullptr;
  engine::Sprite* Img_clearCondition01 = nullptr;
  engine::Sprite* Img_clearCondition02 = nullptr;
  engine::TextMesh* Label_ConditionInfo_1 = nullptr;
  engine::TextMesh* Label_ConditionInfo_2 = nullptr;
  engine::GameObject* Icn_check01 = nullptr;
  engine::GameObject* Icn_x01 = nullptr;
  engine::GameObject* Icn_check02 = nullptr;
  engine::GameObject* Icn_x02 = nullptr;
  GameClearManager* mGameClearManager = nullptr;
  engine::GameObject* bg_clearCondition01 = nullptr;
  engine::GameObject* bg_clearCondition02 = nullptr;
  GamePlay* mGamePlay = nullptr;
  HeartManager* mHeartManager = nullptr;
  GameScoreManager* mGameScoreManager = nullptr;
  // The stage's friend ranking, in social play.
  BlockRankStrip* mWorldMap_Panel_TopFriendRankBoard = nullptr;

  virtual ~GamePlay_PopUp_LevelFailed() = default;
  void ShowPopup();
  void ClosePopup();
  void RetryGame();
  virtual void MoveWorldMap();
  void Protocol_GameStart_Response(const std::any& arg);
  void SetStageConditions();
  void SetClearConditions(const BlockGoalSlots& goals);
  void CheckSuccess(int num, bool isSuccess);
  void SetStageNum();

  WX_MESSAGES(GamePlay_PopUp_LevelFailed,
              {"Protocol_GameStart_Response", &GamePlay_PopUp_LevelFailed::Protocol_GameStart_Response})
};

class UI_Coin : public engine::Component {
 public:
  engine::TextMesh* Label_CoinCount = nullptr;
  void Start() override { ResetCount(); }
  void ResetCount();
};

class UI_Ruby : public engine::Component {
 public:
  engine::TextMesh* Label_RubyCount = nullptr;
  void Start() override { ResetCount(); }
  void ResetCount();
};

// The component T on the scene object of that name; null when there is none.
template <class T>
T* FindOnObject(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

// A short message over a block screen: a title, what happened and OK, with
// a second button where something can be done about it (the gem shop); with
// no life left, the time to the next one counting down. In the stage scene
// it holds the board's taps while it shows.
class Popup_BlockNotice : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_BlockNotice";
  static constexpr const char* kHold = "Popup_BlockNotice";
  static Popup_BlockNotice* Build(engine::GameObject* root);
  // The notice of the block screen showing; null when none is.
  static Popup_BlockNotice* Find();

  engine::GameObject* Switch = nullptr;
  engine::TextMesh* Label_Title = nullptr;
  engine::TextMesh* Label_Text = nullptr;
  engine::TextMesh* Label_Timer = nullptr;
  engine::GameObject* BT_OK = nullptr;
  engine::GameObject* BT_Action = nullptr;
  engine::TextMesh* Label_Action = nullptr;

  // action, when given, is a second button named actionLabel.
  void Show(const std::string& title, const std::string& text, const std::string& actionLabel = {},
            std::function<void()> action = {});
  // No life to play: when the refill brings the next one, kept up to date.
  void ShowNoLives(HeartManager& hearts);
  void Close();
  bool IsOpen() const;

 private:
  std::function<void()> action_;
  HeartManager* timing_ = nullptr;
  bool holding_ = false;
};

// A pressable picture of the block screens: sprite, click box and fn.
engine::GameObject* BlockButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                engine::Vec2 size, engine::Vec3 pos, std::function<void()> fn);

// The lives of the block game: the map's manager, else one of its own under
// owner (no labels; it refills lives as the map's does).
HeartManager* BlockHearts(engine::GameObject* owner);

}  // namespace blockpuzzle
