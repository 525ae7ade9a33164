/*
 * Passes the application frame's calls on to the settings and the request classes, and keeps no
 * state of its own. The server address is looked up again on each call, so a changed selection
 * shows at once.
 */
#include "protocol/WX_ProtocolForApp.h"

#include "protocol/InfoRequests.h"
#include "protocol/ServerSettings.h"

std::string WX_ProtocolForApp::ServerURL() const { return ServerSettings::Instance().ServerURL(); }

void WX_ProtocolForApp::VersionRequest(const std::string& device, const std::string& version,
                                       const std::string& objectName, const std::string& methodName,
                                       ResponseDelegate resDelegate) {
  Protocol_Version::Request(device, version, objectName, methodName, std::move(resDelegate));
}

void WX_ProtocolForApp::RequestOnlineGameInfo() { WX_Protocol_GameInfo::Request(); }
