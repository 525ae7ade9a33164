#include "blockpuzzle/records/BlockProtocol.h"

#include <any>

#include "app/records/RecordDocument.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"

namespace blockpuzzle {

namespace {

// The token goes in ahead of the fields the callers append. Protocol_GameEnd::Response counts on
// that place when it reads its kept form by index.
engine::HttpFields Token() {
  engine::HttpFields f;
  ProtocolBase::SetAccessToken(f);
  return f;
}

// The answer text: the server's, else the stand-in's when the game answers
// its requests itself.
template <class R, class Make>
std::optional<R> Answer(const std::optional<std::string>& resData, const char* endpoint, Make make) {
  std::optional<std::string> text = resData;
  if (!text && ProtocolBase::AnsweredHere()) {
    std::optional<R> local = make();
    // A refusal, such as an exchange the balance does not cover, ends here with no log line from
    // Answer. To the caller it looks the same as a lost answer: both are nullopt.
    if (!local) return std::nullopt;
    // Written out as text and read back below, so both sources pass the same parser.
    text = WriteRecordDocument(*local, false);
  }
  if (!text) {
    spdlog::error("{}: no answer came", endpoint);
    return std::nullopt;
  }
  std::optional<R> rec = ParseRecordDocument<R>(*text);
  if (!rec) spdlog::error("{}: the answer is not a block answer record", endpoint);
  return rec;
}

// The record travels inside std::any, which converts nothing: a receiver has to take out exactly
// the type put in, so a changed record type means a changed receiver too.
void Deliver(const char* endpoint, const std::string& object, const char* method, std::any arg) {
  if (!ProtocolHost::Send(object, method, arg))
    spdlog::error("{}: no \"{}\" took {}; the answer is dropped", endpoint, object, method);
}

// SendsDevice adds WindowsDev to these three. There Protocol_Use_Item builds an empty form,
// without even the token, while Protocol_Buy_Credit builds token, device and cid.
bool SendsTargetId() {
  const RuntimePlatform r = ProtocolEnv::Runtime();
  return r == RuntimePlatform::Android || r == RuntimePlatform::IOS || r == RuntimePlatform::MacDev;
}

bool SendsDevice() { return SendsTargetId() || ProtocolEnv::Runtime() == RuntimePlatform::WindowsDev; }

}  // namespace

// ---- game info

void Protocol_GameInfo::Request() {
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, &Token, &Response);
}

void Protocol_GameInfo::Response(const std::optional<std::string>& resData) {
  std::optional<ZESTREL> tree;
  problem_ = "no answer came";
  if (!resData && ProtocolBase::AnsweredHere()) tree = BlockGuestAnswers::GameInfo(&problem_);
  else if (resData && !(tree = ParseRecordDocument<ZESTREL>(*resData))) problem_ = "the answer is not block game data";
  if (!tree) {
    spdlog::error("Protocol_GameInfo: no block game data came: {}", problem_);
    return;
  }
  problem_.clear();
  // Stored before the notice goes out, so whoever takes it already finds the new tree.
  GamePlayDatas::GAMEINFOs = std::move(tree);
  // Nothing on the title takes this notice.
  if (!ProtocolHost::Send("BT_Play", "Protocol_GameInfo_Response"))
    spdlog::debug("Protocol_GameInfo: no BT_Play took the block game data notice");
}

// ---- game start

engine::HttpFields Protocol_GameStart::Fields(const std::string& gid, const std::string& item_1,
                                              const std::string& item_2, const std::string& item_3) {
  engine::HttpFields f = Token();
  f.emplace_back("gid", gid);
  f.emplace_back("special_ball_1", item_1);
  f.emplace_back("special_ball_2", item_2);
  f.emplace_back("special_ball_3", item_3);
  return f;
}

void Protocol_GameStart::Request(const std::string& _type, const std::string& gid, const std::string& item_1,
                                 const std::string& item_2, const std::string& item_3, const std::string&) {
  Type = _type;
  // Tag and id are kept before posting, because a guest answer may run Response inside the call
  // below, and Response reads both.
  pendingGid_ = gid;
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return Fields(gid, item_1, item_2, item_3); }, &Response);
}

void Protocol_GameStart::Response(const std::optional<std::string>& resData) {
  auto rec = Answer<ZESTREL_GameStart>(resData, kEndpoint,
                                       [] { return std::optional(BlockGuestAnswers::GameStart(pendingGid_)); });
  if (!rec) return;
  // The second tag and its object differ in name: GamePlay_PopUp_LevelFailed is answered at
  // PopUp_LevelFailed. An answer under another tag goes to nobody.
  if (Type == "GameStartManager") Deliver(kEndpoint, "GameStartManager", "Protocol_GameStart_Response", *rec);
  else if (Type == "GamePlay_PopUp_LevelFailed")
    Deliver(kEndpoint, "PopUp_LevelFailed", "Protocol_GameStart_Response", *rec);
}

// ---- game end

engine::HttpFields Protocol_GameEnd::Fields(const std::string& gid, const std::string& result,
                                            const std::string& score, const std::string& sessionKey) {
  engine::HttpFields f = Token();
  f.emplace_back("gid", gid);
  f.emplace_back("result", result);
  f.emplace_back("score", score);
  f.emplace_back("session_key", sessionKey);
  return f;
}

void Protocol_GameEnd::Request(const std::string& gid, const std::string& result, const std::string& score,
                               const std::string& sessionKey) {
  pending_ = Fields(gid, result, score, sessionKey);
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return pending_; }, &Response);
}

void Protocol_GameEnd::Response(const std::optional<std::string>& resData) {
  auto rec = Answer<ZESTREL_GameEnd>(resData, kEndpoint, [] {
    return std::optional(BlockGuestAnswers::GameEnd(pending_[1].second, pending_[2].second, pending_[3].second));
  });
  if (!rec) return;
  Deliver(kEndpoint, "GameClearManager", "Protocol_GameEnd_Response", *rec);
}

// ---- item use

engine::HttpFields Protocol_Use_Item::Fields(const std::string& target_id) {
  if (!SendsTargetId()) return {};
  engine::HttpFields f = Token();
  f.emplace_back("target_id", target_id);
  return f;
}

void Protocol_Use_Item::Request(const std::string& target_id) {
  pendingId_ = target_id;
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return Fields(target_id); }, &Response);
}

void Protocol_Use_Item::Response(const std::optional<std::string>& resData) {
  auto rec = Answer<ZESTREL_Use_Item>(resData, kEndpoint,
                                      [] { return std::optional(BlockGuestAnswers::UseItem(pendingId_)); });
  if (!rec) return;
  Deliver(kEndpoint, "GamePlay_ItemManager", "Response_Protocol_Use_Item", *rec);
}

// ---- credit exchange

engine::HttpFields Protocol_Exchange_Credit::Fields(const std::string& target_item, const std::string& target_id) {
  engine::HttpFields f = Token();
  f.emplace_back("target_item", target_item);
  f.emplace_back("target_id", target_id);
  return f;
}

void Protocol_Exchange_Credit::Request(const std::string& target_item, const std::string& target_id,
                                       const std::string& _type) {
  type = _type;
  pendingId_ = target_id;
  // Lowered before posting: a guest answer may come inside the call, and lowering it afterwards
  // would wipe out its true.
  LastAnswered = false;
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return Fields(target_item, target_id); }, &Response);
}

void Protocol_Exchange_Credit::Response(const std::optional<std::string>& resData) {
  auto rec = Answer<ZESTREL_Exchange_Credit>(resData, kEndpoint,
                                             [] { return BlockGuestAnswers::ExchangeCredit("item", pendingId_); });
  if (!rec) return;
  LastAnswered = true;
  if (type == "Popup_RankAndStage")
    Deliver(kEndpoint, "Popup_RankAndStage", "Response_Protocol_Exchange_Credit", *rec);
  else if (type == "GamePlay_ItemManager")
    Deliver(kEndpoint, "GamePlay_ItemManager", "Response_Protocol_Exchange_Credit", *rec);
  else if (type == "BuyItemInGamePlay")
    Deliver(kEndpoint, "GamePlay_ItemManager", "Response_Protocol_Exchange_Credit_BottomItem", *rec);
}

// ---- credit purchases

engine::HttpFields Protocol_Buy_Credit::Fields(const std::string& device, const std::string& cid) {
  if (!SendsDevice()) return {};
  engine::HttpFields f = Token();
  f.emplace_back("device", device);
  f.emplace_back("cid", cid);
  return f;
}

void Protocol_Buy_Credit::Request(const std::string& device, const std::string& cid) {
  pendingCid_ = cid;
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return Fields(device, cid); }, &Response);
}

void Protocol_Buy_Credit::Response(const std::optional<std::string>& resData) {
  auto rec = Answer<ZESTREL_Buy_Credit>(resData, kEndpoint, [] { return BlockGuestAnswers::BuyCredit(pendingCid_); });
  if (!rec) return;
  // A purchase handed over again at a start finds no gem shop: the gems are
  // kept all the same, and the next block screen shows them.
  if (!ProtocolHost::Send("Popup_Gem", "Response_Protocol_Buy_Credit", std::any(*rec)))
    spdlog::info("{}: the gems are kept; no gem shop shows them now", kEndpoint);
}

engine::HttpFields Protocol_Buy_Credit_nf::Fields(const std::string& device, const std::string& cid) {
  engine::HttpFields f = Token();
  f.emplace_back("device", device);
  f.emplace_back("cid", cid);
  const RuntimePlatform r = ProtocolEnv::Runtime();
  // The two development runtimes mark the purchase as a test; on other platforms the form has no
  // mode field.
  if (r == RuntimePlatform::MacDev || r == RuntimePlatform::WindowsDev) f.emplace_back("mode", "test");
  return f;
}

void Protocol_Buy_Credit_nf::Request(const std::string& device, const std::string& cid) {
  ProtocolBase::PostOrAnswerAsGuest(kEndpoint, [&] { return Fields(device, cid); }, &Response);
}

void Protocol_Buy_Credit_nf::Response(const std::optional<std::string>& resData) {
  if (resData) (void)ParseRecordDocument<ZESTREL_Buy_Credit_nf>(*resData);
}

// The kept ids, the kept game end form, the GameInfo reason and the loaded tree stay as they are.
void ResetBlockProtocols() {
  Protocol_GameStart::Type.clear();
  Protocol_Exchange_Credit::type.clear();
  Protocol_Exchange_Credit::LastAnswered = false;
}

}  // namespace blockpuzzle
