/*
 * Turns purchase and reward answers into balance changes, callbacks or messages to a scene object.
 * The target of an answer sits in class statics from the request until Response reads it, so each
 * class serves one outstanding request at a time. Where the game answers for itself, Response
 * makes the result locally and ignores the text; otherwise it reads the text as a record or only
 * checks that it is there. Each path through a Response takes the loading cover down, failures
 * included.
 */
#include "protocol/PurchaseRequests.h"

#include <utility>

#include "app/DeviceServices.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "protocol/GuestAnswers.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"
#include "platform/base/Numbers.h"

namespace {
// Shared by the two classes that keep CurrentLid and a target as statics. With onlineRecord false
// the online text must still parse, but the receiver gets an empty std::any and must not expect a
// record; a local answer carries its record in both cases.
template <class Cls>
void JewelResponse(const std::optional<std::string>& resData, const char* name, bool onlineRecord) {
  ProtocolLog::Answer(name, resData);
  std::any answer;
  if (ProtocolBase::AnsweredHere()) {
    answer = GuestAnswers::BuyJewel(ProtocolEnv::Game(), Cls::CurrentLid);
  } else if (auto online = ReadAnswer<QUENLOR_Buy_Jewel>(resData)) {
    if (onlineRecord) answer = std::move(*online);
  } else {
    return ProtocolHost::HideLoadingForce();
  }
  // An empty object name means nobody is to be told: the send is skipped and counts as success. A
  // send that fails takes the cover down at once.
  if (!Cls::SendGameObjectName.empty() &&
      !ProtocolHost::Send(Cls::SendGameObjectName, Cls::SendGameObjectMethod, answer))
    return ProtocolHost::HideLoadingForce();
  ProtocolHost::HideLoading();
}
}  // namespace

void ProtocolBuyJewel::Request(const std::string& packId, ResDelegate callback) {
  mPurchaseID = packId;
  mResDelegate = std::move(callback);
  auto f = ProtocolBase::SetProtocolBaseInfo();
  f.emplace_back("lid", packId);
  (void)f;  // built and never sent
}

void ProtocolBuyJewel::Response(const std::optional<std::string>& resData) {
  ProtocolHost::HideLoadingForce();
  ProtocolLog::Answer("ProtocolBuyJewel", resData);
  const auto mode = ProtocolBase::Mode();
  ProtocolBase::WritResDataToFileInLocal(
      resData, mode == PlayMode::Guest ? "m_xml_buy_jewel_nf.xml" : "m_xml_buy_jewel.xml");
  QUENLOR_Buy_Jewel answer;
  if (ProtocolBase::AnsweredHere()) answer = GuestAnswers::BuyJewel(ProtocolEnv::Game(), mPurchaseID);
  else if (mode == PlayMode::Facebook) answer = ReadAnswer<QUENLOR_Buy_Jewel>(resData).value_or(QUENLOR_Buy_Jewel{});
  if (mResDelegate) {
    // Moved out and cleared before the call, so that a callback which starts another request keeps
    // its new delegate. The explicit nullptr is needed because a moved-from std::function has no
    // defined content.
    auto cb = std::move(mResDelegate);
    mResDelegate = nullptr;
    cb(answer);
  }
  ProtocolHost::HideLoading();
}

void Protocol_Buy_Jewel::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Buy_Jewel.xml");
  DeviceLogManager::Instance()->Log("Protocol_Buy_Jewel / Response() / " + resData.value_or(""));
  JewelResponse<Protocol_Buy_Jewel>(resData, "Protocol_Buy_Jewel", true);
}

void Protocol_Buy_Jewel_NF::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Buy_Jewel_NF.xml");
  JewelResponse<Protocol_Buy_Jewel_NF>(resData, "Protocol_Buy_Jewel_NF", false);
}

std::string ProtocolBuySummerPack::phpFileName() {
  return ProtocolBase::Mode() == PlayMode::Guest ? "m_xml_buy_bundle_nf.php" : "m_xml_buy_bundle.php";
}

void ProtocolBuySummerPack::Request(std::function<void()> callback) {
  mResDelegate = std::move(callback);
  // Must be set before posting: a local answer runs Response inside the call below, and without
  // the flag it would grant nothing.
  mAwaited = true;
  // A guest plays without a server: the game answers the bundle itself, as
  // it answers a guest's other requests.
  ProtocolBase::PostOrAnswerAsGuest(phpFileName(), [] { return ProtocolBase::SetProtocolBaseInfo(); }, &Response);
}

void ProtocolBuySummerPack::Response(const std::optional<std::string>& resData) {
  ProtocolHost::HideLoadingForce();
  ProtocolLog::Answer("ProtocolBuySummerPack", resData);
  const bool guest = ProtocolBase::AnsweredHere();
  // Reads and clears the flag in one step, for online answers too. A guest with 500 coins goes to
  // 10500 on the first answer; a second one finds false and leaves 10500.
  const bool awaited = std::exchange(mAwaited, false);
  if (guest) {
    // Only the answer to a request grants: a stray second one adds nothing.
    if (awaited) {
      auto& game = ProtocolEnv::Game();
      game.SetCoin(engine::SatAdd(game.Coin(), coinIncrease));
      for (const char* id : {"5", "6", "7"}) game.IncInGameItemCount(id, itemIncrease);
      // A bought bundle must survive a quit before the next save.
      game.Save();
    } else {
      spdlog::warn("ProtocolBuySummerPack: an answer with no request waiting, nothing granted");
    }
  } else if (auto pack = ReadAnswer<BuySummerPackRes>(resData)) {
    // The server's answer holds the new balance, which replaces the old one instead of being
    // added, so applying the same answer twice changes nothing further.
    if (ProtocolBase::Mode() == PlayMode::Facebook) {
      auto& game = ProtocolEnv::Game();
      if (pack->coin) {
        // A balance that doesn't parse leaves the coins alone, while the item data below is still
        // taken.
        if (auto coin = ParseStrict(pack->coin)) game.SetCoin(*coin);
        else spdlog::warn("ProtocolBuySummerPack: the coin balance of the answer is not a number, kept");
      }
      // Replaces the tree's item data whole; if the answer has none or no tree is loaded, the old
      // data stays.
      if (pack->ITEMINFO)
        if (WOBBLIX* tree = game.Tree()) tree->ITEMINFO = std::move(pack->ITEMINFO);
    }
  }
  ProtocolBase::WritResDataToFileInLocal(resData, guest ? "m_xml_buy_bundle_nf.xml" : "m_xml_buy_bundle.xml");
  if (mResDelegate) {
    // Runs for unreadable answers as well and carries no result, so the callback must look at the
    // game's state to learn what changed.
    auto cb = std::move(mResDelegate);
    mResDelegate = nullptr;
    cb();
  }
}

void WX_Protocol_NewYearReward::Request(const std::string& objectName, const std::string& methodName) {
  // Stored before posting because a guest's response reads them before this function returns.
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::PostOrAnswerLocally("xml_receipt_new_year_reward.php", [] {
    engine::HttpFields f;
    ProtocolBase::AddDevice(f, ProtocolBase::DeviceOwnRule());
    ProtocolBase::SetAccessToken(f);
    ProtocolBase::SetVersion(f);
    return f;
  }, &Response);
}

void WX_Protocol_NewYearReward::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("WX_Protocol_NewYearReward", resData);
  ProtocolBase::DumpMac(resData, "NewYearReward.xml");
  // A guest's answer is always absent, so absence means failure only in the other modes. The text
  // itself isn't parsed here; its presence is what counts.
  if (!resData && ProtocolBase::Mode() != PlayMode::Guest) {
    ProtocolHost::HideLoadingForce();
    ProtocolHost::Send(SendGameObjectName, "NetworkFail");
    return;
  }
  if (!ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod)) {
    ProtocolHost::HideLoadingForce();
    return;
  }
  ProtocolHost::HideLoadingForce();
}
