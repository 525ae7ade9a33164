#pragma once
// One person of the map's friend board or of a stage's ranking list: rank,
// first name, picture and a send-life button. Board rows may offer a coin
// bonus to collect instead; ranking rows show the best score. The three
// stand-in players of a ranking ("AI_1" .. "AI_3") have faces of our own and
// invite friends when their life button is pressed.
#include <any>
#include <optional>
#include <string>

#include "app/records/SocialRecords.h"
#include "app/records/StageRecords.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "social/WX_BufferManager.h"

class FacebookManager;

class WorldMap_Friend_slot : public engine::Component {
 public:
  // Where the delivered picture sits over the placeholder face.
  static constexpr float PictureScale = 1.12f;

  engine::ObjectRef IMG_sendCoin, IMG_sendLife, BT_Life;
  engine::ComponentRef<engine::Sprite> Friend_face;
  engine::ComponentRef<engine::TextMesh> Label_Name;
  engine::ObjectRef Img_LifeCheck;
  engine::ComponentRef<engine::TextMesh> Label_FriendScore, Label_Ranking_no;
  engine::ComponentRef<engine::Sprite> Frame, RankBadge;
  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;
  engine::ComponentRef<FacebookManager> mFacebookManager;
  std::string uid;

  // The row template: a card of the given size centred on the object.
  static constexpr float Width = 92, Height = 132;
  static WorldMap_Friend_slot* Make(engine::GameObject* parent);

  void Awake() override;

  // A friend of the map board, and a row of a stage's ranking.
  void SetDatas(WX_FRIENDS& record, int rank);
  void SetDatas(const WX_RANK& record, int rank);
  void SetDatasFromFBID(const std::string& id, int rank);
  void SetImg(std::optional<WX_Texture> texture);
  void GetUserInfoCallback(int rank, const std::string& name);
  void SetName(const std::string&) {}
  void CheckSendHeart(const std::string& id);
  void SendHeart();
  void SendHeartNetwork();
  void Click_CollectCoin();
  void Protocol_Collect_Friend_Bonus_Response(const std::any& answer);
  void CompleteFacebook();

  bool IsOwnRow() const;
  // The picture a frame shows now, when one was delivered.
  engine::GameObject* Picture() const;

  WX_MESSAGES(WorldMap_Friend_slot, {"CompleteFacebook", &WorldMap_Friend_slot::CompleteFacebook},
              {"Protocol_Collect_Friend_Bonus_Response", &WorldMap_Friend_slot::Protocol_Collect_Friend_Bonus_Response})

 private:
  // Who the row shows, its frame and its life or coin button.
  void SetPerson(const std::string& id, const std::string& prefix, int rank, bool coinBonus);
  void RequestPicture(const std::string& id);
  void SetFrame(bool own);
};

// The invite picker of the scene; the player is told plainly when it has none.
void WX_OpenInvitePicker();
