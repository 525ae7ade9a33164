#pragma once
// The server's address and the requests the title makes, as the application
// frame asks them.
#include "app/WX_AppNeighbours.h"

class WX_ProtocolForApp : public WX_AppServer {
 public:
  std::string ServerURL() const override;
  void VersionRequest(const std::string& device, const std::string& version, const std::string& objectName,
                      const std::string& methodName, ResponseDelegate resDelegate) override;
  void RequestOnlineGameInfo() override;
};
