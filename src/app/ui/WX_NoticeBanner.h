#pragma once
// Tells the player, over whatever screen is up, what befell the stored data:
// changes that cannot be saved, progress that was reset. Lives under the
// persistent root and shows each notice once: until tapped, or for
// ShowSeconds of real time.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/stores/StoreDatabase.h"

namespace engine {
class BoxCollider;
class Sprite;
class TextMesh;
}  // namespace engine

class WX_NoticeBanner : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WX_NoticeBanner";
  static constexpr float ShowSeconds = 12;

  // What the player reads for a notice.
  static std::string Text(const engine::StoreNotice& notice);

  // The banner and its parts, hidden, under parent.
  static WX_NoticeBanner* Create(engine::GameObject* parent);

  void Update() override;
  void OnClick() override { Hide(); }

  // A short word to the player over any screen (a social action a guest
  // cannot take, say); false when there is no banner to show it on.
  static bool Tell(const std::string& text, float seconds = TellSeconds);
  static constexpr float TellSeconds = 4;

  bool IsShowing() const;
  // What the banner says now; empty when hidden.
  std::string Shown() const;

 private:
  void Show(const std::string& text, float seconds = ShowSeconds);
  void Hide();

  engine::ObjectRef panel_;
  engine::ComponentRef<engine::Sprite> panelSprite_;
  engine::ComponentRef<engine::TextMesh> text_;
  engine::ComponentRef<engine::BoxCollider> collider_;
  engine::ObjectRef close_;
  float shownFor_ = 0;
  float showLimit_ = ShowSeconds;
};
