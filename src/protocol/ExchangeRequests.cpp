/*
 * Sends the jewel exchange, key-box and free-key requests and passes the answers on. Exchanges and
 * key boxes follow one path: Request posts or has the guest answered locally, Response makes a
 * record from the server's text or from GuestAnswers, and ProtocolHost sends it to a scene object
 * by name. An exchange also relies on static fields that must be set before its Response runs.
 * Responses end by hiding the loading screen, with the forced variant on failure. The free-key
 * check has no local answer and only logs.
 */
#include "protocol/ExchangeRequests.h"

#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"

// Several types share one server name: "+5moves" and "magic_wand" both go out as "item", while
// "coin" passes unchanged. The variant is lost on the way, which is why Type keeps the full name
// for Receiver.
std::string Protocol_Exchange_Jewel::ServerItemName(const std::string& t) {
  if (t == "+5moves" || t == "+5movesNoMoreMoves" || t == "+5times" || t == "magic_clock" || t == "magic_wand" ||
      t == "magic_hammer")
    return "item";
  if (t == "halloweencoin") return "coin";
  if (t == "halloweenlife") return "life";
  return t;
}

engine::HttpFields Protocol_Exchange_Jewel::Fields(const std::string& target_item, const std::string& target_id,
                                                   const std::optional<std::string>& target_count) {
  engine::HttpFields f;
  ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
  ProtocolBase::SetAccessToken(f);
  f.emplace_back("target_item", ServerItemName(target_item));
  f.emplace_back("target_id", target_id);
  // Left out altogether when no count was given, not sent as an empty field.
  if (target_count) f.emplace_back("target_count", *target_count);
  ProtocolBase::SetVersion(f);
  return f;
}

void Protocol_Exchange_Jewel::Request(const std::string& target_item, const std::string& target_id,
                                      const std::optional<std::string>& target_count) {
  // Stored before the post because Response gets nothing but the answer text and reads the type
  // and count from here.
  Type = target_item;
  Target_Count = target_count;
  // The lambda refers to this call's arguments, so it must be run before Request returns.
  ProtocolBase::PostOrAnswerAsGuest(
      "m_xml_exchange_jewel.php", [&] { return Fields(target_item, target_id, target_count); }, &Response);
}

// Separates types the server sees as one: "+5moves" and "+5movesNoMoreMoves" are both "item" there
// but go to different objects.
std::optional<std::string> Protocol_Exchange_Jewel::Receiver(const std::string& t) {
  if (t == "life") return "Popup_BuyLives";
  if (t == "halloweenlife") return "Popup_Halloween_lifeShop";
  if (t == "halloweencoin") return "Popup_Halloween_coinShop";
  if (t == "coin") return "Popup_BuyCoins";
  if (t == "+5moves") return "GameMoveManager";
  if (t == "+5movesNoMoreMoves") return "Slide_NoMoreMoves";
  if (t == "+5times") return "Slide_BombExplode";
  if (t == "magic_clock" || t == "magic_wand" || t == "magic_hammer") return "Popup_BuyBooster";
  if (t == "boxkey") return "Popup_UnlockNextStage";
  return std::nullopt;
}

void Protocol_Exchange_Jewel::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Exchange_Jewel.xml");
  auto fail = [](const std::string& why) {
    spdlog::warn("ex = {}", why);
    ProtocolHost::HideLoadingForce();
  };
  std::any answer;
  std::optional<GuestExchange> guest;
  // Both conditions are needed: if text did arrive, it is read as a server answer even when
  // answers are made here.
  if (ProtocolBase::AnsweredHere() && !resData) {
    guest = GuestAnswers::Exchange(ProtocolEnv::Game(), Type, coinType, addHeartType, Target_Count);
    // For these three types, an empty result means the item has no readable price or the jewels
    // don't cover it.
    if (!guest && (Type == "magic_clock" || Type == "magic_wand" || Type == "magic_hammer"))
      return fail("not enough jewels for " + Type);
    if (guest) answer = guest->answer;
  } else if (auto online = ReadAnswer<QUENLOR_Exchange_Jewel>(resData)) {
    answer = std::move(*online);
  } else {
    return fail("unreadable answer");
  }
  auto receiver = Receiver(Type);
  if (receiver) {
    auto& game = ProtocolEnv::Game();
    // Read before any change, as the undo below needs the old balance.
    const int jewelsBefore = game.Jewel();
    // True only for boosters bought as a guest. For other answers no balance is written here; the
    // receiver gets the figures in the record.
    const bool booster = guest && guest->boosterId;
    if (booster) {
      // Uses and jewels are kept together before the buyer hears of it.
      game.IncInGameItemCount(*guest->boosterId, guest->boosterAdded);
      if (auto jewel = ParseStrict<int>(guest->answer.jewel)) game.SetJewel(*jewel);
      game.Save();
    }
    // With 20 jewels and a price of 9, the booster count has gone up by 3 and the balance to 11 by
    // now. If the send fails, the count drops by 3, the balance returns to 20 and both are saved
    // again.
    if (!ProtocolHost::Send(*receiver, "Response_Protocol_Exchange_Jewel", answer)) {
      // The booster count goes back with the jewels that were never taken.
      if (booster) {
        game.IncInGameItemCount(*guest->boosterId, -guest->boosterAdded);
        game.SetJewel(jewelsBefore);
        game.Save();
      }
      return fail("no receiver " + *receiver);
    }
  }
  // Also reached when the type has no receiver: the answer is then dropped without counting as a
  // failure.
  ProtocolHost::HideLoading();
}

// ---- key boxes

engine::HttpFields Protocol_Open_Tbox::Fields(const std::string& tid) {
  engine::HttpFields f;
  ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
  ProtocolBase::SetAccessToken(f);
  f.emplace_back("tid", tid);
  ProtocolBase::SetVersion(f);
  return f;
}

void Protocol_Open_Tbox::Request(const std::string& tid) {
  ProtocolBase::PostOrAnswerAsGuest("m_xml_open_tbox.php", [&] { return Fields(tid); }, &Response);
}

// Same choice between local and server answer as for exchanges, but nothing is written to the game
// before the send, so a failed delivery needs no undo.
void Protocol_Open_Tbox::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("Protocol_Open_Tbox", resData);
  ProtocolBase::DumpMac(resData, "QUENLOR_Open_Tbox.xml");
  std::any answer;
  if (ProtocolBase::AnsweredHere() && !resData) {
    answer = GuestAnswers::OpenTbox(ProtocolEnv::Game());
  } else if (auto online = ReadAnswer<QUENLOR_Open_Tbox>(resData)) {
    answer = std::move(*online);
  } else {
    ProtocolHost::HideLoadingForce();
    return;
  }
  if (!ProtocolHost::Send("KeyboxManager", "Protocol_Open_Tbox_Response", answer)) {
    ProtocolHost::HideLoadingForce();
    return;
  }
  ProtocolHost::HideLoading();
}

void Protocol_Check_Free_Key::Request(const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::Post("m_xml_check_free_key.php", ProtocolBase::OwnDeviceVersionTokenFields(), &Response);
}

void Protocol_Check_Free_Key::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("Protocol_Check_Free_Key", resData);
  ProtocolBase::DumpMac(resData, "Check_Free_Key.xml");
  // The waiting times are only logged; nothing is delivered.
  auto answer = ReadAnswer<WOBBLIX_CheckFreeKey>(resData);
  if (!answer) {
    ProtocolHost::HideLoadingForce();
    return;
  }
  // Yields only unopened boxes that still have a waiting time, so the log may stay empty after a
  // good answer.
  for (const auto& wait : ProtocolTree::FreeKeyWaits(answer->TBOXINFO))
    spdlog::info("Protocol_Check_Free_Key Response: {}", wait);
  ProtocolHost::HideLoading();
}
