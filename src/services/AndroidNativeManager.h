#pragma once
// The bridge to the app's Android plug-in: a call names a function "Get" and
// the kind's name on the permission requester class, and the plug-in
// answers later with a text to this object's "CallAppFunc": lines, the
// first naming the answer's kind, each further one a value. One answer of
// each kind is awaited at a time; a newer call replaces the waiting
// callback. On a desktop the plug-in is engine::NativeBridge's stand-in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/services/NativeBridge.h"

class AndroidNativeManager : public engine::Component {
 public:
  enum class AndroidNativeDataType {
    EssentialData = 0,
    AdditionalData = 1,
    RegistGCMID = 2,
    RegistAccountIdxWithGCM = 3,
    LogoutGCM = 4,
    RequestPermissions = 5,
    Permissions = 6,
  };
  using Callback = std::function<void(const std::vector<std::string>&)>;

  static constexpr const char* ObjectName = "AndroidNativeManager";
  static constexpr const char* Have_Asked_Permission_Key = "Have_Asked_Permission_Key";

  static AndroidNativeManager* Instance();

  void Awake() override;
  void CallJavaFunc(AndroidNativeDataType dataType, Callback callback, const std::string& param1 = {},
                    const std::string& params2 = {});
  void CallAppFunc(const std::string& answer);
  static bool HaveAskedPermission();
  static void SetAskedPermission();

  static const char* Name(AndroidNativeDataType type);
  // An answer's kind and values; none when it has no line at all.
  struct Answer {
    std::string kind;
    std::vector<std::string> values;
    friend bool operator==(const Answer&, const Answer&) = default;
  };
  static std::optional<Answer> ParseAnswer(std::string_view text);

  bool isSet() const { return isSet_; }
  bool Waiting(AndroidNativeDataType type) const;
  static void Reset();

  WX_MESSAGES(AndroidNativeManager, {"CallAppFunc", &AndroidNativeManager::CallAppFuncMessage})

 private:
  void CallAppFuncMessage(const std::any& arg);

  bool isSet_ = false;
  std::optional<engine::NativeBridge::Handle> currentActivity_, currentContext_;
  static inline Callback RequestPermissionsCB;
  Callback PermissionsCB;
  static inline engine::ComponentRef<AndroidNativeManager> instance_;
};

// The share button: each click opens the game's store page, the text a
// share sheet would carry, with the desktop's address opener.
class BtnShare : public engine::Component {
 public:
  static constexpr const char* StorePath = "/store/apps/details?id=com.brindleplay.wobblixgo";
  static constexpr const char* Subject = "Wobblix Go";
  void Awake() override;
  void Click();
  // The store host ("services.links.google_play") and the path; empty with
  // no host.
  static std::string ShareText();
};

// The privacy button: each click opens the maker's privacy page
// ("services.links.privacy_policy") in the browser.
// The privacy button: the maker's privacy page ("services.links.
// privacy_policy") when one is set; without one, the game's own short note
// in a popup the scene hands over (opened by the message "ShowPopup").
class BtnPrivacy : public engine::Component {
 public:
  engine::ObjectRef note;
  void Awake() override;
  void Click();
};

// A component without behaviour.
class SendEmail : public engine::Component {};
