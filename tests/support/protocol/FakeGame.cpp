#include "protocol/FakeGame.h"

#include "protocol/PlayRequests.h"
#include "protocol/WebClient.h"

std::shared_ptr<FakeGame> FakeGame::Install() {
  auto g = std::make_shared<FakeGame>();
  ProtocolEnv::Set(g);
  ResetProtocolState();
  WebClient::Reset();
  return g;
}
