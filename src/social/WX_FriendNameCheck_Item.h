#pragma once
// The rows of the friend pickers: a name and a tick box (one-name row), or
// two such halves side by side (two-name row). A tap flips the tick and makes
// the bound picker look at its check-all button again.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

class WX_Popup_InviteFriends;
class WX_Popup_AskKeys;
class WX_Popup_AskLives;
class WX_Popup_AskBonusMoves;

// The pickers a row can be bound to; at most one is set.
struct WX_FriendRowPickers {
  engine::ComponentRef<WX_Popup_InviteFriends> mWX_Popup_InviteFriends;
  engine::ComponentRef<WX_Popup_AskKeys> mWX_Popup_AskKeys;
  engine::ComponentRef<WX_Popup_AskLives> mWX_Popup_AskLives;
  engine::ComponentRef<WX_Popup_AskBonusMoves> mWX_Popup_AskBonusMoves;

  void Bind(WX_Popup_InviteFriends* p);
  void Bind(WX_Popup_AskKeys* p);
  void Bind(WX_Popup_AskLives* p);
  void Bind(WX_Popup_AskBonusMoves* p);
  // The first bound, in the order invite, keys, lives, bonus moves.
  void Notify();
};

class WX_FriendNameCheck_Item : public engine::Component {
 public:
  engine::ObjectRef mCheck;
  engine::ComponentRef<engine::TextMesh> mLabel;
  float NameWidth = 380;  // a longer name is cut to this
  bool isCheck = true;
  std::string name;
  std::string uid;
  WX_FriendRowPickers pickers;

  void SetLabel(const std::string& name, const std::string& uid, WX_Popup_AskBonusMoves* picker);
  void ForceChecked(bool check);
  void SetChecked();
};

class WX_FriendNameCheck_Item_B : public engine::Component {
 public:
  engine::ObjectRef Img_Back_A;
  engine::ObjectRef mCheck_A;
  engine::ComponentRef<engine::TextMesh> mLabel_A;
  bool isCheck_A = true;
  engine::ObjectRef Img_Back_B;
  engine::ObjectRef mCheck_B;
  engine::ComponentRef<engine::TextMesh> mLabel_B;
  bool isCheck_B = true;
  std::string name_A, uid_A, name_B, uid_B;
  WX_FriendRowPickers pickers;
  float NameWidth = 170;  // each half's; a longer name is cut to this

  template <class Picker>
  void SetLabel_A(const std::string& name, const std::string& uid, Picker* picker) {
    Fill(Img_Back_A, mLabel_A, name_A, uid_A, name, uid);
    pickers = {};
    pickers.Bind(picker);
  }
  template <class Picker>
  void SetLabel_B(const std::string& name, const std::string& uid, Picker* picker) {
    Fill(Img_Back_B, mLabel_B, name_B, uid_B, name, uid);
    pickers = {};
    pickers.Bind(picker);
  }
  void ForceChecked_A(bool check);
  void ForceChecked_B(bool check);
  void SetChecked_A();
  void SetChecked_B();

  bool ShownA() const;
  bool ShownB() const;

 private:
  void Fill(engine::ObjectRef& back, engine::ComponentRef<engine::TextMesh>& label, std::string& nameOut,
            std::string& uidOut, const std::string& name, const std::string& uid) const;
};
