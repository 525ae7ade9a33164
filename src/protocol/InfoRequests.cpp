#include "protocol/InfoRequests.h"

#include "platform/base/Log.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"

namespace {
engine::HttpFields Common() {
  engine::HttpFields f;
  ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
  ProtocolBase::SetVersion(f);
  ProtocolBase::SetAccessToken(f);
  return f;
}
}  // namespace

void WX_Protocol_GameInfo::Request() {
  spdlog::info("WX_Protocol_GameInfo / Request()");
  if (IsCall) return;
  IsCall = true;
  auto f = Common();
  if (ProtocolBase::IsDevBuild()) f.emplace_back("zip", "1");
  ProtocolBase::Post("m_xml_gameinfo.php", f, &Response);
}

void WX_Protocol_GameInfo::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("WX_Protocol_GameInfo", resData);
  auto online = ProtocolBase::Mode() == PlayMode::Facebook ? ReadOnlineAnswer(resData) : std::nullopt;
  if (!online) {
    spdlog::info("WX_Protocol_GameInfo / Response() / Exception = {}", resData ? "unreadable answer" : "no answer");
    if (resData && resData->find("status=\"reload\"") != std::string::npos)
      ProtocolHost::Send("FacebookManager", "CallFBLogout");
    ProtocolHost::HideLoadingForce();
    IsCall = false;
    return;
  }
  // Replacing the tree needs the scene's game-data owner, reached by name.
  ProtocolHost::Send("SyncManager", "ReplaceGameData", *online);
  IsCall = false;
}

void Protocol_Daily_Card::Request(const std::string& spin_type, const std::string& /*card_idx*/,
                                  const std::string& objectName, const std::string& methodName) {
  spdlog::info("_spin_type = {}", spin_type);
  spdlog::info("Protocol_Daily_Card / Request()");
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  auto f = Common();
  f.emplace_back("spin_type", spin_type);
  ProtocolBase::Post("m_xml_daily_card.php", f, &Response);
}

void Protocol_Daily_Card::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("Protocol_Daily_Card", resData);
  ProtocolBase::DumpMac(resData, "Protocol_Daily_Card.xml");
  auto online = ReadOnlineAnswer(resData);
  if (!online || !ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, *online)) {
    // The wheel must not stay spinning on a draw that never came.
    ProtocolHost::Send("Popup_MagicSpin", "SetFSMStateIdle");
    ProtocolHost::HideLoadingForce();
    return;
  }
  ProtocolHost::HideLoading();
}

engine::HttpFields Protocol_Version::Fields() {
  engine::HttpFields f;
  ProtocolBase::AddDevice(f, ProtocolBase::DeviceVersionRule());
  ProtocolBase::SetVersion(f);
  return f;
}

void Protocol_Version::Request(const std::string&, const std::string&, const std::string& objectName,
                               const std::string& methodName, ResponseDelegate resDelegate) {
  mResDelegate = std::move(resDelegate);
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::Post("m_xml_version.php", Fields(), &Response);
}

void Protocol_Version::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Version.xml");
  auto online = ReadOnlineAnswer(resData);
  if (!online || !ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, *online))
    ProtocolHost::Send("FacebookManager", "CallFBInit");
}

namespace {
template <class Cls>
void ReportResponse(const std::optional<std::string>& resData, const char* dump, bool windowsToo) {
  if (windowsToo) ProtocolBase::WritResDataToFileInLocal(resData, dump);
  else ProtocolBase::DumpMac(resData, dump);
  auto online = ReadOnlineAnswer(resData);
  if (!online || !ProtocolHost::Send(Cls::SendGameObjectName, Cls::SendGameObjectMethod, *online))
    ProtocolHost::HideLoadingForce();
}
}  // namespace

void WX_Protocol_Activation::Request(const std::string& status, const std::string& gid,
                                     const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  switch (ProtocolBase::Mode()) {
    case PlayMode::Facebook: {
      engine::HttpFields f;
      ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
      ProtocolBase::SetVersion(f);
      f.emplace_back("status", status);
      f.emplace_back("gid", gid);
      ProtocolBase::Post("m_xml_activation.php", f, &Response);
      break;
    }
    case PlayMode::Guest: Response(std::nullopt); break;
    case PlayMode::None: break;
  }
}

void WX_Protocol_Activation::Response(const std::optional<std::string>& resData) {
  ReportResponse<WX_Protocol_Activation>(resData, "Activation.xml", true);
}

void WX_Protocol_ErrorReport::Request(const std::string& errMsg, const std::string& from, const std::string& text,
                                      const std::string& url, const std::string& objectName,
                                      const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  switch (ProtocolBase::Mode()) {
    case PlayMode::Facebook: {
      engine::HttpFields f;
      ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
      ProtocolBase::SetVersion(f);
      f.emplace_back("errMsg", errMsg);
      f.emplace_back("from", from);
      f.emplace_back("text", text);
      f.emplace_back("url", url);
      ProtocolBase::Post("m_xml_error_report.php", f, &Response);
      break;
    }
    case PlayMode::Guest: Response(std::nullopt); break;
    case PlayMode::None: break;
  }
}

void WX_Protocol_ErrorReport::Response(const std::optional<std::string>& resData) {
  ReportResponse<WX_Protocol_ErrorReport>(resData, "ErrorReport.xml", false);
}

void WX_Protocol_Log::Request(const std::string& log_type) { spdlog::debug("WX_Protocol_Log: {}", log_type); }
