#pragma once
// Jewel-pack answers (QUENLOR_Buy_Jewel), the special-sale bundle and the
// holiday reward.
#include <functional>
#include <optional>
#include <string>

#include "app/records/ExchangeAnswerRecords.h"

class ProtocolBuyJewel {
 public:
  using ResDelegate = std::function<void(const QUENLOR_Buy_Jewel&)>;
  static inline std::string mPurchaseID;
  static inline ResDelegate mResDelegate;
  static void Request(const std::string& packId, ResDelegate callback);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Buy_Jewel {
 public:
  static inline std::string CurrentLid, SendGameObjectName, SendGameObjectMethod;
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Buy_Jewel_NF {
 public:
  static inline std::string CurrentLid, SendGameObjectName, SendGameObjectMethod;
  static void Response(const std::optional<std::string>& resData);
};

class ProtocolBuySummerPack {
 public:
  static constexpr int coinIncrease = 10000;
  static constexpr int itemIncrease = 2;
  static inline std::function<void()> mResDelegate;
  // A guest's request is answered by the game at once, with the bundle's
  // grant; a social player's goes to the server.
  static void Request(std::function<void()> callback);
  static void Response(const std::optional<std::string>& resData);
  static std::string phpFileName();  // by play mode
  static inline bool mAwaited = false;  // a request is waiting for its answer
};

class WX_Protocol_NewYearReward {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};
