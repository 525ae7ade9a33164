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

  bool IsShowing() const;
  // What the banner says now; empty when hidden.
  std::string Shown() const;

 private:
  void Show(const std::string& text);
  void Hide();

  engine::ObjectRef panel_;
  engine::ComponentRef<engine::Sprite> panelSprite_;
  engine::ComponentRef<engine::TextMesh> text_;
  engine::ComponentRef<engine::BoxCollider> collider_;
  engine::ObjectRef close_;
  float shownFor_ = 0;
};
