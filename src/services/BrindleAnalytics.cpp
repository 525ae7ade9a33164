/*
 * Keeps an event log in PlayerPrefs and uploads it as one JSON list. The InsertLog calls build a
 * record from common elements plus their own fields, and SetLogData stores it under a numbered
 * key, with a separate length value saying how many keys are in use. SendLogs gathers those
 * records and starts a routine that posts them, while Update polls the HTTP queue the routine
 * waits on. Records leave the store only after a successful answer, and just as many as were sent,
 * so logging may go on during an upload. Storing and sending both happen only in the Facebook game
 * state.
 */
#include "services/BrindleAnalytics.h"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <random>

#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/time/Clock.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpQueue.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/Screen.h"

using engine::PlayerPrefs;

BrindleAnalytics* BrindleAnalytics::Instance = nullptr;

namespace {
constexpr const char* kDeviceIdKey = "DeviceUniqueIdentifier";

std::string Num(long long n) { return std::to_string(n); }

// The stored count only grows to this; later records are dropped until an
// upload makes room (guest play never uploads).
int MaxRecords() { return static_cast<int>(engine::Settings::GetInt("services.event_log.max_records", 5000)); }

// Outside the routine: GCC 12 mishandles temporaries of a conditional in a coroutine.
void LogUploadError(const engine::HttpResponse& answer) {
  // A transport error has its own text; when there is none, the server did answer and its status
  // explains the failure, for example "HTTP 503".
  std::string why = answer.error;
  if (why.empty()) why = "HTTP " + Num(answer.status);
  spdlog::warn("SendLogs Error() / {}", why);
}

// Request and response times are tick texts, unlike event_time, which counts whole seconds since
// the epoch.
std::string UtcTicks() { return WX_DateTime::FromTimePoint(engine::Clock::Now()).ToTickText(); }
}  // namespace

// These names are the JSON keys of both the stored records and the upload. Position matters only
// in memory, since FromJson looks fields up by name: reordering leaves stored records readable,
// while a renamed field is lost from records written before.
const std::array<const char*, BrindleAnalytics::DataLog::kFields>& BrindleAnalytics::DataLog::Names() {
  static const std::array<const char*, kFields> names{
      "game_name",    "user_id",       "device_id",     "event_id",          "event_time",        "country",
      "resolution",   "game_version",  "os_version",    "os_type",           "game_id",           "login_type",
      "event_type",   "event_scene",   "event_popup",   "event_button",      "network_id",        "network_type",
      "protocol_name", "protocol_req_time", "protocol_res_time", "protocol_req_size", "protocol_res_size"};
  return names;
}

namespace {
// Linear search that turns a field name into its slot. An unknown name is logged and yields slot
// 0, so the result is always a valid index, but the caller then reads or writes game_name.
std::size_t FieldIndex(const char* name) {
  const auto& names = BrindleAnalytics::DataLog::Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (std::string_view(names[i]) == name) return i;
  spdlog::error("event log: no field {}", name);
  return 0;
}

// Each field gets its key even when unset; an absent value becomes JSON null, so all records have
// the same shape.
nlohmann::json ToJsonValue(const BrindleAnalytics::DataLog& r) {
  nlohmann::json j = nlohmann::json::object();
  const auto& names = BrindleAnalytics::DataLog::Names();
  for (std::size_t i = 0; i < names.size(); ++i) j[names[i]] = r.fields[i] ? nlohmann::json(*r.fields[i]) : nullptr;
  return j;
}
}  // namespace

std::optional<std::string>& BrindleAnalytics::DataLog::operator[](const char* name) { return fields[FieldIndex(name)]; }
const std::optional<std::string>& BrindleAnalytics::DataLog::operator[](const char* name) const {
  return fields[FieldIndex(name)];
}

// The replace handler swaps invalid UTF-8 for a replacement character. With the default handler,
// dump would throw on such text, for instance from an odd scene or popup name.
std::string BrindleAnalytics::DataLog::ToJson() const {
  return ToJsonValue(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reverses ToJson without throwing: text that does not parse, or is not an object, gives none. A
// null, missing or non-string field stays unset, and unknown keys are ignored.
std::optional<BrindleAnalytics::DataLog> BrindleAnalytics::DataLog::FromJson(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  DataLog r;
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto it = j.find(names[i]);
    if (it != j.end() && it->is_string()) r.fields[i] = it->get<std::string>();
  }
  return r;
}

// The table is built on first use and lives until the program ends, so the returned reference
// stays valid. Its size is part of the return type, so a new pair means changing the count here
// and in the declaration.
const std::array<BrindleAnalytics::ProtocolName, 23>& BrindleAnalytics::Protocols() {
  static const std::array<ProtocolName, 23> all{{
      {"Protocol_Activation", "m_xml_activation"},
      {"Protocol_ErrorReport", "m_xml_error_report"},
      {"Protocol_GameEnd", "m_xml_game_end"},
      {"Protocol_GameInfo", "m_xml_gameinfo"},
      {"Protocol_GameStart", "m_xml_game_start"},
      {"Protocol_Log", "m_xml_save_log"},
      {"Protocol_Ticket", "m_ticket"},
      {"Protocol_UseItem", "m_xml_use_item"},
      {"Protocol_AcceptGift", "m_xml_accept_gift"},
      {"Protocol_ActionBoosterAccept", "m_action_booster_accept"},
      {"Protocol_ActionBoosterSend", "m_action_booster_send"},
      {"Protocol_ActionItemSend", "m_action_item_send"},
      {"Protocol_ActionKeyRequest", "m_action_key_request"},
      {"Protocol_ActionKeySend", "m_action_key_send"},
      {"Protocol_BuyJewel", "m_xml_buy_jewel"},
      {"Protocol_BuyJewelNF", "m_xml_buy_jewel_nf"},
      {"Protocol_CheckFreeKey", "m_xml_check_free_key"},
      {"Protocol_CollectFriendBonus", "m_xml_collect_friend_bonus"},
      {"Protocol_DailyCard", "m_xml_daily_card"},
      {"Protocol_ExchangeJewel", "m_xml_exchange_jewel"},
      {"Protocol_Invite", "m_invite"},
      {"Protocol_OpenTbox", "m_xml_open_tbox"},
      {"Protocol_Version", "m_xml_version"},
  }};
  return all;
}

BrindleAnalytics::BrindleAnalytics() = default;
BrindleAnalytics::~BrindleAnalytics() = default;

// The first component to wake becomes the shared instance; a later one leaves it in place but
// still runs Reset, which moves the stored counters for both.
void BrindleAnalytics::Awake() {
  if (!Instance) Instance = this;
  ServerURL = engine::Settings::GetString("services.event_log.upload_url");
  Reset();
}

// Only the registered instance clears the pointer, so destroying a duplicate does not unhook the
// working one.
void BrindleAnalytics::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The queue does not exist until the first permitted upload, hence the check.
void BrindleAnalytics::Update() {
  if (http_) http_->Poll();
}

// An empty user id is treated like an absent one and is logged as null. Both values are copied
// into records as they are made, so records already stored keep the earlier ones.
void BrindleAnalytics::SetInitDatas(const std::optional<std::string>& userID, const std::string& gameVersion) {
  UserID = userID && !userID->empty() ? userID : std::nullopt;
  GameVersion = gameVersion;
}

// Starts a new numbering: event and network ids count from 1 again under the next game id. An
// event id is therefore unique only together with its game_id. Stored records are not touched.
void BrindleAnalytics::Reset() {
  ResetEventID();
  ResetNetworkID();
  GameID = Num(MakeGameID());
}

// Counts up in PlayerPrefs and returns the new value, so the first id after a reset is 1. The
// network and game counters work the same way.
int BrindleAnalytics::MakeEventID() {
  const int n = PlayerPrefs::GetInt(EventIDKey, 0) + 1;
  PlayerPrefs::SetInt(EventIDKey, n);
  return n;
}
int BrindleAnalytics::MakeNetworkID() {
  const int n = PlayerPrefs::GetInt(NetworkIDKey, 0) + 1;
  PlayerPrefs::SetInt(NetworkIDKey, n);
  return n;
}
int BrindleAnalytics::MakeGameID() {
  const int n = PlayerPrefs::GetInt(GameIDKey, 0) + 1;
  PlayerPrefs::SetInt(GameIDKey, n);
  return n;
}
int BrindleAnalytics::GetNetworkID() { return PlayerPrefs::GetInt(NetworkIDKey, 0); }
void BrindleAnalytics::ResetEventID() { PlayerPrefs::SetInt(EventIDKey, 0); }
void BrindleAnalytics::ResetNetworkID() { PlayerPrefs::SetInt(NetworkIDKey, 0); }

std::string BrindleAnalytics::DeviceUniqueIdentifier() {
  // A desktop has no hardware id to report: one is made on first use and kept.
  std::string id = PlayerPrefs::GetString(kDeviceIdKey);
  // Once made, the id is returned unchanged, which keeps a player's records tied to one device
  // across runs.
  if (!id.empty()) return id;
  std::random_device rd;
  static constexpr char hex[] = "0123456789abcdef";
  // The low four bits of each random number pick one hex digit, so 32 rounds give 128 random bits.
  for (int i = 0; i < 32; ++i) id.push_back(hex[rd() & 15u]);
  PlayerPrefs::SetString(kDeviceIdKey, id);
  return id;
}

// Takes the first two letters of the locale, LC_ALL before LANG, and an empty variable counts as
// unset. "de_DE.UTF-8" gives "de" and so "German"; "POSIX" is cut to "PO" and, like no locale at
// all, gives "English". A code outside the table gives "Unknown".
std::string BrindleAnalytics::SystemLanguage() {
  const char* lang = std::getenv("LC_ALL");
  if (!lang || !*lang) lang = std::getenv("LANG");
  const std::string code = lang ? std::string(lang).substr(0, 2) : "";
  static const std::pair<const char*, const char*> names[] = {
      {"en", "English"}, {"de", "German"},  {"fr", "French"},   {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ko", "Korean"}, {"ja", "Japanese"}, {"zh", "Chinese"}, {"ru", "Russian"},
      {"nl", "Dutch"},   {"sv", "Swedish"}, {"pl", "Polish"},   {"tr", "Turkish"}};
  for (const auto& [c, n] : names)
    if (code == c) return n;
  return code.empty() || code == "C" || code == "PO" ? "English" : "Unknown";
}

std::string BrindleAnalytics::OperatingSystem() {
  // Joins system name and kernel release, such as "Linux 6.1.0"; if uname fails, the bare name is
  // used.
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

// Fills what all records share. Each call uses up an event id, even if SetLogData then drops the
// record, so gaps in the stored ids are normal.
void BrindleAnalytics::SetCommonElements(DataLog& r) {
  r["game_name"] = GameName;
  r["user_id"] = UserID;
  r["device_id"] = DeviceUniqueIdentifier();
  r["event_id"] = Num(MakeEventID());
  r["event_time"] = Num(std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now().time_since_epoch()).count());
  r["country"] = SystemLanguage();
  r["resolution"] = Num(engine::Screen::width()) + "*" + Num(engine::Screen::height());
  r["game_version"] = GameVersion;
  r["os_version"] = OperatingSystem();
  r["os_type"] = "LinuxPlayer";
  r["game_id"] = GameID;
  // In the None state login_type stays unset and is written as null.
  switch (SyncManager::CurrentGameState) {
    case SyncManager::DefCurrentGameState::Facebook: r["login_type"] = LoginType_Facebook; break;
    case SyncManager::DefCurrentGameState::Guest: r["login_type"] = LoginType_Guest; break;
    case SyncManager::DefCurrentGameState::None: break;
  }
}

void BrindleAnalytics::InsertLog_UX(const char* eventType, const std::string& scene,
                                    const std::optional<std::string>& popup, const std::optional<std::string>& button) {
  DataLog r;
  SetCommonElements(r);
  r["event_type"] = eventType;
  r["event_scene"] = scene;
  // An empty popup name means no popup and is stored as null, which lets a button click outside a
  // popup pass "". The button is kept as given.
  r["event_popup"] = popup && !popup->empty() ? popup : std::nullopt;
  r["event_button"] = button;
  SetLogData(r);
}

void BrindleAnalytics::InsertLog_Network(const std::string& networkId, const char* networkType,
                                         const std::string& protocolName, const std::optional<std::string>& reqTime,
                                         const std::optional<std::string>& resTime,
                                         const std::optional<std::string>& reqSize,
                                         const std::optional<std::string>& resSize) {
  DataLog r;
  SetCommonElements(r);
  r["network_id"] = networkId;
  r["network_type"] = networkType;
  r["protocol_name"] = protocolName;
  r["protocol_req_time"] = reqTime;
  r["protocol_res_time"] = resTime;
  r["protocol_req_size"] = reqSize;
  r["protocol_res_size"] = resSize;
  SetLogData(r);
}

void BrindleAnalytics::InsertLog_UX_LoadScene_Start(const std::string& scene) {
  InsertLog_UX(EventType_LoadSceneStart, scene, std::nullopt, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_LoadScene_End(const std::string& scene) {
  InsertLog_UX(EventType_LoadSceneEnd, scene, std::nullopt, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_PopUp_Show(const std::string& scene, const std::string& popup) {
  InsertLog_UX(EventType_PopUpShow, scene, popup, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_PopUp_Close(const std::string& scene, const std::string& popup) {
  InsertLog_UX(EventType_PopUpClose, scene, popup, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_Slide_Show(const std::string& scene, const std::string& slide) {
  InsertLog_UX(EventType_SlideShow, scene, slide, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_Slide_Close(const std::string& scene, const std::string& slide) {
  InsertLog_UX(EventType_SlideClose, scene, slide, std::nullopt);
}
void BrindleAnalytics::InsertLog_UX_Button_Click(const std::string& scene, const std::string& popup,
                                                 const std::string& button) {
  InsertLog_UX(EventType_ButtonClick, scene, popup, button);
}

// Draws a new network id and fills only the request's time and size; the response's fields stay
// null.
void BrindleAnalytics::InsertLog_Network_Request(const std::string& protocolName, const std::string& reqSize) {
  InsertLog_Network(Num(MakeNetworkID()), NetworkType_Req, protocolName, UtcTicks(), std::nullopt, reqSize,
                    std::nullopt);
}
// Reuses the latest network id instead of drawing one, so a response matches its request as long
// as no other request was logged in between.
void BrindleAnalytics::InsertLog_Network_Response(const std::string& protocolName, const std::string& resSize) {
  InsertLog_Network(Num(GetNetworkID()), NetworkType_Res, protocolName, std::nullopt, UtcTicks(), std::nullopt,
                    resSize);
}

int BrindleAnalytics::GetLogLength() { return PlayerPrefs::GetInt(LogLengthKey, 0); }
void BrindleAnalytics::SetLogLength(int n) { PlayerPrefs::SetInt(LogLengthKey, n); }

void BrindleAnalytics::SetLogData(const DataLog& record) {
  // A guest's records would never be sent: none is kept.
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return;
  // Guards against a negative stored length, which would otherwise produce a key outside the
  // numbered range.
  const int n = std::max(0, GetLogLength());
  if (n >= MaxRecords()) {
    engine::Log::WarnOnce("event_log.full", "event log: full; new records are dropped until an upload");
    return;
  }
  // Records occupy the keys 0 to length - 1. The new one goes to key n and the length is raised
  // afterwards, so the length never covers a key that has not been written.
  PlayerPrefs::SetString(LogDataKey + Num(n), record.ToJson());
  SetLogLength(n + 1);
}

// None means either that the key is missing or that its text is not a JSON object; SendLogs treats
// both alike.
std::optional<BrindleAnalytics::DataLog> BrindleAnalytics::GetLogData(int index) const {
  const std::string key = LogDataKey + Num(index);
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  return DataLog::FromJson(PlayerPrefs::GetString(key));
}

std::string BrindleAnalytics::SendLogs() {
  // Only the social mode talks to the log server: a guest's map visit reads
  // nothing (what a social session left waits for the next one).
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return {};
  const int n = GetLogLength();
  if (n <= 0) return {};
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    auto r = GetLogData(i);
    // An unreadable record is sent as null rather than skipped, so the list's size equals n and
    // the later deletion of the first n keys removes it too.
    list.push_back(r ? ToJsonValue(*r) : nlohmann::json(nullptr));
  }
  std::string json = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // One upload at a time: a second would send the same records again, and its deletion would then
  // take newer, unsent ones. The JSON is returned whether or not an upload starts.
  if (!uploading_) StartRoutine(SendLogs_Corutine(json, n));
  return json;
}

bool BrindleAnalytics::UploadAllowed(const std::string& url) {
  // The records carry the device id: never over plain HTTP, except to a
  // server on this machine.
  if (url.starts_with("https://")) return true;
  // Each prefix runs to the colon or slash after the host, so a longer name that merely begins
  // with "localhost" does not match. The comparison is case-sensitive.
  for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                            "http://[::1]:", "http://[::1]/"})
    if (url.starts_with(local)) return true;
  return false;
}

// The text is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first suspension.
engine::Routine BrindleAnalytics::SendLogs_Corutine(std::string jsonData, int count) {
  if (ServerURL.empty()) {
    spdlog::info("event log: no upload address in the settings; records kept");
    co_return;
  }
  if (!UploadAllowed(ServerURL)) {
    engine::Log::WarnOnce("event_log.address", "event log: the upload address is not https; records kept");
    co_return;
  }
  // Set only after the address checks, so a refused upload does not block later attempts. The
  // answer's callback clears it, not the code after the wait, since that code may never run.
  uploading_ = true;
  if (!http_) http_ = std::make_unique<engine::HttpQueue>();
  // Shared with the answer: the routine may be gone when it comes.
  struct Exchange {
    bool done = false;
    engine::HttpResponse answer;
  };
  auto exchange = std::make_shared<Exchange>();
  // A redirect is an answer, not a way elsewhere: the records only ever go
  // to the address checked above, and only its 2xx deletes them.
  engine::HttpRequestOptions request;
  request.followRedirects = false;
  http_->PostForm(ServerURL, {{"json_encode", jsonData}}, std::move(request),
                  [this, exchange](const engine::HttpResponse& r) {
                    exchange->answer = r;
                    exchange->done = true;
                    uploading_ = false;
                  });
  // A plain pointer in the wait: GCC 12 can destroy a co_await operand's
  // captures twice, which a shared_ptr does not survive.
  const Exchange* ex = exchange.get();
  co_await engine::WaitUntil{[ex] { return ex->done; }};
  // On failure the records stay where they are, and the next SendLogs sends them again together
  // with any newer ones.
  if (!exchange->answer.Ok()) {
    LogUploadError(exchange->answer);
    co_return;
  }
  spdlog::info("SendLogs Complete()");
  if (count > 0) DeleteFirstLogDatas(count);
  else DeleteLogDatas();
  // Saves the removal at once; otherwise the next start could find the sent records still stored
  // and upload them a second time.
  PlayerPrefs::Save();
}

void BrindleAnalytics::DeleteLogDatas() {
  // The length bounds the loop and is read on each pass, so it may be zeroed only afterwards.
  for (int i = 0; i < GetLogLength(); ++i) PlayerPrefs::DeleteKey(LogDataKey + Num(i));
  SetLogLength(0);
}

void BrindleAnalytics::DeleteFirstLogDatas(int count) {
  // Records written while the upload ran were not in it: they move down.
  const int n = GetLogLength();
  // The log may have become shorter since the upload began; the cap keeps n - count from going
  // negative.
  count = std::min(count, n);
  // With 5 records and 3 sent, records 3 and 4 move to keys 0 and 1. Going upwards is essential:
  // each target lies below its source, so no record is overwritten before it has been copied.
  for (int i = count; i < n; ++i)
    PlayerPrefs::SetString(LogDataKey + Num(i - count), PlayerPrefs::GetString(LogDataKey + Num(i)));
  // Clears the tail left by the move: in the same example keys 2, 3 and 4 go, and the length
  // becomes 2.
  for (int i = n - count; i < n; ++i) PlayerPrefs::DeleteKey(LogDataKey + Num(i));
  SetLogLength(n - count);
}

// An empty result means failure, since even empty input compresses to a gzip header and trailer.
// Decompression reports failure as none instead, because there an empty text is a valid result.
std::string BrindleAnalytics::GZipCompressStr(const std::string& bytes) {
  auto out = engine::crypto::GzipCompress(bytes);
  if (!out) spdlog::error("event log: gzip failed");
  return out.value_or(std::string());
}

std::optional<std::string> BrindleAnalytics::GZipDeCompressStr(const std::string& bytes) {
  return engine::crypto::GzipDecompress(bytes);
}
