/*
 * Clears the toolkit's static state by calling the reset of each class that holds some.
 */
#include "platform/toolkit/Toolkit.h"

#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Screen.h"

namespace engine {

void Toolkit::Reset() {
  Screen::Reset();
  Clickable::ResetHeld();
}

}  // namespace engine
