#pragma once
// Jewel exchanges and the chapter gate's key-box requests; answers go out as
// QUENLOR_Exchange_Jewel and QUENLOR_Open_Tbox records.
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "protocol/GuestAnswers.h"

class Protocol_Exchange_Jewel {
 public:
  static inline std::string Type;
  static inline std::optional<std::string> Target_Count;
  static inline int coinType = 0;
  // The lives shop's chosen pack; set by the shop before it asks.
  static inline int addHeartType = 0;

  static void Request(const std::string& target_item, const std::string& target_id,
                      const std::optional<std::string>& target_count = std::nullopt);
  static void Response(const std::optional<std::string>& resData);
  static std::string ServerItemName(const std::string& target_item);
  static engine::HttpFields Fields(const std::string& target_item, const std::string& target_id,
                                   const std::optional<std::string>& target_count);
  // Scene object that receives an exchange type's answer; nullopt for none.
  static std::optional<std::string> Receiver(const std::string& type);
};

class Protocol_Open_Tbox {
 public:
  static void Request(const std::string& tid);
  static void Response(const std::optional<std::string>& resData);
  static engine::HttpFields Fields(const std::string& tid);
};

class Protocol_Check_Free_Key {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};
