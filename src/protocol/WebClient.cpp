#include "protocol/WebClient.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "protocol/LocalServer.h"
#include "protocol/ProtocolLog.h"

namespace {
std::unique_ptr<WebClient>& Slot() {
  static std::unique_ptr<WebClient> slot;
  return slot;
}
}  // namespace

WebClient& WebClient::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<WebClient>();
  return *slot;
}

void WebClient::Reset() { Slot().reset(); }

double WebClient::TimeoutSeconds() {
  const double t = engine::Settings::GetDouble("protocol.request_timeout_seconds", 10.0);
  return t > 0.0 ? t : 10.0;
}

namespace {
WebClient::Data_Network MakeRequest(const std::string& apiURL, const engine::HttpFields& postData,
                                    WebClient::ResponseDelegate callback,
                                    std::optional<std::string> progressGameObjectName,
                                    std::optional<std::string> progressMethodName, bool isLoadingView) {
  WebClient::Data_Network request;
  request.PostData = postData;
  request.ApiURL = apiURL;
  request.CallResponseDelegate = std::move(callback);
  request.ProgressGameObjectName = std::move(progressGameObjectName);
  request.ProgressMethodName = std::move(progressMethodName);
  request.IsLoadingView = isLoadingView;
  return request;
}
}  // namespace

// The plain form always shows the cover and logs the request.
void WebClient::Request(const std::string& apiURL, const engine::HttpFields& postData,
                        ResponseDelegate callback, std::optional<std::string> progressGameObjectName,
                        std::optional<std::string> progressMethodName) {
  Data_Network request = MakeRequest(apiURL, postData, std::move(callback), std::move(progressGameObjectName),
                                     std::move(progressMethodName), true);
  ShowLog(request);
  Post_Request_Coroutine(std::move(request), true);
}

void WebClient::Request(const std::string& apiURL, const engine::HttpFields& postData,
                        ResponseDelegate callback, std::optional<std::string> progressGameObjectName,
                        std::optional<std::string> progressMethodName, bool isLoadingView) {
  Post_Request_Coroutine(MakeRequest(apiURL, postData, std::move(callback), std::move(progressGameObjectName),
                                     std::move(progressMethodName), isLoadingView),
                         isLoadingView);
}

void WebClient::ShowLog(const Data_Network& request) {
  // The base address is a setting and stays out of the log; the endpoint is enough.
  spdlog::debug("ApiUrl: {}", ProtocolLog::Endpoint(request.ApiURL));
  spdlog::debug("ProgressGameObjectName: {}", request.ProgressGameObjectName.value_or(""));
  spdlog::debug("ProgressMethodName: {}", request.ProgressMethodName.value_or(""));
  for (const auto& [name, value] : request.PostData) spdlog::debug("{}: {}", name, ProtocolLog::FieldValue(name, value));
}

void WebClient::Post_Request_Coroutine(Data_Network request, bool coverShown) {
  if (request.IsLoadingView) ProtocolHost::ShowLoading(false);
  if (request.ProgressGameObjectName && request.ProgressMethodName)
    ProtocolHost::Send(*request.ProgressGameObjectName, *request.ProgressMethodName, 1);
  // The form as it would go out, field order kept.
  lastForm_ = request.PostData;
  pending_.push_back(Pending{std::move(request), coverShown, false, 0.0});
}

engine::HttpQueue& WebClient::Transport() {
  if (!transport_) {
    engine::HttpOptions o;
    o.timeoutSeconds = TimeoutSeconds();
    o.connectTimeoutSeconds = std::min(5.0, o.timeoutSeconds);
    o.headers = {"User-Agent: Wobblix", "Accept: application/xml, text/xml, */*"};
    transport_ = std::make_unique<engine::HttpQueue>(std::move(o));
  }
  return *transport_;
}

// Only the social mode talks to the server; a guest's requests are answered
// by the game itself and never leave the machine.
void WebClient::Send(Pending& p) {
  const bool social = ProtocolEnv::HasGame() && ProtocolEnv::Game().CurrentGameState() == PlayMode::Facebook;
  // The version check has an answer of the game's own wherever no server
  // would take it (a guest, or no server address set): nothing is posted.
  const std::string& url = p.request.ApiURL;
  const bool toServer = url.starts_with("https://") || url.starts_with("http://");
  const bool answeredHere = LocalServer::IsVersionCheck(url) && (!social || !toServer);
  if (!social && !answeredHere) return;
  p.ticket = nextTicket_++;
  const std::uint64_t ticket = p.ticket;
  if (answeredHere || LocalServer::Active()) {
    // The local social mode's server: answered in the next frame, as a
    // quick network would.
    local_.push_back(ticket);
    return;
  }
  Transport().PostForm(p.request.ApiURL, p.request.PostData,
                       [this, ticket](const engine::HttpResponse& r) { Answered(ticket, r); });
}

void WebClient::Answered(std::uint64_t ticket, const engine::HttpResponse& response) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.ticket == ticket; });
  if (it == pending_.end()) return;  // timed out already: its failure path ran
  Pending p = std::move(*it);
  pending_.erase(it);
  if (!response.Ok()) {
    spdlog::info("WebClient: {} failed: {}", ProtocolLog::Endpoint(p.request.ApiURL),
                 response.error.empty() ? "status " + std::to_string(response.status) : response.error);
    ErrorHandling(p.request);
    return;
  }
  if (p.coverShown) ProtocolHost::HideLoading();
  ProcessSuccess(p.request, response.body);
}

void WebClient::Update(double deltaSeconds) {
  // Answers first: a request answered in time is no longer waiting.
  if (transport_) transport_->Poll();
  DeliverLocalAnswers();
  LocalServer::Update();
  const double timeout = TimeoutSeconds();
  std::vector<Pending> expired;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!it->frameWaited) {
      // The routine's one-frame wait, then the form goes out.
      it->frameWaited = true;
      Send(*it);
      ++it;
      continue;
    }
    it->waited += deltaSeconds;
    if (it->waited >= timeout) {
      expired.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Failure paths run after the list is settled: they may post new requests.
  for (auto& p : expired) {
    spdlog::info("WebClient: no answer from {} in time", ProtocolLog::Endpoint(p.request.ApiURL));
    if (p.coverShown) ProtocolHost::HideLoadingForce();
    if (p.request.CallResponseDelegate) p.request.CallResponseDelegate(std::nullopt);
  }
}

void WebClient::DeliverLocalAnswers() {
  auto tickets = std::move(local_);
  local_.clear();
  for (const std::uint64_t ticket : tickets) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [ticket](const Pending& p) { return p.ticket == ticket; });
    if (it == pending_.end()) continue;
    // The server acts on the request as its answer is taken in, in one
    // frame: a program closed in between has neither, never a free spin
    // used up on the server with its prize lost on the way.
    if (auto body = LocalServer::Answer(it->request.ApiURL, it->request.PostData)) {
      engine::HttpResponse r;
      r.status = 200;
      r.body = std::move(*body);
      Answered(ticket, r);
      continue;
    }
    // No such endpoint here: the requester's failure path at once, no
    // reconnect popup, since retrying cannot help.
    Pending p = std::move(*it);
    pending_.erase(it);
    if (p.coverShown) ProtocolHost::HideLoadingForce();
    if (p.request.CallResponseDelegate) p.request.CallResponseDelegate(std::nullopt);
  }
}

void WebClient::ProcessSuccess(const Data_Network& request, const std::string& answer) {
  if (request.ProgressGameObjectName && request.ProgressMethodName)
    ProtocolHost::Send(*request.ProgressGameObjectName, *request.ProgressMethodName, 2);
  if (request.CallResponseDelegate) request.CallResponseDelegate(answer);
}

void WebClient::ErrorHandling(const Data_Network& request) {
  spdlog::info("ErrorHandling() / {}", ProtocolLog::Endpoint(request.ApiURL));
  ProtocolHost::HideLoadingForce();
  Data_Network copy;
  copy.ApiURL = request.ApiURL;
  copy.PostData = request.PostData;
  copy.CallResponseDelegate = request.CallResponseDelegate;
  copy.ProgressGameObjectName = request.ProgressGameObjectName;
  copy.ProgressMethodName = request.ProgressMethodName;
  copy.Error = 0;
  copy.IsLoadingView = false;
  retry_ = std::move(copy);
  ShowConnectionLostPopup(true);
}

std::string WebClient::DecompressData(std::string_view received, bool packetCompressed) {
  if (!packetCompressed) return std::string(received);
  auto plain = engine::crypto::GzipDecompress(received);
  return plain ? std::move(*plain) : std::string(received);
}

std::optional<std::string> WebClient::NetworkProtocolName(std::string_view apiURL) {
  // "m_xml_buy_jewel_nf" before "m_xml_buy_jewel": the second is a prefix of the first.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kNames{{
      {"m_xml_activation", "Protocol_Activation"},
      {"m_xml_error_report", "Protocol_ErrorReport"},
      {"m_xml_game_end", "Protocol_GameEnd"},
      {"m_xml_gameinfo", "Protocol_GameInfo"},
      {"m_xml_game_start", "Protocol_GameStart"},
      {"m_xml_save_log", "Protocol_Log"},
      {"m_ticket", "Protocol_Ticket"},
      {"m_xml_use_item", "Protocol_UseItem"},
      {"m_xml_accept_gift", "Protocol_AcceptGift"},
      {"m_action_booster_accept", "Protocol_ActionBoosterAccept"},
      {"m_action_booster_send", "Protocol_ActionBoosterSend"},
      {"m_action_item_send", "Protocol_ActionItemSend"},
      {"m_action_key_request", "Protocol_ActionKeyRequest"},
      {"m_action_key_send", "Protocol_ActionKeySend"},
      {"m_xml_buy_jewel_nf", "Protocol_BuyJewelNF"},
      {"m_xml_buy_jewel", "Protocol_BuyJewel"},
      {"m_xml_check_free_key", "Protocol_CheckFreeKey"},
      {"m_xml_collect_friend_bonus", "Protocol_CollectFriendBonus"},
      {"m_xml_daily_card", "Protocol_DailyCard"},
      {"m_xml_exchange_jewel", "Protocol_ExchangeJewel"},
      {"m_invite", "Protocol_Invite"},
      {"m_xml_open_tbox", "Protocol_OpenTbox"},
      {"m_xml_version", "Protocol_Version"},
  }};
  for (const auto& [needle, name] : kNames)
    if (apiURL.find(needle) != std::string_view::npos) return std::string(name);
  return std::nullopt;
}

void WebClient::BrindleAnalytics(const Data_Network& request, const std::string& formBody) {
  auto name = NetworkProtocolName(request.ApiURL);
  if (!name || !hooks_.InsertLog_Network_Request) return;
  hooks_.InsertLog_Network_Request(*name, std::to_string(formBody.size()));
}

bool WebClient::WriteTextToFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << text;
  if (!out) {
    spdlog::warn("WebClient: could not write {}", path);
    return false;
  }
  return true;
}

void WebClient::Click_Reconnect() {
  ProtocolHost::ShowLoading(false);
  if (retry_) {
    // The slot keeps the request for a later retry.
    Post_Request_Coroutine(*retry_, true);
    ShowConnectionLostPopup(false);
    return;
  }
  const bool online = hooks_.IsInternetReachable ? hooks_.IsInternetReachable() : false;
  if (!online) {
    ShowConnectionLostPopup(true);
    return;
  }
  ShowConnectionLostPopup(false);
  ProtocolHost::HideLoading();
}

void WebClient::Click_ClosePopUp() {
  // Quitting from the popup must not lose what the player earned.
  if (hooks_.SaveBalances) hooks_.SaveBalances();
  if (hooks_.Quit) hooks_.Quit();
}

void WebClient::ShowConnectionLostPopup(bool show) {
  reconnectShown_ = show;
  if (hooks_.ShowReconnectUI) hooks_.ShowReconnectUI(show);
}
