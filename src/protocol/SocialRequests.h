/*
 * Each class is a pair of static functions around one request: Request posts it and Response takes
 * the answer. Response is static so that its address can serve as a plain callback, and what it
 * must remember about the request lives in static strings of the class. No object is ever needed.
 */
#pragma once
// Invites, gifts, boosters, lives, keys and friend bonuses.
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

// Expanded inside a class, this gives that class its own Type, so a gift request does not disturb
// the route of an invite. The inline lets the header define the string without a separate
// definition in a .cpp file.
#define WX_SOCIAL_TYPE_ROUTE static inline std::string Type;
// The same for requests whose caller names the receiving object and method itself.
#define WX_SOCIAL_NAME_ROUTE static inline std::string SendGameObjectName, SendGameObjectMethod;

class Protocol_Invite {
 public:
  WX_SOCIAL_TYPE_ROUTE
  static void Request(const std::string& recvURL, const std::string& type);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Accept_Gift {
 public:
  WX_SOCIAL_TYPE_ROUTE
  static void Request(const std::string& type, const std::string& uids);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Action_Booster_Accept {
 public:
  WX_SOCIAL_NAME_ROUTE
  static void Request(const std::string& recvURL, const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Action_Booster_Send {
 public:
  WX_SOCIAL_NAME_ROUTE
  static void Request(const std::string& sendtype, const std::string& recvURL, const std::string& objectName,
                      const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Action_Item_Send {
 public:
  // Response may rewrite this value, so it need not equal the type passed to Request afterwards.
  WX_SOCIAL_TYPE_ROUTE
  static void Request(const std::string& sendtype, const std::string& recvURL, const std::string& type);
  static void Response(const std::optional<std::string>& resData);
};

class Protocol_Action_Key_Request {
 public:
  WX_SOCIAL_TYPE_ROUTE
  static void Request(const std::string& sendtype, const std::string& recvURL, const std::string& type);
  static void Response(const std::optional<std::string>& resData);
  static std::string Tid();  // the tree's zone minus one
};

class Protocol_Action_Key_Send {
 public:
  // Chooses the receiver only; it is not sent in the form.
  WX_SOCIAL_TYPE_ROUTE
  static void Request(const std::string& sendtype, const std::string& recvURL, const std::string& type);
  static void Response(const std::optional<std::string>& resData);
  // "id=box&id=box" for the listed ids that sent key requests; unchanged without "to".
  static std::string RebuildRecvURL(const std::string& recvURL);
};

class Protocol_Collect_Friend_Bonus {
 public:
  WX_SOCIAL_NAME_ROUTE
  static void Request(const std::string& target_uid, const std::string& objectName, const std::string& methodName);
  static void Response(const std::optional<std::string>& resData);
};

#undef WX_SOCIAL_TYPE_ROUTE
#undef WX_SOCIAL_NAME_ROUTE
