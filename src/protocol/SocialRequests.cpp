/*
 * Posts the social requests and passes each answer on to a named receiver. A Request stores its
 * route in the class's static strings, builds the form and posts it with Response as the callback.
 * Response is given only the answer text, so those strings are its one link to the request, and
 * the latest Request decides where an answer goes. Without a usable answer, Response forces the
 * loading cover away and tells no receiver.
 */
#include "protocol/SocialRequests.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "protocol/GuestAnswers.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"

namespace {

// Posted in Facebook mode. A guest has no server to send to: the send does
// not happen, and its answer (no data) reports no success. The token and the
// tail fields (addTail) go out on the phones and the desktop builds only.
void PostWithTail(const std::string& endpointFile, const std::function<void(engine::HttpFields&)>& addTail,
                  const WebClient::ResponseDelegate& response) {
  // This builder holds addTail by reference, and the callers' tails hold their string parameters
  // the same way. It is therefore valid only during this call and must not be stored for later.
  ProtocolBase::PostOrAnswerLocally(endpointFile, [&] {
    auto f = ProtocolBase::OwnDeviceVersionFields();
    if (ProtocolEnv::Runtime() != RuntimePlatform::Other) {
      ProtocolBase::SetAccessToken(f);
      addTail(f);
    }
    return f;
  }, response);
}

// Sends and hides the cover when asked; a missing receiver ends in the failure path.
void Deliver(const std::string& object, const std::string& method, bool hideCover, const std::any& arg = {}) {
  // The forced hide runs even when hideCover is false, since without a receiver nobody is left to
  // take the cover down. When the send succeeds and hideCover is false, the cover stays up.
  if (!ProtocolHost::Send(object, method, arg)) {
    ProtocolHost::HideLoadingForce();
    return;
  }
  if (hideCover) ProtocolHost::HideLoading();
}
}  // namespace

// ---- posted in every mode

void Protocol_Invite::Request(const std::string& recvURL, const std::string& type) {
  // Stored before the post, because Response chooses its receiver by it.
  Type = type;
  engine::HttpFields f;
  ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
  ProtocolBase::SetAccessToken(f);
  f.emplace_back("recvURL", recvURL);
  ProtocolBase::SetVersion(f);
  ProtocolBase::Post("m_invite.php", f, &Response);
}

// Any answer text counts as success, as its content is not read. With a Type other than these two
// nothing is sent and the cover is not touched.
void Protocol_Invite::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Invite.xml");
  if (!resData) return ProtocolHost::HideLoadingForce();
  if (Type == "InviteFriends") Deliver("Popup_InviteFriends", "FacebookSendComplete", true);
  else if (Type == "InviteFriends_OneMore") Deliver("Popup_InviteFriends", "FacebookSendComplete_OneMore", false);
}

void Protocol_Accept_Gift::Request(const std::string& type, const std::string& uids) {
  Type = type;
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("message_type", type);
  f.emplace_back("uids", uids);
  ProtocolBase::Post("m_xml_accept_gift.php", f, &Response);
}

void Protocol_Accept_Gift::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Accept_Gift.xml");
  auto online = ReadAnswer<QUENLOR_Accept_Gift>(resData);
  if (!online) return ProtocolHost::HideLoadingForce();
  // Only "coin" has a receiver. For another Type the && stops before the send, the record is
  // dropped and the cover is hidden in the normal way.
  if (Type == "coin" &&
      !ProtocolHost::Send("WX_Popup_MessageCenter", "FacebookSendComplete_SendCoin_Accept", std::move(*online)))
    return ProtocolHost::HideLoadingForce();
  ProtocolHost::HideLoading();
}

void Protocol_Action_Booster_Accept::Request(const std::string& recvURL, const std::string& objectName,
                                             const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("recvURL", recvURL);
  ProtocolBase::Post("m_action_booster_accept.php", f, &Response);
}

void Protocol_Action_Booster_Accept::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Action_Booster_Accept.xml");
  auto online = ReadAnswer<QUENLOR_Action_Booster_Accept>(resData);
  if (!online) return ProtocolHost::HideLoadingForce();
  // The record travels inside a std::any, so the receiving method must take it out as exactly this
  // record type.
  Deliver(SendGameObjectName, SendGameObjectMethod, true, std::move(*online));
}

void Protocol_Action_Booster_Send::Request(const std::string& sendtype, const std::string& recvURL,
                                           const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  // The token is added by hand here, not through OwnDeviceVersionTokenFields, so that sendtype
  // comes before it in the form.
  auto f = ProtocolBase::OwnDeviceVersionFields();
  f.emplace_back("sendtype", sendtype);
  ProtocolBase::SetAccessToken(f);
  f.emplace_back("recvURL", recvURL);
  ProtocolBase::Post("m_action_booster_send.php", f, &Response);
}

void Protocol_Action_Booster_Send::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Action_Booster_Send.xml");
  if (!resData) return ProtocolHost::HideLoadingForce();
  // No record is read: the receiver gets an empty std::any and learns only that an answer came.
  Deliver(SendGameObjectName, SendGameObjectMethod, true);
}

void Protocol_Collect_Friend_Bonus::Request(const std::string& target_uid, const std::string& objectName,
                                            const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("target_uid", target_uid);
  ProtocolBase::Post("m_xml_collect_friend_bonus.php", f, &Response);
}

// The stored object name picks the receiver, while the method name is fixed. The test of online
// must come first, since the || then keeps an empty result from being dereferenced.
void Protocol_Collect_Friend_Bonus::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Collect_Friend_Bonus.xml");
  auto online = ReadAnswer<QUENLOR_Collect_Friend_Bonus>(resData);
  // The slot hides the cover itself.
  if (!online ||
      !ProtocolHost::Send(SendGameObjectName, "Protocol_Collect_Friend_Bonus_Response", std::move(*online)))
    ProtocolHost::HideLoadingForce();
}

// ---- answered at once in guest mode

void Protocol_Action_Item_Send::Request(const std::string& sendtype, const std::string& recvURL,
                                        const std::string& type) {
  // Must be set before PostWithTail: in guest mode the answer comes at once, so Response may run
  // before that call returns.
  Type = type;
  PostWithTail("m_action_item_send.php", [&](engine::HttpFields& f) {
    f.emplace_back("sendtype", sendtype);
    f.emplace_back("recvURL", recvURL);
  }, &Response);
}

void Protocol_Action_Item_Send::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Action_Item_Send.xml");
  if (!resData) return ProtocolHost::HideLoadingForce();
  // Maps a request type to its receiver, matched on the whole string. "Popup_AskLives_OneMore",
  // for example, calls FacebookSendComplete_OneMore on Popup_AskLives and, with hide false, leaves
  // the cover up.
  struct Route {
    const char* type;
    const char* object;
    const char* method;
    bool hide;
  };
  static constexpr Route kRoutes[] = {
      {"Popup_AskLives", "Popup_AskLives", "FacebookSendComplete", true},
      {"Popup_AskLives_OneMore", "Popup_AskLives", "FacebookSendComplete_OneMore", false},
      {"Popup_AskKeys", "Popup_AskKeys", "FacebookSendComplete", true},
      {"WX_Popup_MessageCenter", "WX_Popup_MessageCenter", "FacebookSendComplete", true},
      {"WX_Popup_MessageCenter_OneMore", "WX_Popup_MessageCenter", "FacebookSendComplete_OneMore", false},
      {"WX_Popup_MessageCenter_RecvLife_AcceptSend", "WX_Popup_MessageCenter",
       "FacebookSendComplete_RecvLife_AcceptSend", true},
      {"WX_Popup_MessageCenter_ReqLife_Send", "WX_Popup_MessageCenter", "FacebookSendComplete_ReqLife_Send", true},
      {"FacebookSendComplete_ReqBoost_Send", "WX_Popup_MessageCenter", "FacebookSendComplete_ReqBoost_Send", true},
  };
  for (const auto& r : kRoutes)
    if (Type == r.type) return Deliver(r.object, r.method, r.hide);
  // A type outside the table names the receiver itself once every "Normal_" (7 characters) is cut
  // out: "Normal_Popup_X" calls CompleteFacebook on "Popup_X". Each search starts again from the
  // front, so a "Normal_" formed by an earlier cut goes too. The stripped name also replaces Type.
  std::string slot = Type;
  for (auto pos = slot.find("Normal_"); pos != std::string::npos; pos = slot.find("Normal_")) slot.erase(pos, 7);
  Type = slot;
  Deliver(slot, "CompleteFacebook", true);
}

// A zone that reads as 5 gives "4". The value is taken from the game's tree when the form is
// built, so it needs a running game.
std::string Protocol_Action_Key_Request::Tid() {
  return std::to_string(ParseLenient(ProtocolTree::LevelZone(ProtocolEnv::Game().Tree())) - 1);
}

void Protocol_Action_Key_Request::Request(const std::string& sendtype, const std::string& recvURL,
                                          const std::string& type) {
  spdlog::info("Protocol_Action_Key_Request / Request()");
  Type = type;
  PostWithTail("m_action_key_request.php", [&](engine::HttpFields& f) {
    f.emplace_back("sendtype", sendtype);
    f.emplace_back("recvURL", recvURL);
    f.emplace_back("tid", Tid());
  }, &Response);
}

// "More" leaves the cover up after the send, while "Normal" closes the popup and hides it. Other
// types send nothing and leave the cover alone.
void Protocol_Action_Key_Request::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("Protocol_Action_Key_Request", resData);
  ProtocolBase::DumpMac(resData, "Action_Key_Request.xml");
  if (!resData) return ProtocolHost::HideLoadingForce();
  if (Type == "More") Deliver("Popup_AskKeys", "FacebookSendComplete_OneMore", false);
  else if (Type == "Normal") Deliver("Popup_AskKeys", "ClosePopup", true);
}

// Turns the list of ids into the matching messages from the game's tree. With "to" holding "11"
// and 12, and messages from 12 with box "a" and from 11 without a box, the result is "12=a&11=".
// If no sender matches, the result is empty, not the input.
std::string Protocol_Action_Key_Send::RebuildRecvURL(const std::string& recvURL) {
  // With exceptions switched off, text that is not JSON gives a discarded value, which fails the
  // is_object test below.
  auto j = nlohmann::json::parse(recvURL, nullptr, false);
  // Not a JSON object with a list under "to": sent as it came.
  if (!j.is_object() || !j.contains("to") || !j["to"].is_array()) return recvURL;
  std::vector<std::string> ids;
  // An id may be a number: dump turns 12 into "12", so it can match a sender held as text.
  for (const auto& id : j["to"]) ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
  std::string out;
  // The order is that of the messages, not of "to", and a sender with two messages appears twice.
  // Messages without a sender are skipped.
  for (const auto& [sender, box] : ProtocolTree::Messages(ProtocolEnv::Game().Tree())) {
    if (!sender || std::find(ids.begin(), ids.end(), *sender) == ids.end()) continue;
    if (!out.empty()) out += "&";
    out += *sender + "=" + box.value_or("");
  }
  return out;
}

void Protocol_Action_Key_Send::Request(const std::string& sendtype, const std::string& recvURL,
                                       const std::string& type) {
  spdlog::info("Protocol_Action_Key_Send / Request()");
  Type = type;
  PostWithTail("m_action_key_send.php", [&](engine::HttpFields& f) {
    f.emplace_back("sendtype", sendtype);
    f.emplace_back("recvURL", RebuildRecvURL(recvURL));
  }, &Response);
}

void Protocol_Action_Key_Send::Response(const std::optional<std::string>& resData) {
  spdlog::info("Protocol_Action_Key_Send / Response()");
  ProtocolBase::DumpMac(resData, "Action_Key_Send.xml");
  if (!resData) return ProtocolHost::HideLoadingForce();
  // Only this type has a receiver to tell; for others the && skips the send and the cover is
  // simply hidden.
  if (Type == "FacebookSendComplete_ReqKey_Send" &&
      !ProtocolHost::Send("WX_Popup_MessageCenter", "FacebookSendComplete_ReqKey_Send"))
    return ProtocolHost::HideLoadingForce();
  ProtocolHost::HideLoading();
}
