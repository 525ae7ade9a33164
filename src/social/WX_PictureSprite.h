#pragma once
// A delivered profile picture as a sprite under a frame: centred, named
// "Img_MyFace". Pictures are asked for at 50 x 50 pixels; one of another
// size is fitted into that square, so a large file never covers the screen.
#include "platform/core/GameObject.h"
#include "social/WX_BufferManager.h"

namespace WX_PictureSprite {

inline constexpr const char* Name = "Img_MyFace";
inline constexpr float PictureSize = 50;

// The picture at scale times the 50-pixel square, at pos under parent.
engine::GameObject* Make(engine::GameObject* parent, const WX_Texture& texture, float scale, engine::Vec3 pos);
// Removes the pictures a frame was given before.
void Clear(engine::GameObject* parent);

}  // namespace WX_PictureSprite
