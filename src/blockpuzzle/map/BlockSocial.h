#pragma once
// The block map's social side, for a player logged in with the social
// network: the friend panel, the user slot (one ranking entry: rank, score,
// name, picture and whether a life went to that player today) and the
// top-three ranking popup of a stage. Pictures come from the profile-picture
// cache, which takes a GIF by its first frame. A guest has no friends and no
// rankings: the popup's button is off and no slot is filled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "social/WX_BufferManager.h"

namespace engine {
class TextMesh;
class ScrollArea;
class ListLayout;
}  // namespace engine

class FacebookManager;
class WorldMap_Friend_slot;

namespace blockpuzzle {

struct RANK;

// A friend view of the panel; it shows nothing.
class Friend_X : public engine::Component {
 public:
  void SetDatas(const std::string& imgPath, const std::string& name);
};

// Hands the first three friends of the block data to its views.
class FriendInfoPanel : public engine::Component {
 public:
  Friend_X* Friend_1 = nullptr;
  Friend_X* Friend_2 = nullptr;
  Friend_X* Friend_3 = nullptr;
  void Start() override { SetFriendsInfo(); }
  // The number of friends handed on.
  int SetFriendsInfo();
};

class WorldMap_Slot_UserInfo : public engine::Component {
 public:
  static constexpr const char* PictureName = "Img_MyFace";
  std::string ImgPath;
  engine::GameObject* Icn_check = nullptr;
  engine::GameObject* Icn_plus = nullptr;
  engine::GameObject* bg_friendFace = nullptr;
  engine::TextMesh* txt_ranking = nullptr;
  engine::TextMesh* txt_name = nullptr;
  engine::TextMesh* txt_score = nullptr;
  engine::ComponentRef<FacebookManager> mFacebookManager;
  std::string uid;

  // A slot under parent; with sendButton it has the send picture and mark.
  static WorldMap_Slot_UserInfo* Make(engine::GameObject* parent, const std::string& name, engine::Vec3 pos,
                                      bool sendButton);

  void SetDatas(const std::string& rank, const std::string& score, const std::string& uid);
  void CheckSendHeart(const std::string& uid);
  void SendHeart();
  void GetUserInfoCallback(int rank, const std::string& name);
  // Asks the picture cache for the picture at imgPath.
  void SetImg(const std::string& imgPath);
  // The delivered picture over the placeholder face; none keeps the face.
  void ShowPicture(std::optional<WX_Texture> texture);
};

// One row of the ranking popup: the picture, name and best score of a rank.
class Friend_Item_X : public engine::Component {
 public:
  engine::GameObject* Img_Face = nullptr;
  engine::TextMesh* Label_Name = nullptr;
  engine::TextMesh* Label_Score = nullptr;
  std::string uid;

  void SetDatas(const std::string& fbID, const std::string& name, const std::string& rank, const std::string& score);
  void SetName(const std::string& name);
  void SetImg(const std::string& imgPath);
  void ShowPicture(std::optional<WX_Texture> texture);
};

class Popup_Rank : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_Rank";
  engine::GameObject* Switch = nullptr;
  Friend_Item_X* Friend_Item_1 = nullptr;
  Friend_Item_X* Friend_Item_2 = nullptr;
  Friend_Item_X* Friend_Item_3 = nullptr;
  // The player's own entry under the three.
  WorldMap_Slot_UserInfo* mMySlot = nullptr;
  engine::TextMesh* Label_Title = nullptr;

  static Popup_Rank* Build(engine::GameObject* root);

  void ShowPopup(int stageNum);
  void ClosePopup();
  // Ranks 1 to 3 of the stage into their rows; rows without a rank are off.
  void SetRankList(int stageNum);
  void GetUserInfoCallback(int rank, const std::string& name);
  Friend_Item_X* Row(int rank) const;
};

// A strip of a stage's ranking rows (rank, face, name, best score and the
// life button of the line puzzle's row), shown under the stage popup and
// the stage's clear and failed popups in social play; a guest has no
// friends to rank, and the strip stays off.
class BlockRankStrip : public engine::Component {
 public:
  static constexpr float RankItemLength = 98;
  engine::ScrollArea* Panel_Scroll = nullptr;
  engine::ListLayout* Content = nullptr;
  std::function<WorldMap_Friend_slot*(engine::GameObject* parent)> Prefab_Friend_slot;

  // The strip under parent, its centre at pos, off.
  static BlockRankStrip* Build(engine::GameObject* parent, engine::Vec3 pos);
  // The stage's rows in social play, the strip off for a guest.
  void SetFriendList(int stageNum);
  void Clear();
};

// Ranking rows of a stage in the block data; none without a tree or record.
const std::vector<RANK>* StageRanks(int stageNum);
// Whether the social network has the player logged in.
bool BlockSocialPlay();

}  // namespace blockpuzzle
