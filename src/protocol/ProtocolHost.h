#pragma once
// Where answers and loading-cover commands go. Answers reach their requester
// by a scene object's name and a method name; the scene wiring installs a
// sender that finds the object and sends it the method, tests install a
// recorder. Nothing here knows about scenes.
#include <any>
#include <functional>
#include <string>

class ProtocolHost {
 public:
  // False when no object of that name is in the scene or it does not answer
  // the method: the caller then takes its failure path.
  using Sender =
      std::function<bool(const std::string& objectName, const std::string& method, const std::any& arg)>;

  static void SetSender(Sender sender);
  static bool Send(const std::string& objectName, const std::string& method, const std::any& arg = {});

  // The loading cover belongs to the scene manager ("WX_SceneManager").
  static void ShowLoading(bool isHard);
  static void HideLoading();       // after the cover's own short delay
  static void HideLoadingForce();  // at once

  static void Reset();
};
