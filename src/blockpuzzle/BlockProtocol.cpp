/*
 * Fetches the block game data with the access token and keeps the parsed tree as
 * GamePlayDatas::GAMEINFOs for the stage to read.
 */
#include "blockpuzzle/BlockProtocol.h"

#include "app/records/RecordDocument.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/GuestAnswers.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"

namespace blockpuzzle {

void Protocol_GameInfo::Request() {
  ProtocolBase::PostOrAnswerLocally(
      kEndpoint,
      [] {
        engine::HttpFields f;
        ProtocolBase::SetAccessToken(f);
        return f;
      },
      &Response);
}

void Protocol_GameInfo::Response(const std::optional<std::string>& resData) {
  std::optional<std::string> text = resData;
  // Only guest play replaces a missing answer with its own data; in other modes the error is
  // logged and the earlier tree stays.
  if (!text && ProtocolBase::Mode() == PlayMode::Guest) text = GuestAnswers::BlockGameInfo();
  if (!text) {
    spdlog::error("Protocol_GameInfo: no block game data came");
    return;
  }
  std::optional<ZESTREL> tree = ParseRecordDocument<ZESTREL>(*text);
  if (!tree) return;
  // Stored before the notice goes out, so a receiver already finds the new tree.
  GamePlayDatas::GAMEINFOs = std::move(tree);
  // Nothing on the title takes this notice yet.
  if (!ProtocolHost::Send("BT_Play", "Protocol_GameInfo_Response"))
    spdlog::debug("Protocol_GameInfo: no BT_Play took the block game data notice");
}

}  // namespace blockpuzzle
