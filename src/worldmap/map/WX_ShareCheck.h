#pragma once
// The share tick of the map's chapter and boost popups: ticked, the OK
// button shares the news; unticked, it only continues. A guest has no one to
// share with, so the button only continues.
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

namespace WX_ShareCheck {
void Toggle(const engine::ObjectRef& check, const engine::ComponentRef<engine::TextMesh>& button);
void GuestContinues(const engine::ComponentRef<engine::TextMesh>& button);
}  // namespace WX_ShareCheck
