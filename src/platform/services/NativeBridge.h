#pragma once
// The Android side a desktop does not have: the running activity, its
// application context, and the app's plug-in classes, whose functions
// answer later with a text message sent by name to a scene object. The
// stand-in knows the one plug-in class the game has, the permission
// requester: its "GetPermissions" and "GetRequestPermissions" answer a
// frame later, to the object "AndroidNativeManager"'s "CallAppFunc", with
// the kind's name and the permissions the settings grant, a line each
// ("services.native.permissions", a list of texts). It logs what it was
// asked.
#include <optional>
#include <string>

namespace engine {

class NativeBridge {
 public:
  static constexpr const char* kPermissionClass = "com.brindle.androidnative.PermissionRequester";
  static constexpr const char* kReceiver = "AndroidNativeManager";
  static constexpr const char* kReceiverMethod = "CallAppFunc";

  struct Handle {
    std::string name;
  };

  // The engine player's current activity; none when it has none to give.
  static std::optional<Handle> CurrentActivity();
  static std::optional<Handle> ApplicationContext(const Handle& activity);
  // Makes an object of the plug-in class with the activity and calls the
  // function on it without arguments; false, with why in error, for a
  // class or function the app does not have.
  static bool Call(const std::string& className, const std::string& function, const Handle& activity,
                   bool onUiThread, std::string& error);

  // Tests: a player that has no activity.
  static void SetActivityAvailable(bool available);
  static int Calls();
  static void Reset();
};

}  // namespace engine
