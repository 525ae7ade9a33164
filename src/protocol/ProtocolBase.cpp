/*
 * Builds the form fields that requests share and decides whether a request is posted or answered
 * inside the game. The installed game object supplies version, access token, server URL and play
 * mode, while the runtime setting and the store type pick the device text. PostOrAnswerAsGuest
 * first checks for local answering, then falls through to PostOrAnswerLocally, which hands the
 * fields to Post and the web client. A local answer is the response called with nullopt before the
 * posting function returns.
 */
#include "protocol/ProtocolBase.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "protocol/AppProtocolGame.h"
#include "protocol/LocalServer.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"

namespace {
std::shared_ptr<ProtocolGame>& GameSlot() {
  static std::shared_ptr<ProtocolGame> slot;
  return slot;
}

// The iOS store type has no text here, so it takes the default and AddDevice then writes no field.
std::optional<std::string> StoreDevice(PlatformType type) {
  switch (type) {
    case PlatformType::Android: return "android";
    case PlatformType::Amazon: return "aws";
    default: return std::nullopt;
  }
}
}  // namespace

namespace ProtocolEnv {
void Set(std::shared_ptr<ProtocolGame> game) { GameSlot() = std::move(game); }
// The real game is always there to fall back on.
bool HasGame() { return true; }
// The reference holds only while the slot keeps this game; Set and Reset can end its life, so
// fetch it anew rather than storing it.
ProtocolGame& Game() {
  if (!GameSlot()) GameSlot() = std::make_shared<AppProtocolGame>();
  return *GameSlot();
}
void Reset() { GameSlot().reset(); }

// Read from the settings on each call, so a changed setting counts from the next request. Unknown
// text means Android: "linux" gives Android, and only the exact word "other" gives Other.
RuntimePlatform Runtime() {
  const std::string r = engine::Settings::GetString("protocol.runtime_platform", "android");
  if (r == "ios") return RuntimePlatform::IOS;
  if (r == "mac_dev") return RuntimePlatform::MacDev;
  if (r == "windows_dev") return RuntimePlatform::WindowsDev;
  if (r == "other") return RuntimePlatform::Other;
  return RuntimePlatform::Android;
}
}  // namespace ProtocolEnv

std::optional<std::string> ProtocolBase::DeviceOwnRule() {
  switch (ProtocolEnv::Runtime()) {
    case RuntimePlatform::Android: return StoreDevice(ProtocolEnv::Game().GamePlatformType());
    case RuntimePlatform::IOS: return "ios";
    default: return std::nullopt;
  }
}

// Differs from DeviceOwnRule on the two desktop runtimes only: with the Amazon store type on
// WindowsDev this gives "aws", where DeviceOwnRule gives nothing.
std::optional<std::string> ProtocolBase::DeviceVersionRule() {
  switch (ProtocolEnv::Runtime()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::MacDev:
    case RuntimePlatform::WindowsDev: return StoreDevice(ProtocolEnv::Game().GamePlatformType());
    case RuntimePlatform::IOS: return "ios";
    default: return std::nullopt;
  }
}

// An absent device leaves the field out altogether instead of sending it empty.
void ProtocolBase::AddDevice(engine::HttpFields& fields, const std::optional<std::string>& device) {
  if (device) fields.emplace_back("device", *device);
}

engine::HttpFields ProtocolBase::OwnDeviceVersionFields() {
  engine::HttpFields fields;
  AddDevice(fields, DeviceOwnRule());
  SetVersion(fields);
  return fields;
}

engine::HttpFields ProtocolBase::OwnDeviceVersionTokenFields() {
  auto fields = OwnDeviceVersionFields();
  SetAccessToken(fields);
  return fields;
}

// A third device rule: the desktop runtimes get a fixed text whatever the store type is. On MacDev
// this sends "ios", DeviceOwnRule gives nothing and DeviceVersionRule goes by the store, so the
// three can't be swapped for one another.
void ProtocolBase::SetDevice(engine::HttpFields& fields) {
  switch (ProtocolEnv::Runtime()) {
    case RuntimePlatform::MacDev:
    case RuntimePlatform::IOS: fields.emplace_back("device", "ios"); break;
    case RuntimePlatform::WindowsDev: fields.emplace_back("device", "aws"); break;
    case RuntimePlatform::Android: AddDevice(fields, StoreDevice(ProtocolEnv::Game().GamePlatformType())); break;
    case RuntimePlatform::Other: break;
  }
}

void ProtocolBase::SetVersion(engine::HttpFields& fields) {
  fields.emplace_back("version", ProtocolEnv::Game().GameVersion());
}

void ProtocolBase::SetAccessToken(engine::HttpFields& fields) {
  fields.emplace_back("access_token", ProtocolEnv::Game().AccessToken());
}

engine::HttpFields ProtocolBase::SetProtocolBaseInfo() {
  engine::HttpFields fields;
  SetDevice(fields);
  SetVersion(fields);
  SetAccessToken(fields);
  return fields;
}

// Plain joining: no slash is put between the parts, so any separator must already be in one of
// them.
std::string ProtocolBase::Address(const std::string& endpointFile) {
  return ProtocolEnv::Game().ServerUrl() + endpointFile;
}

void ProtocolBase::Post(const std::string& endpointFile, const engine::HttpFields& fields,
                        WebClient::ResponseDelegate callback) {
  WebClient::Instance().Request(Address(endpointFile), fields, std::move(callback));
}

void ProtocolBase::PostOrAnswerLocally(const std::string& endpointFile,
                                       const std::function<engine::HttpFields()>& makeFields,
                                       const WebClient::ResponseDelegate& response) {
  switch (Mode()) {
    // The field builder runs in this case only, so a guest's request never builds a form or asks
    // for the access token.
    case PlayMode::Facebook: Post(endpointFile, makeFields(), response); break;
    // The response runs inside this call, so whatever it reads, such as a stored callback or
    // object name, must be set before the request is posted.
    case PlayMode::Guest: response(std::nullopt); break;
    case PlayMode::None: break;
  }
}

bool ProtocolBase::AnsweredHere() {
  const PlayMode mode = Mode();
  return mode == PlayMode::Guest || (mode == PlayMode::Facebook && LocalServer::Active());
}

void ProtocolBase::PostOrAnswerAsGuest(const std::string& endpointFile,
                                       const std::function<engine::HttpFields()>& makeFields,
                                       const WebClient::ResponseDelegate& response) {
  // Past this check the guest case below can't occur: Facebook without the local server posts, and
  // no mode does nothing.
  if (AnsweredHere()) return response(std::nullopt);
  PostOrAnswerLocally(endpointFile, makeFields, response);
}

bool ProtocolBase::IsDevBuild() {
  const auto r = ProtocolEnv::Runtime();
  return r == RuntimePlatform::MacDev || r == RuntimePlatform::WindowsDev;
}

bool ProtocolBase::IsMacDevBuild() { return ProtocolEnv::Runtime() == RuntimePlatform::MacDev; }

// The closing slash is needed because WritResDataToFile joins folder and file name as plain text.
std::string ProtocolBase::dataFilePath() { return (engine::Paths::DataDir() / "WXGameXml").string() + "/"; }

std::string ProtocolBase::resoucesFilePath() {
  return (engine::Paths::DataDir() / "Resources").string() + "/";
}

void ProtocolBase::WritResDataToFile(const std::optional<std::string>& text, const std::string& folder,
                                     const std::string& fileName) {
  // An absent answer writes nothing, so a dump from an earlier answer stays on disk; an empty but
  // present text is still written.
  if (!IsDevBuild() || !text) return;
  std::error_code ec;
  // The error_code form reports a folder that can't be made through ec instead of throwing a
  // filesystem error into the handling of the answer.
  std::filesystem::create_directories(folder, ec);
  WebClient::WriteTextToFile(folder + fileName, *text);
}

void ProtocolBase::WritResDataToFileInLocal(const std::optional<std::string>& text, const std::string& fileName) {
  WritResDataToFile(text, dataFilePath(), fileName);
}

// Narrower than the dump it calls, which lets both desktop runtimes through; here WindowsDev
// writes nothing.
void ProtocolBase::DumpMac(const std::optional<std::string>& text, const std::string& fileName) {
  if (IsMacDevBuild()) WritResDataToFileInLocal(text, fileName);
}
