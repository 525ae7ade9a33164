#pragma once
// The banner promotion: a small icon on the map and a popup with a large
// picture of another of the maker's games, whose play button opens that
// game's store page. The manager asks the banner server ("services.banner":
// "url", the host; none by default, then nothing is asked and nothing
// shows) for its list in XML, takes the first banner, fetches its two
// pictures and reports impressions and taps to the server's log. The last
// banner and its pictures are kept in the banner's own cache folder, so a
// later launch shows them with no server. Pictures are decoded off the
// game thread; a picture address whose answer was refused (damaged, cut
// short, larger than kMaxPictureSide) is not fetched again in the run.
// The map starts it, for a player logged in with the social network only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/time/Routine.h"
#include "platform/net/HttpQueue.h"
#include "platform/render/PictureDecode.h"
#include "platform/render/PictureDecoder.h"
#include <set>
#include "platform/toolkit/Sprite.h"

class PopupCrossPromotion : public PopupBase {
 public:
  static constexpr const char* ObjectName = "PopupCrossPromotion";
  // Its own renderer is the placeholder until a picture is put under it.
  engine::ObjectRef SpritePromotion;

  using PopupBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override;
  void BroadcastMessage_ChangeOrientation() override {}
  void ClickCancleButton();
  void ClickPlayButton();
};

class NewCrosspromotionManager : public Singleton<NewCrosspromotionManager> {
 public:
  enum class Display { all = 0, popup = 1, subpopup = 2 };
  enum class Data { json = 0, xml = 1 };
  enum class DQ_Platform { ios = 0, android = 1, aws = 2 };
  enum class SendLogAction { impression = 0, hit = 1 };
  using Banner = std::map<std::string, std::string>;

  static constexpr const char* SmallIconName = "CrossPromotionSmallIcon";
  static constexpr const char* CacheFolderName = "BannerPromotion";
  static constexpr int kMaxPictureSide = 1024;
  static constexpr const char* ListFile = "Banner_list.xml";
  static constexpr const char* SmallIconFile = "Banner_icon";
  static constexpr const char* LargeIconFile = "Banner_image";

  std::string BannerURL = "/mobile_xpromo/list.php";
  std::string LogURL = "/mobile_xpromo/log.php";
  std::string dataFormat;
  std::optional<std::string> BannerID;
  std::string TargetProjectCode, TargetAppUrl, TargetSmallIconUrl, TargetLargeIconUrl;
  std::optional<engine::Picture> DV_SmallIcon, DV_LageIconIcon;
  bool isCrossPromotionSuceess = false;
  std::vector<Banner> crossPromotionObj;
  engine::ComponentRef<PopupCrossPromotion> PopupCrossPromotionScript;
  int ProjectCodeType = 0;
  Display DisplayType = Display::popup;
  Data dataType = Data::xml;
  DQ_Platform PlatformType = DQ_Platform::android;
  // The five project codes ("services.banner.project_codes").
  std::vector<std::string> projectCodeString;
  // The map's small icon; found by name when the scene has not set it.
  engine::ObjectRef mSmallIcon;

  void Awake() override;
  void Start() override;
  void Update() override;

  // A server is set: without one the promotion has nothing to reach.
  bool HasServer() const { return !Host().empty(); }

  // Asks for the banner list (when a server is set).
  void Managed_Start();
  engine::GameObject* GetSmallIcon();
  void Click_Show();
  void OpenURL();
  void callAppInfo();
  void callAppInfo(const std::string& projectNameCode, const std::string& displayForm, const std::string& platform,
                   const std::string& dataForm);
  std::string GetPlaytformString();
  // The log's fields, in order; sent when a server is set.
  engine::HttpFields SendLog(SendLogAction action);
  void SendLogImpression() { SendLog(SendLogAction::impression); }
  void SendLogHit() { SendLog(SendLogAction::hit); }
  void SetWorldMapButton();
  static void SetImg(const std::optional<engine::Picture>& img2D, engine::GameObject* spriteTrans);
  // Throws when the first banner lacks a read key.
  void xmlParsingForCrossPromotion(const std::string& resultData);

  const engine::HttpFields& lastListFields() const { return listFields_; }
  int Outstanding() const { return (http_ ? http_->Outstanding() : 0) + decoder_.Outstanding(); }

  static const char* Name(Display d);
  static const char* Name(Data d);
  static const char* Name(DQ_Platform p);
  static const char* Name(SendLogAction a);

 private:
  std::string Host() const;
  engine::HttpQueue& Http();
  // The list's pictures, then the banner is ready.
  engine::Routine FetchPictures(std::string listXml);
  // The kept banner and pictures, decoded off the game thread.
  engine::Routine ReadKept();
  // Decoded on the decoder's thread while the frames go on.
  engine::Routine Decode(std::string bytes, std::optional<engine::Pixels>& into);
  void Ready(std::optional<engine::Pixels> small, std::optional<engine::Pixels> large);

  engine::HttpFields listFields_;
  std::unique_ptr<engine::HttpQueue> http_;
  engine::PictureDecoder decoder_;
  std::set<std::string> refusedUrls_;
  bool fetching_ = false;
};

namespace BannerPromotion {
NewCrosspromotionManager* BuildMap(engine::GameObject* root, PopupMapLock& lock);
}
