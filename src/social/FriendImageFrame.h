#pragma once
// The sender's picture in a message-center row: the friend frame until the
// picture cache brings the sender's face.
#include <optional>

#include "app/records/SocialRecords.h"
#include "platform/core/GameObject.h"
#include "social/WX_BufferManager.h"

class FriendImageFrame : public engine::Component {
 public:
  static constexpr float PictureScale = 0.88f;

  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;
  engine::ObjectRef Frame_friend;

  void SetInit();
  void SetFriendInfo(const WX_MESSAGE& message);
  void SetImg(std::optional<WX_Texture> texture);
};
