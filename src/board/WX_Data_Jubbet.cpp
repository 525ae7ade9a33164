/*
 * Keeps a cell's type in step with its live view, and restores saved cell data while leaving the
 * current view and object attached.
 */
#include "board/WX_Data_Jubbet.h"

WX_Data_Jubbet::ViewTypeFollower WX_Data_Jubbet::FollowViewType = nullptr;

void WX_Data_Jubbet::SetJubbetType(JUBBET_TYPE type) {
  jubbetType_ = type;
  if (JubbetClass && FollowViewType) FollowViewType(*JubbetClass, type);
}

void WX_Data_Jubbet::RestoreDataFrom(const WX_Data_Jubbet& saved) {
  WX_Jubbet* view = JubbetClass;
  engine::GameObject* object = JubbetGameObject;
  *this = saved;
  JubbetClass = view;
  JubbetGameObject = object;
}
