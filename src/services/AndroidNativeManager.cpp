/*
 * Carries permission requests to the Android side and their answers back, and runs the share and
 * privacy buttons. CallJavaFunc keeps the callback in a slot for its kind and calls a bridge
 * method; the answer comes back as text through CallAppFuncMessage, is split by ParseAnswer and is
 * handed to the waiting callback. Requests do nothing until Awake has obtained both activity and
 * context. The buttons are separate: they listen to their own Clickable and open addresses from
 * the settings.
 */
#include "services/AndroidNativeManager.h"

#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/AddressOpener.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/Clickable.h"

using Kind = AndroidNativeManager::AndroidNativeDataType;

AndroidNativeManager* AndroidNativeManager::Instance() {
  if (auto* kept = instance_.get()) return kept;
  // An object already in the scene is preferred, so a new one is made just when neither the kept
  // reference nor the search finds any.
  if (auto* found = engine::GameObject::FindObjectOfType<AndroidNativeManager>()) {
    instance_ = found;
    return found;
  }
  auto* made = engine::GameObject::Create(ObjectName)->AddComponent<AndroidNativeManager>();
  instance_ = made;
  return made;
}

void AndroidNativeManager::Awake() {
  currentActivity_ = engine::NativeBridge::CurrentActivity();
  if (currentActivity_) currentContext_ = engine::NativeBridge::ApplicationContext(*currentActivity_);
  // isSet_ stays false here, which makes CallJavaFunc return before it dereferences
  // currentActivity_.
  if (!currentActivity_ || !currentContext_) {
    spdlog::error("[AndroidNativeManager] no activity from the player");
    return;
  }
  isSet_ = true;
}

const char* AndroidNativeManager::Name(AndroidNativeDataType type) {
  switch (type) {
    case Kind::EssentialData: return "EssentialData";
    case Kind::AdditionalData: return "AdditionalData";
    case Kind::RegistGCMID: return "RegistGCMID";
    case Kind::RegistAccountIdxWithGCM: return "RegistAccountIdxWithGCM";
    case Kind::LogoutGCM: return "LogoutGCM";
    case Kind::RequestPermissions: return "RequestPermissions";
    case Kind::Permissions: return "Permissions";
  }
  return "";
}

void AndroidNativeManager::CallJavaFunc(AndroidNativeDataType dataType, Callback callback, const std::string&,
                                        const std::string&) {
  if (!isSet_) return;
  // The bridge method is named after the kind: Permissions calls "GetPermissions". Renaming a
  // string in Name therefore changes which method is called.
  const std::string function = std::string("Get") + Name(dataType);
  bool uiThread = false;
  if (dataType == Kind::RequestPermissions) {
    // One slot for each kind: a new request replaces a callback that is still waiting. It is
    // stored before the bridge call, so an answer arriving during that call finds it.
    RequestPermissionsCB = std::move(callback);
    uiThread = true;
  } else if (dataType == Kind::Permissions) {
    PermissionsCB = std::move(callback);
  } else {
    // The remaining kinds have names but no slot for an answer, so they make no call.
    return;
  }
  std::string error;
  if (!engine::NativeBridge::Call(engine::NativeBridge::kPermissionClass, function, *currentActivity_, uiThread, error))
    spdlog::error("[AndroidNativeManager] CallJavaFunc error : {}", error);
}

// The first line that is not empty is the kind and the rest are its values: "Permissions\nA\n\nB"
// gives the kind "Permissions" with A and B. Empty text, or newlines alone, gives nullopt.
std::optional<AndroidNativeManager::Answer> AndroidNativeManager::ParseAnswer(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) lines.emplace_back(text.substr(at, end - at));
    // Steps past the newline. After the last line this becomes size + 1, which ends the loop; a
    // text ending in a newline makes one more pass with at == size and adds nothing.
    at = end + 1;
  }
  if (lines.empty()) return std::nullopt;
  Answer a{lines.front(), {lines.begin() + 1, lines.end()}};
  return a;
}

void AndroidNativeManager::CallAppFunc(const std::string& text) {
  const auto answer = ParseAnswer(text);
  if (!answer) return;
  Callback* waiting = answer->kind == "Permissions"          ? &PermissionsCB
                      : answer->kind == "RequestPermissions" ? &RequestPermissionsCB
                                                             : nullptr;
  // An unknown kind, or an answer nobody waits for, is ignored. As the slot is emptied below, a
  // repeated answer ends here too.
  if (!waiting || !*waiting) return;
  // Cleared first: the callback may ask again.
  Callback cb = std::move(*waiting);
  *waiting = nullptr;
  cb(answer->values);
}

void AndroidNativeManager::CallAppFuncMessage(const std::any& arg) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a payload
  // that is not a std::string is ignored.
  if (const auto* text = std::any_cast<std::string>(&arg)) CallAppFunc(*text);
}

bool AndroidNativeManager::Waiting(AndroidNativeDataType type) const {
  if (type == Kind::Permissions) return bool(PermissionsCB);
  if (type == Kind::RequestPermissions) return bool(RequestPermissionsCB);
  return false;
}

// A key that was never written reads as 0 and counts as not asked.
bool AndroidNativeManager::HaveAskedPermission() { return engine::PlayerPrefs::GetInt(Have_Asked_Permission_Key, 0) == 1; }
void AndroidNativeManager::SetAskedPermission() { engine::PlayerPrefs::SetInt(Have_Asked_Permission_Key, 1); }

void AndroidNativeManager::Reset() {
  RequestPermissionsCB = nullptr;
  // Drops the kept reference, so the next Instance() searches the scene again.
  instance_ = {};
}

namespace {
void OnEachClick(engine::Component& owner, std::function<void()> fn) {
  auto* click = owner.gameObject()->GetComponent<engine::Clickable>();
  // Without a Clickable the button stays silent and the log names the object.
  if (!click) return (void)spdlog::error("{}: no button to listen to", owner.gameObject()->name());
  click->onClick().Subscribe(std::move(fn), &owner);
}
}  // namespace

std::string BtnShare::ShareText() {
  const std::string host = engine::Settings::GetString("services.links.google_play");
  // Without a host the result is empty and not a bare StorePath, which lets Click recognise the
  // missing setting.
  return host.empty() ? std::string() : host + StorePath;
}

void BtnShare::Awake() {
  OnEachClick(*this, [this] { Click(); });
}

void BtnShare::Click() {
  WX_SoundManager::PlaySound_ButtonClick();
  // A desktop has no share sheet: the link it would share opens instead.
  const std::string text = ShareText();
  if (text.empty()) return (void)spdlog::warn("share: no store address in the settings");
  engine::AddressOpener::Open(text);
}

void BtnPrivacy::Awake() {
  OnEachClick(*this, [this] { Click(); });
}

void BtnPrivacy::Click() {
  WX_SoundManager::PlaySound_ButtonClick();
  const std::string page = engine::Settings::GetString("services.links.privacy_policy");
  if (!page.empty()) return (void)engine::AddressOpener::Open(page);
  // The fallback when no page is set. The result of SendMessage decides: if the note does not take
  // "ShowPopup", the warning below is logged.
  if (auto* n = note.get(); n && engine::SendMessage(n, "ShowPopup")) return;
  spdlog::warn("privacy: no privacy page in the settings and no note to show");
}
