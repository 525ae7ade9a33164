#pragma once
// The map's message badge: the message center and the rating request refresh
// it after they changed the game data's message list.
class WX_MessageBadge {
 public:
  virtual ~WX_MessageBadge() = default;
  virtual void SetTextLabel() = 0;
};
