#pragma once
// Every server request leaves through here. The posting step shows the soft
// loading cover and builds the form; in the social mode the form goes to the
// server through an HTTP queue off the game thread (guest play sends nothing),
// and the answer comes back in a later Update. A request that gets no answer
// within the time-out ("protocol.request_timeout_seconds") runs its failure
// path once, so no cover stays up and no requester waits for ever; one the
// network refuses shows the reconnect popup.
//
// The owning scene component calls Update once per frame; the reconnect popup,
// the balance save and the quit are hooks the scene wires.
#include <cstdint>
#include <functional>
#include <memory>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpQueue.h"

class WebClient {
 public:
  // The answer text, or nullopt when no answer came (time-out, failure).
  using ResponseDelegate = std::function<void(const std::optional<std::string>& resData)>;

  struct Data_Network {
    int Error = 0;
    engine::HttpFields PostData;
    std::string ApiURL;
    ResponseDelegate CallResponseDelegate;
    std::optional<std::string> ProgressGameObjectName;
    std::optional<std::string> ProgressMethodName;
    bool IsLoadingView = true;
  };

  struct Hooks {
    std::function<void(bool show)> ShowReconnectUI;
    std::function<bool()> IsInternetReachable;
    std::function<void()> SaveBalances;
    std::function<void()> Quit;
    std::function<void(const std::string& protocolName, const std::string& size)> InsertLog_Network_Request;
  };

  static WebClient& Instance();
  static void Reset();

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  void Request(const std::string& apiURL, const engine::HttpFields& postData, ResponseDelegate callback,
               std::optional<std::string> progressGameObjectName = std::nullopt,
               std::optional<std::string> progressMethodName = std::nullopt);
  // The game end's entry: the cover only when asked for, no stamp, no log.
  void Request(const std::string& apiURL, const engine::HttpFields& postData, ResponseDelegate callback,
               std::optional<std::string> progressGameObjectName,
               std::optional<std::string> progressMethodName, bool isLoadingView);

  // One frame of every posting routine.
  void Update(double deltaSeconds);

  void ProcessSuccess(const Data_Network& request, const std::string& answer);
  void ErrorHandling(const Data_Network& request);
  static std::string DecompressData(std::string_view received, bool packetCompressed);
  void BrindleAnalytics(const Data_Network& request, const std::string& formBody);
  // The event-log name of an endpoint address; nullopt for none.
  static std::optional<std::string> NetworkProtocolName(std::string_view apiURL);
  static bool WriteTextToFile(const std::string& path, const std::string& text);
  static void ShowLog(const Data_Network& request);

  void Click_Reconnect();
  void Click_ClosePopUp();
  void ShowConnectionLostPopup(bool show);

  // Observers for the scene and tests.
  std::size_t PendingCount() const { return pending_.size(); }
  const std::optional<Data_Network>& dataNetworkForReConnect() const { return retry_; }
  bool IsReconnectShown() const { return reconnectShown_; }
  const engine::HttpFields& LastForm() const { return lastForm_; }
  static double TimeoutSeconds();

 private:
  struct Pending {
    Data_Network request;
    bool coverShown = false;
    bool frameWaited = false;
    double waited = 0.0;
    std::uint64_t ticket = 0;
  };
  void Post_Request_Coroutine(Data_Network request, bool coverShown);
  void Send(Pending& p);
  void Answered(std::uint64_t ticket, const engine::HttpResponse& response);
  void DeliverLocalAnswers();
  engine::HttpQueue& Transport();

  std::unique_ptr<engine::HttpQueue> transport_;
  std::uint64_t nextTicket_ = 1;

  Hooks hooks_;
  std::list<Pending> pending_;
  // Requests to the local social mode's server, answered in the next Update.
  std::vector<std::uint64_t> local_;
  std::optional<Data_Network> retry_;
  bool reconnectShown_ = false;
  engine::HttpFields lastForm_;
};
