#pragma once
// The message center's popup and its row templates.
#include "economy/popups/PopupMapLock.h"
#include "platform/core/GameObject.h"

class WX_Popup_MessageCenter;

struct WX_MessageCenterScene {
  static WX_Popup_MessageCenter* Build(engine::GameObject* root, PopupMapLock& lock);
};
