#pragma once
// The block game's requests, one class per endpoint. Each Request builds its
// form and posts it; guest play and the local social mode answer at once
// from the block game's own stand-in (BlockGuestAnswers), whose answer goes
// through the same Response as a server's would: read as the endpoint's
// record, then delivered to its receiver by scene object name. No request
// shows the loading cover, so none can leave it up.
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

namespace blockpuzzle {

class Protocol_GameInfo {
 public:
  static constexpr const char* kEndpoint = "m_xml_gameinfo.php";
  static void Request();
  // Stores the tree as GamePlayDatas::GAMEINFOs (a text that is not a
  // block data tree leaves the earlier root) and tells "BT_Play".
  static void Response(const std::optional<std::string>& resData);
  // Why the latest answer brought no block data; empty after one that did.
  static const std::string& Problem() { return problem_; }

 private:
  static inline std::string problem_;
};

class Protocol_GameStart {
 public:
  static constexpr const char* kEndpoint = "m_xml_game_start.php";
  // The caller tag of the latest request; it routes every answer.
  static inline std::string Type;
  static void Request(const std::string& _type, const std::string& gid, const std::string& item_1,
                      const std::string& item_2, const std::string& item_3, const std::string& item_4);
  static engine::HttpFields Fields(const std::string& gid, const std::string& item_1, const std::string& item_2,
                                   const std::string& item_3);
  static void Response(const std::optional<std::string>& resData);

 private:
  static inline std::string pendingGid_;
};

class Protocol_GameEnd {
 public:
  static constexpr const char* kEndpoint = "m_xml_game_end.php";
  static void Request(const std::string& gid, const std::string& result, const std::string& score,
                      const std::string& sessionKey);
  static engine::HttpFields Fields(const std::string& gid, const std::string& result, const std::string& score,
                                   const std::string& sessionKey);
  static void Response(const std::optional<std::string>& resData);

 private:
  static inline engine::HttpFields pending_;
};

class Protocol_Use_Item {
 public:
  static constexpr const char* kEndpoint = "m_xml_use_item.php";
  static void Request(const std::string& target_id);
  // target_id goes only on the phones and the Mac editor.
  static engine::HttpFields Fields(const std::string& target_id);
  static void Response(const std::optional<std::string>& resData);

 private:
  static inline std::string pendingId_;
};

class Protocol_Exchange_Credit {
 public:
  static constexpr const char* kEndpoint = "m_xml_exchange_credit.php";
  static inline std::string type;
  static void Request(const std::string& target_item, const std::string& target_id, const std::string& _type);
  static engine::HttpFields Fields(const std::string& target_item, const std::string& target_id);
  static void Response(const std::optional<std::string>& resData);
  // Whether the latest request was answered (the stand-in refuses what the
  // balance does not cover; callers then take their no-purchase path).
  static inline bool LastAnswered = false;

 private:
  static inline std::string pendingId_;
};

class Protocol_Buy_Credit {
 public:
  static constexpr const char* kEndpoint = "m_xml_buy_credit.php";
  static void Request(const std::string& device, const std::string& cid);
  static engine::HttpFields Fields(const std::string& device, const std::string& cid);
  static void Response(const std::optional<std::string>& resData);

 private:
  static inline std::string pendingCid_;
};

class Protocol_Buy_Credit_nf {
 public:
  static constexpr const char* kEndpoint = "m_xml_buy_credit_nf.php";
  static void Request(const std::string& device, const std::string& cid);
  static engine::HttpFields Fields(const std::string& device, const std::string& cid);
  static void Response(const std::optional<std::string>& resData);
};

// The tags back to empty, for tests.
void ResetBlockProtocols();

}  // namespace blockpuzzle
