#pragma once
// Game data, daily card, version check, the two reports and the play log.
// Answers are read as their records (WOBBLIX, QUENLOR_Daily_Card,
// QUENLOR_Version, WOBBLIX_Activation, WOBBLIX_ErrorReport).
#include <functional>
#include <optional>
#include <string>

#include "app/records/RecordSchema.h"
#include "platform/net/HttpClient.h"
#include "protocol/ProtocolGame.h"

// The server's error answer; only the game-data request reads it.
struct Error {
  RecordText status;

  bool operator==(const Error&) const = default;
  static const RecordSchema<Error>& Schema();
};

class WX_Protocol_GameInfo {
 public:
  // A request is on its way; cleared by its answer, its failure or its time-out.
  static inline bool IsCall = false;
  static void Request();
  static void Response(const std::optional<std::string>& resData);
  static void SetCrossPromotionInfo() {}
  // The server's ranking stars into the star preferences, while stage 1 has none.
  static void RestoreStars(ProtocolGame& game);
};

class Protocol_Daily_Card {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& spin_type, const std::string& card_idx, const std::string& objectName,
                      const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Version {
 public:
  using ResponseDelegate = std::function<void()>;
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static inline ResponseDelegate mResDelegate;
  static void Request(const std::string& device, const std::string& version, const std::string& objectName,
                      const std::string& methodName, ResponseDelegate resDelegate);
  static void Response(const std::optional<std::string>& resData);
  static engine::HttpFields Fields();
};

class WX_Protocol_Activation {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& status, const std::string& gid, const std::string& objectName,
                      const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

class WX_Protocol_ErrorReport {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& errMsg, const std::string& from, const std::string& text,
                      const std::string& url, const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

// The guest play log: names play events and sends nothing.
class WX_Protocol_Log {
 public:
  static void Request(const std::string& log_type);
};
