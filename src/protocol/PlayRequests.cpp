/*
 * Every Request stores its route or result in static fields, then either has Response run with no
 * text, for a locally built answer, or posts a form with that same Response as callback. Response
 * chooses the guest record or reads the posted answer, and sends the record to a receiver found by
 * object name. The static fields hold one value per class, so an answer is routed by the latest
 * Request, not by the one that caused it.
 */
#include "protocol/PlayRequests.h"

#include "platform/base/Log.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"

// ---- game start

engine::HttpFields WX_Protocol_GameStart::Fields(const std::string& gid, const std::string& item_1,
                                                 const std::string& item_2, const std::string& item_3,
                                                 const std::string& item_4) {
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("gid", gid);
  f.emplace_back("special_ball_1", item_1);
  f.emplace_back("special_ball_2", item_2);
  f.emplace_back("special_ball_3", item_3);
  f.emplace_back("special_ball_4", item_4);
  return f;
}

void WX_Protocol_GameStart::Request(const std::string& type, const std::string& gid, const std::string& item_1,
                                    const std::string& item_2, const std::string& item_3,
                                    const std::string& item_4) {
  // Set first, because in local play Response runs inside this call and routes by it.
  Type = type;
  if (ProtocolBase::AnsweredHere()) {
    ProtocolEnv::Game().Save();
    Response(std::nullopt);
  } else if (ProtocolBase::Mode() == PlayMode::Facebook) {
    ProtocolBase::Post("m_xml_game_start.php", Fields(gid, item_1, item_2, item_3, item_4), &Response);
  }
}

void WX_Protocol_GameStart::Response(const std::optional<std::string>& resData) {
  std::any answer;
  // Missing text alone does not mean guest play: only together with AnsweredHere does it bring the
  // guest record. Text that did arrive is read as a server answer in either mode.
  if (ProtocolBase::AnsweredHere() && !resData) {
    answer = GuestAnswers::GameStart();
  } else if (auto online = ReadAnswer<WOBBLIX_GameStart>(resData)) {
    answer = std::move(*online);
  } else {
    ProtocolHost::HideLoadingForce();
    return;
  }
  // The type is not always the receiver's name: "GamePlay_PopUp_LevelFailed" is delivered to
  // "PopUp_LevelFailed". Any other type leaves object null, so nothing is sent and the loading
  // display is not touched.
  const char* object = Type == "GameStartManager"             ? "GameStartManager"
                       : Type == "GamePlay_PopUp_LevelFailed" ? "PopUp_LevelFailed"
                                                              : nullptr;
  if (object && !ProtocolHost::Send(object, "WX_Protocol_GameStart_Response", answer))
    ProtocolHost::HideLoadingForce();
}

// ---- game end

void WX_Protocol_GameEnd::SetGameEndLogData(engine::HttpFields& f, const GameEndLogData& d) {
  const std::pair<const char*, int> stats[] = {
      {"special_ball_1", d.special_ball_1}, {"special_ball_2", d.special_ball_2},
      {"special_ball_3", d.special_ball_3}, {"special_ball_4", d.special_ball_4},
      {"carddeck", d.carddeck},             {"addcard", d.addcard},
      {"ingameitem1", d.ingameitem1},       {"ingameitem2", d.ingameitem2},
      {"ingameitem3", d.ingameitem3},       {"result_reason", d.result_reason},
      {"left_ice_bar", d.left_ice_bar},     {"left_choco", d.left_choco},
      {"left_candy", d.left_candy},         {"total_move_s", d.total_move_s},
      {"use_move", d.use_move},             {"total_move_m", d.total_move_m},
  };
  // Values travel as decimal text in table order, so an addcard of 3 is posted as addcard "3".
  for (const auto& [name, value] : stats) f.emplace_back(name, std::to_string(value));
}

engine::HttpFields WX_Protocol_GameEnd::Fields(const std::string& gid, const std::string& result,
                                               const std::string& score, const std::string& sessionKey) {
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("gid", gid);
  f.emplace_back("result", result);
  f.emplace_back("score", score);
  f.emplace_back("session_key", sessionKey);
  // Reads the game's log at this moment, so Request has to refresh its entries before calling
  // Fields.
  SetGameEndLogData(f, ProtocolEnv::Game().GameEndLog());
  return f;
}

void WX_Protocol_GameEnd::Request(const std::string& gid, const std::string& result, const std::string& score,
                                  const std::string& sessionKey) {
  Result = result;
  auto& game = ProtocolEnv::Game();
  auto& log = game.GameEndLog();
  // These four entries are taken from the board as the stage ends; the rest of the log goes out as
  // it already stands.
  log.carddeck = game.CurrentMoves();
  log.left_ice_bar = game.CurrentBringTargetCount();
  log.left_choco = game.CurrentQuotaCount();
  log.left_candy = game.CurrentBreakTargetCount();
  if (ProtocolBase::AnsweredHere()) {
    Response(std::nullopt);
  } else if (ProtocolBase::Mode() == PlayMode::Facebook) {
    // The last argument is true only for the exact result "success".
    WebClient::Instance().Request(ProtocolBase::Address("m_xml_game_end.php"), Fields(gid, result, score, sessionKey),
                                  &Response, std::nullopt, std::nullopt, result == "success");
  }
}

void WX_Protocol_GameEnd::Response(const std::optional<std::string>& resData) {
  // A failed stage ends here in both modes: no file is written, no record is built and no receiver
  // is told.
  if (Result == "fail") return;
  ProtocolBase::WritResDataToFileInLocal(resData, xmlFileName);
  std::any answer;
  if (ProtocolBase::AnsweredHere() && !resData) {
    auto& game = ProtocolEnv::Game();
    auto end = GuestAnswers::GameEnd(game);
    if (!end) {
      // Never leave the stage waiting on its result step.
      spdlog::error("WX_Protocol_GameEnd: stage {} is not in the stage list, back to the map", game.GameStageNum());
      ProtocolHost::HideLoadingForce();
      ProtocolHost::Send("WX_SceneManager", "MoveToScene", std::string("WorldMap"));
      return;
    }
    answer = std::move(*end);
  } else if (auto online = ReadAnswer<WOBBLIX_GameEnd>(resData)) {
    auto& game = ProtocolEnv::Game();
    // A cleared frontier stage that closes a chapter asks for the gate's free key.
    const int stage = game.GameStageNum();
    // With GameLevel 20, ending stage 20 asks for the key; stage 21 does not, nor does replaying
    // stage 20 at level 25. The request goes out before GameClearManager gets the result.
    if (game.GameLevel() == stage && stage % 10 == 0) ProtocolHost::Send("KeyboxManager", "RequestFreeKey");
    answer = std::move(*online);
  } else {
    ProtocolHost::HideLoadingForce();
    return;
  }
  if (!ProtocolHost::Send("GameClearManager", "WX_Protocol_GameEnd_Response", answer))
    ProtocolHost::HideLoadingForce();
}

// ---- ticket

void WX_Protocol_Ticket::Request(const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::PostOrAnswerLocally("m_ticket.php", &ProtocolBase::OwnDeviceVersionTokenFields, &Response);
}

void WX_Protocol_Ticket::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Ticket.xml");
  // No guest ticket exists: without an answer the requester hears NetworkFail.
  auto online = ReadAnswer<WOBBLIX_Ticket>(resData);
  // Once delivered, the loading display is left to the receiver. A missing or unreadable answer
  // and an absent receiver both fall through to the failure steps below.
  if (online && ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, std::move(*online))) return;
  ProtocolHost::HideLoadingForce();
  ProtocolHost::Send(SendGameObjectName, "NetworkFail");
}

// ---- item use

engine::HttpFields WX_Protocol_Use_Item::Fields(const std::string& target_id, const std::string& ticket) {
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("target_id", target_id);
  f.emplace_back("ticket", ticket);
  return f;
}

void WX_Protocol_Use_Item::Request(const std::string& target_id, const std::string& ticket,
                                   const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  // The lambda refers to the arguments instead of copying them, so it may only be called while
  // Request is still running.
  ProtocolBase::PostOrAnswerAsGuest("m_xml_use_item.php", [&] { return Fields(target_id, ticket); }, &Response);
}

void WX_Protocol_Use_Item::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Use_Item.xml");
  bool delivered = true;
  if (ProtocolBase::AnsweredHere() && !resData) {
    // Without a requester no booster is spent, and delivered stays true so no NetworkFail follows.
    if (!SendGameObjectName.empty()) {
      auto& game = ProtocolEnv::Game();
      auto iid = GuestAnswers::UsedItemId(SendGameObjectName);
      // Adding 0 reads the stock without changing it.
      const int before = iid ? game.IncInGameItemCount(*iid, 0) : 0;
      // Taken before the send, so that the record UseItem builds from the game already shows the
      // reduced stock.
      if (iid) game.IncInGameItemCount(*iid, -1);
      game.Save();
      delivered = ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, GuestAnswers::UseItem(game));
      // Nobody took the use: the booster stays in stock.
      if (!delivered && iid) {
        // Adds back the measured difference, not a fixed 1: from 3 down to 2 returns 1, while a
        // count that stayed at 0 returns 0.
        game.IncInGameItemCount(*iid, before - game.IncInGameItemCount(*iid, 0));
        game.Save();
      }
    }
  } else if (auto online = ReadAnswer<WOBBLIX_UseItem>(resData)) {
    if (!SendGameObjectName.empty())
      delivered = ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, std::move(*online));
  } else {
    delivered = false;
  }
  // Runs for every outcome, delivered or not, and before the requester hears of a failure.
  ProtocolHost::HideLoadingForce();
  if (!delivered) ProtocolHost::Send(SendGameObjectName, "NetworkFail");
}
