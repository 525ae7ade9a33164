#include "social/FacebookManager.h"

#include "app/WX_SceneManager.h"
#include "platform/base/Log.h"

void FacebookManager::Start() {
  IsStarted = true;
  if (!isLogin)
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
}

void FacebookManager::CallFBInit(std::function<void()> action) {
  initAction_ = std::move(action);
  OnInitComplete();
}

void FacebookManager::OnInitComplete() {
  IsInitialized = true;
  if (!isLogin)
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
  if (initAction_) {
    auto action = std::move(initAction_);
    initAction_ = nullptr;
    action();
  }
}
