#pragma once
// A friend strip that its arrow slides away and back: isOpen flips, the
// strip jumps to where it stood and eases to where it goes, and at the end
// the arrow points the way it would go next.
#include <any>

#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/core/time/Tween.h"

namespace strip_slide {

// The strip is the board's own object; the board has isOpen, OpenPos,
// ClosedPos, SlideSeconds and HandleTweenCompleted.
template <class Board>
void ScrollOpenClose(Board* board) {
  board->isOpen = !board->isOpen;
  engine::GameObject* strip = board->gameObject();
  strip->SetLocalPosition(board->isOpen ? board->ClosedPos : board->OpenPos);
  engine::Tween::StopAll(strip);
  engine::TweenOptions done;
  engine::ComponentRef<Board> self = board;
  done.onComplete = [self](const std::any&) {
    if (auto* b = self.get()) b->HandleTweenCompleted();
  };
  engine::Tween::MoveLocalTo(strip, board->isOpen ? board->OpenPos : board->ClosedPos, Board::SlideSeconds,
                             engine::Ease::QuadOut, std::move(done));
}

// The arrow turned over while the strip is away.
inline void PointArrow(const engine::ObjectRef& arrow, bool isOpen) {
  if (auto* a = arrow.get())
    if (auto* sprite = a->GetComponent<engine::Sprite>()) sprite->SetFlip(false, !isOpen);
}

}  // namespace strip_slide
