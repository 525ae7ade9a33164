#pragma once
// The map's small social parts: the connect slot a guest sees where the
// friend board would be, the board that slides up and down with the buttons
// beside it, the add-friend slot and button, the invite buttons, and the
// player's own small picture.
#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "social/WX_BufferManager.h"

class Slot_ConnectFacebook : public engine::Component {
 public:
  engine::ObjectRef BT_Setting, BT_Message, RankBoard;
  // The slot's own face: shown to a guest instead of the board.
  engine::ObjectRef Slot;

  void ManagedStart() { CheckMode(); }
  void CheckMode();
  void Click_FacebookLogin();
};

class RankBoard : public engine::Component {
 public:
  struct Place {
    engine::Vec3 shown, hidden;
  };
  static constexpr float SlideSeconds = 0.5f;

  engine::ObjectRef Img_Up, Img_Down, MovingSlide, BT_function, BT_message, BT_Home;
  bool isBoardShow = false;
  bool isMoving = false;
  // Where each part stands with the board up and down.
  Place MovingSlidePlace{{0, 130, 0}, {0, 0, 0}};
  Place BT_functionPlace{{50, 185, -4}, {50, 45, -4}};
  Place BT_messagePlace{{-108.7623f, 185, -4}, {-108.7623f, 45, -4}};
  Place BT_HomePlace{{43, 270, -4}, {43, 130, -4}};

  void Start() override { HideBoard(); }
  void ClickUpAndDown();
  void ShowBoard();
  void HideBoard();
  void TweenComplete() { isMoving = false; }

 private:
  void Slide(bool show);
};

class Slot_addFriend : public engine::Component {
 public:
  void Start() override;
};

class BT_AddFriend : public engine::Component {
 public:
  void ClickButton();
};

class WorldMap_Invite_btn : public engine::Component {
 public:
  void ClickButton();
};

class WX_Slot_friend_dummy01 : public engine::Component {
 public:
  void Click_InviteFriend();
};

// The player's own small picture on the map, in social play.
class SmallMyPicture : public engine::Component {
 public:
  static constexpr float PictureScale = 0.85f;

  // Makes the frame put over the picture, under the given parent.
  std::function<engine::GameObject*(engine::GameObject* parent)> FrameGO;
  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;

  void Awake() override;
  void Start() override;
  void SetMyFace();
  void SetImg(std::optional<WX_Texture> texture);
};
