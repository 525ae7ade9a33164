#pragma once
// The profile-picture cache on the scene object "WX_BufferManager": a
// player's or friend's picture is kept as the file "__<user id>" in the
// player's data folder and handed to a callback as a texture. A GIF gives
// its first frame; PNG and JPEG are decoded whole. User ids name files, so
// only ids of letters and digits are taken.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/render/PictureDecode.h"
#include "platform/render/PictureDecoder.h"
#include "platform/services/SocialNetwork.h"

// A decoded picture, drawn by a sprite of that name.
struct WX_Texture {
  std::string sprite;
  int width = 0, height = 0;
};

class WX_BufferManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WX_BufferManager";
  // Anything shorter is taken for a broken download.
  static constexpr std::uintmax_t kMinBytes = 101;
  static constexpr std::uintmax_t kMaxBytes = 2 * 1024 * 1024;
  static constexpr int kMaxSide = 1024;

  using ResponseImgDelegate = std::function<void(std::optional<WX_Texture>)>;

  struct SendDataSet {
    ResponseImgDelegate callback;
    std::filesystem::path LocalPath;
  };

  // Starts loading the picture cached under fileName; the callback comes a
  // frame later at the earliest, with the texture or none, and not at all
  // when nothing is cached or the file is a broken GIF. imgPath is where a
  // real network would fetch it from; the cache does not.
  void GetImg(const std::string& imgPath, const std::string& fileName, ResponseImgDelegate callback);
  // The picture of a user id for a component, which gets it only while it lives.
  template <class C>
  void GetImgFor(C* owner, const std::string& id, void (C::*setImg)(std::optional<WX_Texture>)) {
    engine::ComponentRef<C> self = owner;
    GetImg(PictureAddress(id), id, [self, setImg](std::optional<WX_Texture> t) {
      if (auto* o = self.get()) (o->*setImg)(std::move(t));
    });
  }

  using GifStatus = engine::GifStatus;
  using GifResult = engine::GifFrame;
  // The picture decoders at this cache's size limit.
  static GifResult GetGIF(std::span<const std::uint8_t> bytes);
  static std::optional<engine::Pixels> DecodeImage(std::span<const std::uint8_t> bytes);

  // Ids made of letters and digits only; anything else is refused with a log line.
  static bool IsPictureName(std::string_view id);
  // The cache file of an id; none for an id that cannot name one.
  static std::optional<std::filesystem::path> CachePath(const std::string& id);
  // The social network's address of the id's picture, the id escaped.
  static std::string PictureAddress(const std::string& id);

  // The stand-in's download: copies a picture file into the cache under the
  // id. Files that are not a readable picture are not taken.
  static bool CachePicture(const std::string& id, const std::filesystem::path& source);
  // Every picture a profile names, the player's and the friends': each is
  // copied when first asked for, as a network fetches a picture when a face
  // shows, so a login with thousands of friends reads only those that show.
  static void CachePictures(const engine::SocialProfile& profile);

  void Update() override { decoder_.Poll(); }
  // Pictures being read or decoded.
  int Decoding() const { return decoder_.Outstanding(); }

  // The component of the scene object, when there is one.
  static WX_BufferManager* FindInstance();
  // The scene object with this component, under parent.
  static WX_BufferManager* Create(engine::GameObject* parent);

 private:
  engine::Routine Load(std::string fileName, ResponseImgDelegate callback);
  // The decoded picture of a file, read and decoded off the game thread;
  // nullopt after a broken GIF (no callback), an optional without texture
  // for any other failure.
  engine::Routine ReadFile(std::string fileName, std::filesystem::path path,
                           std::optional<std::optional<WX_Texture>>& out);

  // The stand-in's pictures a login named and nobody asked for yet.
  static std::map<std::string, std::filesystem::path>& Unfetched();

  struct Decoded {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    WX_Texture texture;
  };
  // A file decoded once while it stays the same: every row of a list asks.
  std::map<std::string, Decoded> decoded_;
  engine::PictureDecoder decoder_;
};
