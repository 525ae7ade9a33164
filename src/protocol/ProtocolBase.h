#pragma once
// The fields and steps every request class shares: the common form fields,
// the device rules, the endpoint address, posting through the web client and
// the answer dumps of the desktop development builds.
#include <functional>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "protocol/ProtocolGame.h"
#include "protocol/WebClient.h"

class ProtocolBase {
 public:
  // "device", "version", "access_token" in this order.
  static engine::HttpFields SetProtocolBaseInfo();
  static void SetDevice(engine::HttpFields& fields);
  static void SetVersion(engine::HttpFields& fields);
  static void SetAccessToken(engine::HttpFields& fields);

  // The device text of classes that build their fields themselves; nullopt
  // where the rule gives none (the desktop development builds).
  static std::optional<std::string> DeviceOwnRule();
  // The version check's rule: the store platform also on the desktop builds.
  static std::optional<std::string> DeviceVersionRule();
  static void AddDevice(engine::HttpFields& fields, const std::optional<std::string>& device);
  // "device" by the own rule, then "version": how most requests open.
  static engine::HttpFields OwnDeviceVersionFields();
  // The same followed by "access_token".
  static engine::HttpFields OwnDeviceVersionTokenFields();

  static std::string Address(const std::string& endpointFile);
  static void Post(const std::string& endpointFile, const engine::HttpFields& fields,
                   WebClient::ResponseDelegate callback);
  // By play mode: Facebook posts the fields makeFields builds; guest answers
  // at once with no data (the response makes the local answer); no mode does
  // nothing.
  static void PostOrAnswerLocally(const std::string& endpointFile,
                                  const std::function<engine::HttpFields()>& makeFields,
                                  const WebClient::ResponseDelegate& response);

  static bool IsDevBuild();
  static bool IsMacDevBuild();
  static std::string dataFilePath();
  static std::string resoucesFilePath();
  static void WritResDataToFile(const std::optional<std::string>& text, const std::string& folder,
                                const std::string& fileName);
  static void WritResDataToFileInLocal(const std::optional<std::string>& text, const std::string& fileName);
  // Dump only in the Mac development build.
  static void DumpMac(const std::optional<std::string>& text, const std::string& fileName);

  static PlayMode Mode() { return ProtocolEnv::Game().CurrentGameState(); }
  // The game answers the request itself: guest play, and the local social
  // mode, whose server gives the guest answers where they exist.
  static bool AnsweredHere();
  // Like PostOrAnswerLocally, but the local social mode answers as a guest too.
  static void PostOrAnswerAsGuest(const std::string& endpointFile,
                                  const std::function<engine::HttpFields()>& makeFields,
                                  const WebClient::ResponseDelegate& response);
};

// The server's result codes; nothing reads them.
struct PCode {
  static constexpr int SUCCESS = 1, FAIL = 2, NO_MEMBER = 3, NO_STORE = 4, ALREADY_MEMBER = 5, NOT_UPDATE = 6;
};
