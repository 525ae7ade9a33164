#pragma once
// The social-network client on the persistent object "FacebookManager". The
// game plays as a guest, so nobody is ever logged in: initialisation marks
// the client ready and hides the loading cover.
#include <functional>

#include "platform/core/Messages.h"

class FacebookManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "FacebookManager";

  bool isLogin = false;
  bool IsInitialized = false;
  bool IsStarted = false;

  void Start() override;
  void CallFBInit(std::function<void()> action);

  WX_MESSAGES(FacebookManager, {"CallFBInit", &FacebookManager::CallFBInitMessage})

 private:
  void CallFBInitMessage() { CallFBInit(nullptr); }
  void OnInitComplete();
  std::function<void()> initAction_;
};
