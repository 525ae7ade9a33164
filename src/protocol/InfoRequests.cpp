/*
 * Asks the server for game data, the daily card, the version and the two reports, and passes each
 * answer on as a record. Except for the game data and the play log, a request stores the name of a
 * scene object and its method in its class's static fields, and Response sends the parsed record
 * there. A later request of the same class replaces those names for an answer still on its way.
 * The game data goes into ProtocolGame instead, and the object told of it depends on the current
 * scene.
 */
#include "protocol/InfoRequests.h"

#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "protocol/GuestAnswers.h"
#include "protocol/ProtocolAnswer.h"
#include "protocol/ProtocolBase.h"
#include "protocol/ProtocolHost.h"
#include "protocol/ProtocolLog.h"

void WX_Protocol_GameInfo::Request() {
  spdlog::info("WX_Protocol_GameInfo / Request()");
  // A call made while an earlier one is open is dropped without telling the caller. The flag goes
  // up before Post, because raising it afterwards would leave it up for good if the answer came
  // inside Post.
  if (IsCall) return;
  IsCall = true;
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  if (ProtocolBase::IsDevBuild()) f.emplace_back("zip", "1");
  ProtocolBase::Post("m_xml_gameinfo.php", f, &Response);
}

const RecordSchema<Error>& Error::Schema() {
  static const RecordSchema<Error> schema = [] {
    RecordSchema<Error> r("Error");
    r.Text("status", &Error::status);
    return r;
  }();
  return schema;
}

// One star on stage 1 is taken as the sign that stars are already kept here, and then no stage is
// touched. Without it, stages with a readable gid and a row of the player's are set from that row,
// whatever they held.
void WX_Protocol_GameInfo::RestoreStars(ProtocolGame& game) {
  WOBBLIX* tree = game.Tree();
  // A stage count other than 0 is what allows GAMEINFO and GAMEs to be dereferenced below without
  // checks of their own.
  if (!tree || game.GetStarCount(1) != 0 || ProtocolTree::StageCount(tree) == 0) return;
  for (const auto& stage : *tree->GAMEINFO->GAMEs) {
    if (!stage.RANKINFO || !stage.RANKINFO->RANKs) continue;
    const auto gid = ParseStrict(stage.gid);
    if (!gid) continue;
    for (const auto& row : *stage.RANKINFO->RANKs) {
      // Both uids are optional texts, and two absent ones compare equal; Response turns away an
      // answer without a uid before it comes here.
      if (row.uid == tree->uid) {
        game.SetStarCount(*gid, ParseLenient(row.star_point));
        break;
      }
    }
  }
}

void WX_Protocol_GameInfo::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("WX_Protocol_GameInfo", resData);
  auto& game = ProtocolEnv::Game();
  auto fail = [&](const char* why) {
    spdlog::info("WX_Protocol_GameInfo / Response() / Exception = {}", why);
    // The same body is read a second time as an Error; the status "reload" logs the player out of
    // Facebook before the loading screen goes.
    if (auto error = ReadAnswer<Error>(resData); error && error->status == "reload")
      ProtocolHost::Send("FacebookManager", "CallFBLogout");
    ProtocolHost::HideLoadingForce();
    // Failures return past the reset at the end of Response, so the flag has to be cleared here
    // too, or later requests would be dropped.
    IsCall = false;
  };
  // The tree is stored first, then the stars, and the scene is told last, so the receiver finds
  // both in place. In other modes the body is not parsed.
  if (ProtocolBase::Mode() == PlayMode::Facebook) {
    auto tree = ReadAnswer<WOBBLIX>(resData);
    if (!tree) return fail(resData ? "unreadable answer" : "no answer");
    if (!tree->uid || tree->uid->empty()) return fail("no uid in the game data");
    game.SetTree(std::move(*tree));
    game.SetThanksGivingEventTime(game.Tree() ? game.Tree()->event_thanksgiving : std::nullopt);
    RestoreStars(game);
    const std::string scene = game.CurrentSceneName();
    // A missing receiver counts as a failure, yet the new tree and the restored stars stay in the
    // game.
    if (scene == "Loader") {
      if (!ProtocolHost::Send("BT_Play", "WX_Protocol_GameInfo_Response")) return fail("no BT_Play");
    } else if (scene == "WorldMap") {
      if (!ProtocolHost::Send("SyncManager", "WX_Protocol_GameInfo_Response")) return fail("no SyncManager");
    } else {
      game.SetLastClearStageNum(game.GameLevel());
      if (!ProtocolHost::Send("WX_SceneManager", "ReloadWorldMap")) return fail("no WX_SceneManager");
    }
  }
  if (const WOBBLIX* tree = game.Tree())
    for (const auto& wait : ProtocolTree::FreeKeyWaits(tree->TBOXINFO)) spdlog::info("gameInfo: {}", wait);
  IsCall = false;
}

void Protocol_Daily_Card::Request(const std::string& spin_type, const std::string& /*card_idx*/,
                                  const std::string& objectName, const std::string& methodName) {
  spdlog::info("_spin_type = {}", spin_type);
  spdlog::info("Protocol_Daily_Card / Request()");
  // Stored ahead of the mode check, since a guest's immediate failure below sends NetworkFail to
  // this object.
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  if (ProtocolBase::Mode() != PlayMode::Facebook) {
    // Nothing answers a guest's draw: it fails at once instead of waiting
    // out the time-out.
    Response(std::nullopt);
    return;
  }
  auto f = ProtocolBase::OwnDeviceVersionTokenFields();
  f.emplace_back("spin_type", spin_type);
  ProtocolBase::Post("m_xml_daily_card.php", f, &Response);
}

void Protocol_Daily_Card::Response(const std::optional<std::string>& resData) {
  ProtocolLog::Answer("Protocol_Daily_Card", resData);
  ProtocolBase::DumpMac(resData, "Protocol_Daily_Card.xml");
  auto& game = ProtocolEnv::Game();
  auto card = ReadAnswer<QUENLOR_Daily_Card>(resData);
  if (card) {
    // Copied before the record is moved into Send, so the tree holds the spin state when the
    // requester runs, and keeps it even if nobody takes the card.
    if (WOBBLIX* tree = game.Tree()) tree->dailyspin = card->dailyspin;
  }
  if (!card || !ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, std::move(*card))) {
    // The wheel must not stay spinning on a draw that never came, and the
    // requester gives back what it took for it.
    game.SetMagicSpinIdle();
    ProtocolHost::HideLoadingForce();
    ProtocolHost::Send(SendGameObjectName, "NetworkFail");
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

// The two unnamed arguments, device and version in the declaration, are not used: Fields()
// supplies what is sent.
void Protocol_Version::Request(const std::string&, const std::string&, const std::string& objectName,
                               const std::string& methodName, ResponseDelegate resDelegate) {
  mResDelegate = std::move(resDelegate);
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::Post("m_xml_version.php", Fields(), &Response);
}

void Protocol_Version::Response(const std::optional<std::string>& resData) {
  ProtocolBase::DumpMac(resData, "Version.xml");
  auto version = ReadAnswer<QUENLOR_Version>(resData);
  // No answer reaches the requester too, as a failure: the title waits for
  // one before it goes on, and starts the social client itself.
  const bool told = version ? ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, std::move(*version))
                            : ProtocolHost::Send(SendGameObjectName, SendGameObjectMethod, std::string("NetworkFail"));
  // Nobody took the answer or the failure, so the social client is started from here.
  if (!told) ProtocolHost::Send("FacebookManager", "CallFBInit");
}

namespace {
// Shared end of the two reports: Cls supplies the stored receiver names and Record the type to
// parse. An unreadable or undelivered answer lifts the loading screen but sends no NetworkFail,
// unlike the daily card.
template <class Cls, class Record>
void ReportResponse(const std::optional<std::string>& resData, const char* dump, bool windowsToo) {
  if (windowsToo) ProtocolBase::WritResDataToFileInLocal(resData, dump);
  else ProtocolBase::DumpMac(resData, dump);
  auto record = ReadAnswer<Record>(resData);
  if (!record || !ProtocolHost::Send(Cls::SendGameObjectName, Cls::SendGameObjectMethod, std::move(*record)))
    ProtocolHost::HideLoadingForce();
}
}  // namespace

void WX_Protocol_Activation::Request(const std::string& status, const std::string& gid,
                                     const std::string& objectName, const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  // The field builder holds the arguments by reference, so it has to run before Request returns.
  ProtocolBase::PostOrAnswerLocally("m_xml_activation.php", [&] {
    auto f = ProtocolBase::OwnDeviceVersionFields();
    f.emplace_back("status", status);
    f.emplace_back("gid", gid);
    return f;
  }, &Response);
}

void WX_Protocol_Activation::Response(const std::optional<std::string>& resData) {
  ReportResponse<WX_Protocol_Activation, WOBBLIX_Activation>(resData, "Activation.xml", true);
}

void WX_Protocol_ErrorReport::Request(const std::string& errMsg, const std::string& from, const std::string& text,
                                      const std::string& url, const std::string& objectName,
                                      const std::string& methodName) {
  SendGameObjectName = objectName;
  SendGameObjectMethod = methodName;
  ProtocolBase::PostOrAnswerLocally("m_xml_error_report.php", [&] {
    auto f = ProtocolBase::OwnDeviceVersionFields();
    f.emplace_back("errMsg", errMsg);
    f.emplace_back("from", from);
    f.emplace_back("text", text);
    f.emplace_back("url", url);
    return f;
  }, &Response);
}

void WX_Protocol_ErrorReport::Response(const std::optional<std::string>& resData) {
  ReportResponse<WX_Protocol_ErrorReport, WOBBLIX_ErrorReport>(resData, "ErrorReport.xml", false);
}

void WX_Protocol_Log::Request(const std::string& log_type) { spdlog::debug("WX_Protocol_Log: {}", log_type); }
