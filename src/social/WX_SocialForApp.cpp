/*
 * Answers false when the FacebookManager object or its component does not exist, so callers need
 * no check.
 */
#include "social/WX_SocialForApp.h"

#include "platform/core/GameObject.h"
#include "social/FacebookManager.h"

bool WX_SocialForApp::IsFacebookLogin() const {
  auto* go = engine::GameObject::Find(FacebookManager::ObjectName);
  auto* fb = go ? go->GetComponent<FacebookManager>() : nullptr;
  return fb && fb->isLogin;
}
