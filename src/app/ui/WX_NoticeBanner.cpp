/*
 * Shows save-data notices in a panel at the top of the screen. Update collects notices from the
 * store database and the balances, joins them to whatever is showing and hands the text to Show,
 * which fits the panel and click box to it and restarts the clock. Tell is the direct way in for
 * other code. The panel's active flag is the one record of whether a notice is up.
 */
#include "app/ui/WX_NoticeBanner.h"

#include <algorithm>

#include "app/prefs/UserDataManager.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/time/Time.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

using engine::GameObject;
using engine::Vec2;

namespace {
// Over every scene and the busy spinner, under the loading cover.
constexpr float kBannerZ = -850;
constexpr float kWidth = 600;
constexpr float kTextWidth = 500;
constexpr float kPadding = 26;
}  // namespace

std::string WX_NoticeBanner::Text(const engine::StoreNotice& notice) {
  switch (notice.kind) {
    case engine::StoreNotice::Kind::Unsaved:
      return "Progress cannot be saved: " + notice.detail +
             ".\nYou can play on; what you do now is kept until the game closes.";
    case engine::StoreNotice::Kind::Reset:
      return std::string("Part of your saved progress was damaged and has been reset.") +
             (notice.detail.empty() ? "" : "\nThe damaged file is kept as " + notice.detail + ".");
  }
  return "";
}

WX_NoticeBanner* WX_NoticeBanner::Create(GameObject* parent) {
  auto* go = GameObject::Create(ObjectName, parent);
  go->SetLocalPosition({0, 0, kBannerZ});
  auto* anchor = go->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperCenter, Vec2{0, -16});
  anchor->SetUseSafeArea(true);
  auto* banner = go->AddComponent<WX_NoticeBanner>();
  banner->collider_ = go->AddComponent<engine::BoxCollider>(Vec2{kWidth, 100});
  // The box stays unclickable while no notice is up, so the hidden banner takes no taps.
  banner->collider_->SetClickable(false);

  auto* panel = GameObject::Create("Panel", go);
  auto* sprite = panel->AddComponent<engine::Sprite>("ui/Popup_Panel", Vec2{kWidth, 100}, engine::Anchor::UpperCenter);
  sprite->SetBorders({40, 40, 40, 40});
  banner->panel_ = panel;
  banner->panelSprite_ = sprite;

  auto* textGo = GameObject::Create("Text", panel);
  // Centred at -20 and 500 wide, the text runs from -270 to 230, which leaves the right side free
  // for the cross at 260.
  textGo->SetLocalPosition({-20, -kPadding, -1});
  auto* text = textGo->AddComponent<engine::TextMesh>("", 20);
  text->SetAnchor(engine::Anchor::UpperCenter);
  text->SetWrapWidth(kTextWidth);
  text->SetColor({92, 32, 72, 255});
  banner->text_ = text;

  // Tapping anywhere on the banner closes it; the cross says so.
  auto* close = GameObject::Create("Close", panel);
  close->SetLocalPosition({kWidth / 2 - 40, -40, -1});
  close->AddComponent<engine::Sprite>("ui/Button_Close", Vec2{44, 44});
  banner->close_ = close;

  // Just the panel is switched off: the banner's own object stays active so that Update keeps
  // collecting notices.
  panel->SetActive(false);
  return banner;
}

void WX_NoticeBanner::Update() {
  std::vector<std::string> told;
  for (const auto& n : engine::StoreDatabase::TakeNotices()) told.push_back(Text(n));
  if (auto balances = UserDataManager::TakeNotice(); !balances.empty()) told.push_back(std::move(balances));
  if (!told.empty()) {
    // A notice that comes while another shows joins it.
    std::string text = IsShowing() ? text_->text() : "";
    // With "A" showing and B and C new, the text becomes A, B and C with a blank line between
    // each; the first text gets no gap before it.
    for (const auto& t : told) text += (text.empty() ? "" : "\n\n") + t;
    Show(text);
    return;
  }
  if (!IsShowing()) return;
  // Unscaled time lets the notice run out even while the game's time scale is 0.
  shownFor_ += engine::Time::unscaledDeltaTime();
  if (shownFor_ >= showLimit_) Hide();
}

bool WX_NoticeBanner::IsShowing() const { return panel_.get() && panel_->activeSelf(); }

std::string WX_NoticeBanner::Shown() const { return IsShowing() ? text_->text() : ""; }

// Replaces a notice that is showing, unlike Update, which adds to it. Without a banner the text
// goes to the log and the result is false.
bool WX_NoticeBanner::Tell(const std::string& text, float seconds) {
  auto* go = GameObject::Find(ObjectName);
  auto* banner = go ? go->GetComponent<WX_NoticeBanner>() : nullptr;
  if (!banner) {
    spdlog::info("notice (no banner to show it): {}", text);
    return false;
  }
  banner->Show(text, seconds);
  return true;
}

void WX_NoticeBanner::Show(const std::string& text, float seconds) {
  std::string oneLine = text;
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  spdlog::info("notice shown: {}", oneLine);
  text_->SetText(text);
  text_->Commit();
  // Commit has to come first, since the height is read from the built text. Text 60 high gives 60
  // + 2 * 26 = 112.
  const float height = text_->builtSize().y + 2 * kPadding;
  panelSprite_->SetSize({kWidth, height});
  collider_->SetSize({kWidth, height});
  // The panel hangs down from its top edge, so the box's centre lies half a height below: -56 for
  // a height of 112.
  collider_->SetCenter({0, -height / 2, 0});
  collider_->SetClickable(true);
  panel_->SetActive(true);
  shownFor_ = 0;
  showLimit_ = seconds;
}

// The old text stays in the mesh, but IsShowing is now false, so the next notice starts afresh.
void WX_NoticeBanner::Hide() {
  if (auto* p = panel_.get()) p->SetActive(false);
  if (auto* c = collider_.get()) c->SetClickable(false);
}
