#include "social/FriendImageFrame.h"

#include "social/WX_PictureSprite.h"

void FriendImageFrame::SetInit() {
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
}

void FriendImageFrame::SetFriendInfo(const WX_MESSAGE& message) {
  SetInit();
  if (auto* cache = mWX_BufferManager.get())
    cache->GetImgFor(this, message.senduid.value_or(""), &FriendImageFrame::SetImg);
}

void FriendImageFrame::SetImg(std::optional<WX_Texture> texture) {
  auto* frame = Frame_friend.get();
  if (!texture) {
    if (frame) frame->SetActive(true);
    return;
  }
  WX_PictureSprite::Clear(gameObject());
  if (WX_PictureSprite::Make(gameObject(), *texture, PictureScale, {0, 0, -0.1f}) && frame) frame->SetActive(false);
}
