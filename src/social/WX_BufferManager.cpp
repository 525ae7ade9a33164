/*
 * Keeps profile pictures as files and turns them into sprites on request. A login only notes where
 * each picture lies; the first GetImg for an id copies it into the cache, and Load then hands the
 * file to ReadFile, which has it decoded in the background and remembers the sprite. The list of
 * noted pictures is static and shared by every instance, while the decoded sprites belong to one
 * component. Decoding moves on only while that component's Update polls the decoder.
 */
#include "social/WX_BufferManager.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/net/HttpClient.h"

namespace {
using Bytes = std::span<const std::uint8_t>;

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  return engine::Files::Read(path, WX_BufferManager::kMaxBytes);
}

// The size a PNG's or a GIF's header gives, to say why a picture was refused.
std::optional<std::pair<long, long>> HeaderSize(Bytes b) {
  // Reads four bytes, highest first: 00 00 04 00 gives 4 * 256 = 1024. It checks no bounds, so the
  // caller must first make sure that at + 3 lies inside b.
  auto be32 = [&](std::size_t at) {
    return (long(b[at]) << 24) | (long(b[at + 1]) << 16) | (long(b[at + 2]) << 8) | long(b[at + 3]);
  };
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A PNG has its width at byte 16 and its height at byte 20, after the signature and the first
  // chunk's length and name, hence the minimum of 24 bytes.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) return std::pair{be32(16), be32(20)};
  // A GIF stores its sizes lowest byte first from byte 6: 2C 01 gives 44 + 256 = 300. A JPEG falls
  // through to no size.
  if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
    return std::pair{long(b[6] | (b[7] << 8)), long(b[8] | (b[9] << 8))};
  return std::nullopt;
}

// The file counts as cached when it is longer than a broken download.
bool Cached(const std::filesystem::path& path, std::uintmax_t& size) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  size = std::filesystem::file_size(path, ec);
  // The error is tested first because a failed file_size returns the largest possible number,
  // which would pass the length test. A file of 100 bytes is refused, one of 101 accepted.
  return !ec && size >= WX_BufferManager::kMinBytes;
}
}  // namespace

WX_BufferManager::GifResult WX_BufferManager::GetGIF(Bytes bytes) { return engine::DecodeGifFirstFrame(bytes, kMaxSide); }

std::optional<engine::Pixels> WX_BufferManager::DecodeImage(Bytes bytes) { return engine::DecodePngOrJpeg(bytes, kMaxSide); }

bool WX_BufferManager::IsPictureName(std::string_view id) {
  // Plain ranges instead of isalnum keep the result independent of the locale and refuse bytes
  // above 127. With no dot or slash let through, the cache file stays directly in the data folder.
  const bool ok = !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  });
  if (!ok) engine::Log::WarnOnce("picture-id:" + std::string(id.substr(0, 64)),
                                 "picture cache: a user id that is not letters and digits names no picture");
  return ok;
}

std::optional<std::filesystem::path> WX_BufferManager::CachePath(const std::string& id) {
  if (!IsPictureName(id)) return std::nullopt;
  return engine::Paths::DataDir() / ("__" + id);
}

std::string WX_BufferManager::PictureAddress(const std::string& id) {
  // Dots too: an id of dots must not climb the address's path.
  std::string segment;
  // Dots are replaced after the encoding, so the new percent signs are not escaped a second time:
  // "a.b" becomes "a%2Eb".
  for (char ch : engine::HttpClient::UrlEncode(id)) segment += ch == '.' ? std::string("%2E") : std::string(1, ch);
  return engine::Settings::GetString("social.graph_url") + "/" + segment + "/picture?width=50&height=50";
}

// True means that the cache now holds exactly the bytes of source. On failure an older cached
// picture of the same id is left as it was and goes on being used.
bool WX_BufferManager::CachePicture(const std::string& id, const std::filesystem::path& source) {
  const auto target = CachePath(id);
  if (!target) return false;
  auto bytes = ReadBytes(source);
  if (!bytes || bytes->size() < kMinBytes) {
    spdlog::warn("picture cache: the picture of a friend is missing, empty or too large; the face stays");
    return false;
  }
  const GifStatus gif = GetGIF(*bytes).status;
  // PNG and JPEG are tried only when the data is no GIF at all; a broken GIF is refused without a
  // second attempt.
  const bool readable = gif == GifStatus::Ok || (gif == GifStatus::NotGif && DecodeImage(*bytes));
  if (!readable) {
    // Once per picture: every login copies the pictures again.
    const auto side = HeaderSize(*bytes);
    if (side && (side->first > kMaxSide || side->second > kMaxSide))
      engine::Log::WarnOnce("picture-large:" + id, "picture cache: a friend's picture is " +
                                                       std::to_string(side->first) + " x " +
                                                       std::to_string(side->second) + " px, more than " +
                                                       std::to_string(kMaxSide) + " a side; not taken");
    else
      engine::Log::WarnOnce("picture-unreadable:" + id,
                            "picture cache: a friend's picture is not a readable GIF, PNG or JPEG; not taken");
    return false;
  }
  // Skipping an identical write leaves the file's time unchanged, so ReadFile still recognizes the
  // sprite it has already decoded.
  if (auto kept = ReadBytes(*target); kept && *kept == *bytes) return true;
  std::string error;
  if (!engine::Files::WriteWhole(*target, *bytes, error)) {
    spdlog::warn("picture cache: a picture could not be stored: {}", error);
    return false;
  }
  return true;
}

std::map<std::string, std::filesystem::path>& WX_BufferManager::Unfetched() {
  static std::map<std::string, std::filesystem::path> pictures;
  return pictures;
}

void WX_BufferManager::CachePictures(const engine::SocialProfile& profile) {
  auto& pictures = Unfetched();
  // Drops what an earlier login noted but nobody asked for. Files already in the cache stay, so a
  // friend without a picture here can still show an older one.
  pictures.clear();
  if (!profile.picture.empty()) pictures[profile.id] = profile.picture;
  for (const auto& f : profile.friends)
    if (!f.picture.empty()) pictures[f.id] = f.picture;
}

WX_BufferManager* WX_BufferManager::FindInstance() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<WX_BufferManager>() : nullptr;
}

WX_BufferManager* WX_BufferManager::Create(engine::GameObject* parent) {
  return engine::GameObject::Create(ObjectName, parent)->AddComponent<WX_BufferManager>();
}

void WX_BufferManager::GetImg(const std::string&, const std::string& fileName, ResponseImgDelegate callback) {
  StartRoutine(Load(fileName, std::move(callback)));
}

// Takes its arguments by value because the routine goes on after GetImg has returned, when
// references to the caller's strings could be gone.
engine::Routine WX_BufferManager::Load(std::string fileName, ResponseImgDelegate callback) {
  if (auto it = Unfetched().find(fileName); it != Unfetched().end()) {
    const auto source = std::move(it->second);
    // Removed before the copy is tried, so each noted picture gets one attempt per login, even
    // when it fails.
    Unfetched().erase(it);
    CachePicture(fileName, source);
  }
  const auto path = CachePath(fileName);
  std::uintmax_t size = 0;
  if (!path || !Cached(*path, size)) co_return;
  // The read is not instant on a device; nobody is called back while still asking.
  co_await engine::WaitFrame{};
  std::optional<std::optional<WX_Texture>> texture;
  co_await ReadFile(fileName, *path, texture);
  // Three outcomes: an empty outer optional means no call, a filled one with nothing inside calls
  // back without a texture, and otherwise the texture is passed on.
  if (texture && callback) callback(std::move(*texture));
}

engine::Routine WX_BufferManager::ReadFile(std::string fileName, std::filesystem::path path,
                                           std::optional<std::optional<WX_Texture>>& out) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec);
  // The typed empty value fills the outer optional, so the callback still comes, with no texture.
  // A bare std::nullopt, as for a broken GIF below, empties the outer one and suppresses the call.
  if (ec) co_return (void)(out = std::optional<WX_Texture>{});
  if (auto it = decoded_.find(fileName); it != decoded_.end() && it->second.size == size && it->second.time == time)
    co_return (void)(out = std::optional<WX_Texture>{it->second.texture});
  struct Job {
    bool done = false;
    engine::PictureDecoder::Result r;
  };
  // Shared with the decoder's callback, so a late result still has a place to go if this routine
  // ends while waiting. done is set after r, so the wait cannot end on an unfinished result.
  auto d = std::make_shared<Job>();
  decoder_.DecodeFile(path, kMaxBytes, kMaxSide, [d](engine::PictureDecoder::Result r) {
    d->r = std::move(r);
    d->done = true;
  });
  co_await engine::WaitUntil{[dec = d.get()] { return dec->done; }};
  if (d->r.unread) {
    spdlog::warn("picture cache: a cached picture could not be read");
    co_return (void)(out = std::optional<WX_Texture>{});
  }
  if (d->r.gif == GifStatus::Broken) {
    engine::Log::WarnOnce("picture-broken:" + fileName, "picture cache: a cached GIF is broken; it is not shown");
    co_return (void)(out = std::nullopt);
  }
  if (!d->r.pixels) {
    engine::Log::WarnOnce("picture-bad:" + fileName, "picture cache: a cached picture is no readable PNG or JPEG");
    co_return (void)(out = std::optional<WX_Texture>{});
  }
  // Looked up again because other routines ran during the wait and may have stored this picture
  // meanwhile.
  if (auto it = decoded_.find(fileName); it != decoded_.end()) {
    // Two rows asked for one picture at once: the decode that ended first
    // is the one shown, and it stays while rows show it.
    if (it->second.size == size && it->second.time == time) co_return (void)(out = std::optional<WX_Texture>{it->second.texture});
    // The entry belongs to an earlier state of the file; its sprite is removed here because the
    // assignment below overwrites the last record of its name.
    engine::RuntimeImages::Remove(it->second.texture.sprite);
  }
  engine::Pixels& pixels = *d->r.pixels;
  // Width and height are copied before the next line moves the pixels away.
  WX_Texture texture{"", pixels.width, pixels.height};
  texture.sprite = engine::RuntimeImages::Add("face", std::move(pixels));
  // Size and time were read before decoding, so a file replaced in the meantime no longer matches
  // them and is decoded again at the next request.
  decoded_[fileName] = Decoded{size, time, texture};
  out = std::optional<WX_Texture>{texture};
}
