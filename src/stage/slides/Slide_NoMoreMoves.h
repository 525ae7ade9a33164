#pragma once
// Out of moves with the goals not reached: the goal status, +5 moves for
// jewels, the hammer or the wand; or give up (result code -1). Lives on the
// scene object "Slide_NoMoreMoves", which stays on: the jewel exchange's
// answer is delivered to that name. Only Switch goes on and off.
#include <any>
#include <optional>

#include "platform/toolkit/TextMesh.h"
#include "stage/slides/SlideContinue.h"

class Slide_NoMoreMoves : public SlideContinue {
 public:
  static constexpr const char* ObjectName = "Slide_NoMoreMoves";

  Slide_NoMoreMoves() : SlideContinue(ObjectName, -1, SlideBoosterFrom::NoMoreMoves) {}

  void Click_Plus5Moves();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  engine::Routine Add5Moves_Coroutine();

  // Exchange answers applied so far; the bomb slide's +5 moves waits on one.
  static int AnswerCount() { return answers_; }
  static void Reset() { answers_ = 0; }

  WX_MESSAGES_DERIVED(Slide_NoMoreMoves, SlideContinue,
                      {"Response_Protocol_Exchange_Jewel", &Slide_NoMoreMoves::Response_Protocol_Exchange_Jewel},
                      {"Click_Plus5Moves", &Slide_NoMoreMoves::Click_Plus5Moves})

 private:
  static inline int answers_ = 0;
};

// The slides' shared reading of the jewel answer and the items' prices.
namespace SlideExchange {
// The jewel balance the answer carries; none when it carries no number.
std::optional<int> AnswerJewel(const std::any& answer);
// The item's jewel price; none when the tree has no such item.
std::optional<int> Price(const char* iid);
void RefreshJewelLabel(const engine::ComponentRef<engine::TextMesh>& label);
// The item's price on its button; no number when the tree lacks the item.
void ShowPrice(const SlidePrice& price);
}  // namespace SlideExchange
