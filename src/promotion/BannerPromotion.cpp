/*
 * Gets one banner for another game, keeps it on disk and shows it as a map icon and a popup. Two
 * paths end in Ready(): Start() replays the kept copy, while Managed_Start() posts a form, parses
 * the XML answer, then downloads and decodes two pictures. Both paths are routines that wait on
 * flags set by callbacks, while Update() polls the HTTP queue and the decoder.
 * isCrossPromotionSuceess is the shared gate: ReadKept() gives way once it is set, and
 * Click_Show() opens no popup without it. BuildMap() creates the popup, the manager and the hidden
 * icon and links them.
 */
#include "promotion/BannerPromotion.h"

#include <pugixml.hpp>

#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/ui/WX_SoundManager.h"
#include "economy/popups/PopupKit.h"
#include "promotion/PromotionKit.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/AddressOpener.h"
#include "platform/toolkit/Clickable.h"
#include "services/BrindleAnalytics.h"
#include "services/crosspromo/CacheManager.h"

using Brinndleplay::CrossPromo::Util::CacheFolder;
using namespace PopupKit;
using engine::GameObject;

namespace {
CacheFolder Folder() { return CacheFolder(NewCrosspromotionManager::CacheFolderName); }
constexpr std::uintmax_t kMaxListBytes = 256 * 1024;
// 4u << 20 is 4194304 bytes, or 4 MiB. The HTTP queue takes it as its body limit, so it bounds the
// list's answer as well as the pictures; ReadKept() uses it again for the kept pictures.
constexpr std::size_t kMaxPictureBytes = 4u << 20;

// A view, not a copy: the string must outlive the span, so pass a string that stays alive through
// the call.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
}  // namespace

void PopupCrossPromotion::ShowPopup(WX_CallBackDelegate callback) { PopupBase::ShowPopup(std::move(callback)); }

void PopupCrossPromotion::ClickCancleButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  PopupBase::ClosePopup();
}

void PopupCrossPromotion::ClickPlayButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  NewCrosspromotionManager::Instance()->OpenURL();
  PopupBase::ClosePopup();
}

const char* NewCrosspromotionManager::Name(Display d) {
  return d == Display::all ? "all" : d == Display::popup ? "popup" : "subpopup";
}
const char* NewCrosspromotionManager::Name(Data d) { return d == Data::json ? "json" : "xml"; }
const char* NewCrosspromotionManager::Name(DQ_Platform p) {
  return p == DQ_Platform::ios ? "ios" : p == DQ_Platform::android ? "android" : "aws";
}
const char* NewCrosspromotionManager::Name(SendLogAction a) { return a == SendLogAction::impression ? "impression" : "hit"; }

void NewCrosspromotionManager::Awake() {
  projectCodeString.clear();
  // A code that is not a string becomes an empty entry instead of being skipped, so the codes
  // after it keep their index.
  if (const auto* codes = engine::Settings::Find("services.banner.project_codes"); codes && codes->is_array())
    for (const auto& c : *codes) projectCodeString.push_back(c.is_string() ? c.get<std::string>() : std::string());
  // Exactly five entries whatever the settings hold: three codes gain two empty ones, seven lose
  // the last two. SendLog() and callAppInfo() index this list without a check of their own.
  projectCodeString.resize(5);
  ProjectCodeType = int(engine::Settings::GetInt("services.banner.project_code_index", 0));
  // An index outside 0 to 4 falls back to the first code, so 7 or -1 becomes 0.
  if (ProjectCodeType < 0 || ProjectCodeType >= 5) ProjectCodeType = 0;
}

void NewCrosspromotionManager::Start() {
  // A guest's map shows no banner and asks nothing; the map starts the
  // request for a logged-in player.
  if (Host().empty() || SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest) return;
  StartRoutine(ReadKept());
}

void NewCrosspromotionManager::Update() {
  // The queue is made on first use, so it is null until something has been sent.
  if (http_) http_->Poll();
  decoder_.Poll();
}

// Trailing slashes are dropped because BannerURL and LogURL begin with one. A setting of nothing
// but slashes ends up empty and so counts as no server.
std::string NewCrosspromotionManager::Host() const {
  std::string host = engine::Settings::GetString("services.banner.url");
  while (host.ends_with("/")) host.pop_back();
  return host;
}

// Creates the queue at the first request and reuses it. The settings are read at that moment, so a
// timeout changed later has no effect on this manager.
engine::HttpQueue& NewCrosspromotionManager::Http() {
  if (!http_) {
    engine::HttpOptions o;
    o.timeoutSeconds = engine::Settings::GetDouble("services.banner.request_timeout_seconds", 10.0);
    // Connecting may not take longer than the whole request: a timeout of 10 gives 5 seconds to
    // connect, a timeout of 3 gives 3.
    o.connectTimeoutSeconds = std::min(5.0, o.timeoutSeconds);
    o.maxBodyBytes = kMaxPictureBytes;
    http_ = std::make_unique<engine::HttpQueue>(std::move(o));
  }
  return *http_;
}

void NewCrosspromotionManager::Managed_Start() {
  // One list at a time: a map entered again while it comes asks nothing more.
  if (fetching_) return;
  callAppInfo();
}

// Also stores the platform in PlatformType. A value outside the three cases leaves the previous
// one, which is android at the start.
std::string NewCrosspromotionManager::GetPlaytformString() {
  switch (StaticSet::GamePlatformType) {
    case StaticSet::WX_PlatformType::Android: PlatformType = DQ_Platform::android; break;
    case StaticSet::WX_PlatformType::Amazon: PlatformType = DQ_Platform::aws; break;
    case StaticSet::WX_PlatformType::iOS: PlatformType = DQ_Platform::ios; break;
  }
  return Name(PlatformType);
}

void NewCrosspromotionManager::callAppInfo() {
  callAppInfo(projectCodeString[std::size_t(ProjectCodeType)], Name(DisplayType), GetPlaytformString(), Name(dataType));
}

void NewCrosspromotionManager::callAppInfo(const std::string& projectNameCode, const std::string& displayForm,
                                           const std::string& platform, const std::string& dataForm) {
  // Remembered because the answer's callback checks it to decide whether the body can be parsed.
  dataFormat = dataForm;
  // Recorded before the host check, so lastListFields() reports the form even when no server is
  // set and nothing is sent.
  listFields_ = {{"from", projectNameCode}, {"display", displayForm}, {"platform", platform}, {"data", dataForm}};
  const std::string host = Host();
  if (host.empty()) return;
  // The answer may arrive after this component is gone, so the callback goes through a reference
  // that it can test instead of a bare this.
  engine::ComponentRef<NewCrosspromotionManager> self(this);
  fetching_ = true;
  Http().PostForm(host + BannerURL, listFields_, [self](const engine::HttpResponse& r) {
    auto* m = self.get();
    if (!m) return;
    // Cleared before the result is checked, so a failed request does not block the next
    // Managed_Start().
    m->fetching_ = false;
    if (!r.Ok()) return (void)spdlog::info("banner promotion: no list ({})", r.error.empty() ? std::to_string(r.status) : r.error);
    // Only the XML reader reads anything; the JSON one is empty.
    if (m->dataFormat != "xml") return;
    // The body is copied into the routine's own parameter, since the response is only borrowed for
    // the length of this callback.
    m->StartRoutine(m->FetchPictures(r.body));
  });
}

void NewCrosspromotionManager::xmlParsingForCrossPromotion(const std::string& resultData) {
  pugi::xml_document doc;
  if (!doc.load_string(resultData.c_str())) throw std::runtime_error("the banner list is not XML");
  // Built aside and moved in once complete, so malformed XML or a repeated field throws with
  // crossPromotionObj untouched.
  std::vector<Banner> banners;
  for (const pugi::xpath_node& n : doc.select_nodes("//BANNER")) {
    Banner b;
    for (const pugi::xml_node& field : n.node().children()) {
      // Comments and loose text between the fields are child nodes too, and are not fields.
      if (field.type() != pugi::node_element) continue;
      // emplace() keeps the first value and returns false for a name already present, so two
      // icon_url elements in one banner reject the whole list.
      if (!b.emplace(field.name(), field.text().get()).second)
        throw std::runtime_error(std::string("a banner holds ") + field.name() + " twice");
    }
    banners.push_back(std::move(b));
  }
  crossPromotionObj = std::move(banners);
  if (crossPromotionObj.empty()) {
    // An empty list is a valid answer and does not throw, so callers must test
    // crossPromotionObj.empty() themselves. With the flag down, the next tap on the icon hides it.
    isCrossPromotionSuceess = false;
    spdlog::info("Fail get cross promotion data. Please check your Project Code or Device Text");
    return;
  }
  const Banner& first = crossPromotionObj.front();
  // at() throws std::out_of_range for a missing key, so the first banner needs all five names read
  // here. Both routines that call this method catch the exception. Later banners may lack them, as
  // they are stored but not read here.
  BannerID = first.at("id");
  TargetProjectCode = first.at("destination_app");
  TargetAppUrl = first.at("store_url");
  TargetSmallIconUrl = first.at("icon_url");
  TargetLargeIconUrl = first.at("image_url");
}

// Takes the list by value because the text is needed again after several waits, when it is written
// to the cache.
engine::Routine NewCrosspromotionManager::FetchPictures(std::string listXml) {
  try {
    xmlParsingForCrossPromotion(listXml);
  } catch (const std::exception& e) {
    co_return (void)spdlog::warn("banner promotion: the list cannot be read: {}", e.what());
  }
  if (crossPromotionObj.empty()) co_return;
  struct Got {
    bool done = false;
    engine::HttpResponse r;
  };
  // Both pictures, one after the other; only web addresses are fetched.
  std::string bytes[2];
  std::optional<engine::Pixels> pixels[2];
  // Copied because the Target members can be overwritten by another parse while this routine
  // waits.
  const std::string urls[2] = {TargetSmallIconUrl, TargetLargeIconUrl};
  for (int i = 0; i < 2; ++i) {
    if (!engine::AddressOpener::IsWebAddress(urls[i])) co_return (void)spdlog::warn("banner promotion: a picture address is not a web address");
    // Refused once, refused again: the same answer would come.
    if (refusedUrls_.count(urls[i])) co_return;
    // Shared between routine and callback, so an answer that comes after the routine has ended
    // still has somewhere to write.
    auto got = std::make_shared<Got>();
    Http().Get(urls[i], [got](const engine::HttpResponse& r) {
      got->r = r;
      got->done = true;
    });
    // The bare pointer holds because got lives in this routine's frame for as long as the wait
    // does.
    co_await engine::WaitUntil{[g = got.get()] { return g->done; }};
    if (!got->r.Ok()) co_return (void)spdlog::info("banner promotion: a picture did not come");
    bytes[i] = std::move(got->r.body);
    // Decode() gets a copy of the bytes, as the encoded originals are written to the cache below.
    co_await Decode(bytes[i], pixels[i]);
    if (!pixels[i]) {
      // Only a picture that fails to decode is remembered. A failed download returned earlier and
      // may be tried again in this run.
      refusedUrls_.insert(urls[i]);
      co_return (void)spdlog::warn("banner promotion: a picture is damaged, cut short or over {} px; not fetched again",
                                   kMaxPictureSide);
    }
  }
  // Reached only when both pictures have decoded, so a fetch that fails earlier leaves the kept
  // files as they were. The encoded bytes are stored, and ReadKept() decodes them again.
  Folder().WriteFile(SmallIconFile, Bytes(bytes[0]));
  Folder().WriteFile(LargeIconFile, Bytes(bytes[1]));
  Folder().WriteFile(ListFile, Bytes(listXml));
  Ready(std::move(pixels[0]), std::move(pixels[1]));
}

// Hands the bytes to the decoder and waits for its callback. The target of into must outlive the
// wait: callers pass a local of their own frame and co_await this at once. It stays empty when
// decoding fails.
engine::Routine NewCrosspromotionManager::Decode(std::string bytes, std::optional<engine::Pixels>& into) {
  struct Decoded {
    bool done = false;
    std::optional<engine::Pixels> pixels;
  };
  auto d = std::make_shared<Decoded>();
  decoder_.Decode(std::move(bytes), kMaxPictureSide, [d](engine::PictureDecoder::Result r) {
    d->pixels = std::move(r.pixels);
    d->done = true;
  });
  co_await engine::WaitUntil{[dec = d.get()] { return dec->done; }};
  into = std::move(d->pixels);
}

// Both pictures must hold a value, since they are dereferenced unchecked; the two callers test
// that first. The banner counts as ready only if both could be added as pictures.
void NewCrosspromotionManager::Ready(std::optional<engine::Pixels> small, std::optional<engine::Pixels> large) {
  DV_SmallIcon = engine::AddPixels("banner_icon", std::move(*small));
  DV_LageIconIcon = engine::AddPixels("banner_image", std::move(*large));
  isCrossPromotionSuceess = DV_SmallIcon && DV_LageIconIcon;
  if (!isCrossPromotionSuceess) return;
  // The picture is put in place before the icon is activated, so the icon does not first appear
  // with its placeholder.
  SetWorldMapButton();
  if (auto* icon = GetSmallIcon()) icon->SetActive(true);
}

engine::Routine NewCrosspromotionManager::ReadKept() {
  auto list = Folder().ReadFile(ListFile, kMaxListBytes);
  auto small = Folder().ReadFile(SmallIconFile, kMaxPictureBytes);
  auto large = Folder().ReadFile(LargeIconFile, kMaxPictureBytes);
  // The three files work only as a set; with one missing, the map simply goes without a kept
  // banner.
  if (!list || !small || !large) co_return;
  try {
    xmlParsingForCrossPromotion(*list);
  } catch (const std::exception&) {
    co_return;
  }
  if (crossPromotionObj.empty()) co_return;
  std::optional<engine::Pixels> pixels[2];
  // Moved, unlike in FetchPictures(): these bytes came from the cache and are not written back.
  co_await Decode(std::move(*small), pixels[0]);
  co_await Decode(std::move(*large), pixels[1]);
  // The server's answer may have come meanwhile: it holds.
  if (isCrossPromotionSuceess || !pixels[0] || !pixels[1]) co_return;
  Ready(std::move(pixels[0]), std::move(pixels[1]));
}

// Returns the fields whether or not they are sent, so a caller can inspect them without a server.
// The post has no callback, so its outcome is ignored.
engine::HttpFields NewCrosspromotionManager::SendLog(SendLogAction action) {
  engine::HttpFields fields = {{"origin", projectCodeString[std::size_t(ProjectCodeType)]},
                               {"id", BannerID.value_or("")},
                               {"target", TargetProjectCode},
                               {"platform", GetPlaytformString()},
                               {"action", Name(action)},
                               {"action_source", ""},
                               {"device_key", BrindleAnalytics::DeviceUniqueIdentifier()}};
  if (const std::string host = Host(); !host.empty()) Http().PostForm(host + LogURL, fields, nullptr);
  return fields;
}

// Looks the icon up by name only while the stored reference is empty, then keeps it. The result
// can still be null, and callers check for that.
GameObject* NewCrosspromotionManager::GetSmallIcon() {
  if (!mSmallIcon.get()) mSmallIcon = GameObject::Find(SmallIconName);
  return mSmallIcon.get();
}

void NewCrosspromotionManager::Click_Show() {
  if (!isCrossPromotionSuceess) {
    if (auto* icon = GetSmallIcon()) icon->SetActive(false);
    return;
  }
  SendLog(SendLogAction::impression);
  if (!PopupCrossPromotionScript.get())
    if (auto* go = GameObject::Find(PopupCrossPromotion::ObjectName))
      PopupCrossPromotionScript = go->GetComponent<PopupCrossPromotion>();
  auto* popup = PopupCrossPromotionScript.get();
  if (!popup) return (void)spdlog::error("banner promotion: no popup to show");
  // Set before the popup opens, so it appears with the current banner's picture.
  SetImg(DV_LageIconIcon, popup->SpritePromotion.get());
  popup->ShowPopup(nullptr);
}

void NewCrosspromotionManager::OpenURL() {
  // The log is queued, not waited for, so a slow or failing log server does not hold back the
  // store page.
  SendLog(SendLogAction::hit);
  engine::AddressOpener::Open(TargetAppUrl);
}

void NewCrosspromotionManager::SetWorldMapButton() {
  auto* icon = GetSmallIcon();
  if (DV_SmallIcon && !TargetLargeIconUrl.empty() && icon) SetImg(DV_SmallIcon, icon);
}

void NewCrosspromotionManager::SetImg(const std::optional<engine::Picture>& img2D, GameObject* spriteTrans) {
  if (!spriteTrans) return;
  auto* placeholder = spriteTrans->GetComponent<engine::Sprite>();
  if (!img2D) {
    if (placeholder) placeholder->SetEnabled(true);
    return;
  }
  // Fitted inside the placeholder's box, centred, its own shape kept.
  const engine::Vec2 box = placeholder ? placeholder->size() : engine::Vec2{float(img2D->width), float(img2D->height)};
  // The smaller ratio fits both sides: a 1024x512 picture in a 440x300 box gives min(0.43, 0.59),
  // so it is drawn at 440x220.
  const float scale = std::min(box.x / float(img2D->width), box.y / float(img2D->height));
  // One child is reused across calls, so a new banner replaces the old picture instead of stacking
  // on it.
  GameObject* shown = spriteTrans->FindChild("PromotionImage");
  if (!shown) shown = GameObject::Create("PromotionImage", spriteTrans);
  auto* s = shown->GetComponent<engine::Sprite>();
  if (!s) s = shown->AddComponent<engine::Sprite>(img2D->sprite);
  s->SetSprite(img2D->sprite);
  s->SetSize({float(img2D->width) * scale, float(img2D->height) * scale});
  shown->SetLocalScale({1, 1, 1});
  shown->SetLocalPosition({0, 0, -0.05f});
  // Disables the sprite, not its object: the picture is a child of that object and would vanish
  // with it.
  if (placeholder) placeholder->SetEnabled(false);
}

namespace BannerPromotion {

NewCrosspromotionManager* BuildMap(GameObject* root, PopupMapLock& lock) {
  Frame f{};
  auto* p = PromotionKit::Popup<PopupCrossPromotion>(root, PopupCrossPromotion::ObjectName, -60, lock, {560, 600},
                                                     "TRY THIS GAME!", f);
  p->SpritePromotion = Spr(f.main, "SpritePromotion", "promotion/Banner_Picture", {440, 300}, {0, 40, -0.1f});
  Btn(f.main, "BT_Play", "ui/Button_Long", {260, 88}, {0, -200, -0.3f}, "PLAY", 32, [p] { p->ClickPlayButton(); });
  Btn(f.main, "BT_Close", "ui/Button_Close", {72, 72}, {240, 270, -0.3f}, "", 0, [p] { p->ClickCancleButton(); });

  auto* manager = Obj(root, "NewCrosspromotionManager")->AddComponent<NewCrosspromotionManager>();
  manager->PopupCrossPromotionScript = p;
  // Hidden until a banner is here; a tap shows its popup.
  auto* icon = Btn(root, NewCrosspromotionManager::SmallIconName, "promotion/Banner_Icon", {56, 56}, {-290, -40, -9}, "",
                   0, [] { NewCrosspromotionManager::Instance()->Click_Show(); });
  icon->SetActive(false);
  // Stored directly, so GetSmallIcon() needs no search by name while this icon exists.
  manager->mSmallIcon = icon;
  return manager;
}

}  // namespace BannerPromotion
