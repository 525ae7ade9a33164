#pragma once
// The requests that frame a stage and spend boosters: game start, game end,
// item ticket and item use. Answers reach their receivers by object name as
// answer records (WOBBLIX_GameStart, WOBBLIX_GameEnd, WOBBLIX_Ticket,
// WOBBLIX_UseItem), built locally in guest mode.
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "protocol/GuestAnswers.h"

class WX_Protocol_GameStart {
 public:
  static inline std::string Type;
  static void Request(const std::string& type, const std::string& gid, const std::string& item_1,
                      const std::string& item_2, const std::string& item_3, const std::string& item_4);
  static void Response(const std::optional<std::string>& resData);
  static engine::HttpFields Fields(const std::string& gid, const std::string& item_1, const std::string& item_2,
                                   const std::string& item_3, const std::string& item_4);
};

class WX_Protocol_GameEnd {
 public:
  static inline std::string Result;
  static inline const std::string xmlFileName = "m_xml_game_end.xml";
  static void Request(const std::string& gid, const std::string& result, const std::string& score,
                      const std::string& sessionKey);
  static void Response(const std::optional<std::string>& resData);
  static engine::HttpFields Fields(const std::string& gid, const std::string& result, const std::string& score,
                                   const std::string& sessionKey);
  static void SetGameEndLogData(engine::HttpFields& fields, const GameEndLogData& log);
};

class WX_Protocol_Ticket {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

class WX_Protocol_Use_Item {
 public:
  static inline std::string SendGameObjectName, SendGameObjectMethod;
  static void Request(const std::string& target_id, const std::string& ticket, const std::string& objectName,
                      const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
  static engine::HttpFields Fields(const std::string& target_id, const std::string& ticket);
};

// Route fields of every request class back to their start values (tests).
void ResetProtocolState();
