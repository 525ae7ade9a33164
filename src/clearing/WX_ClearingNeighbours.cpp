/*
 * Plays a sound id through engine::Sound, copying the view into a std::string first.
 */
#include "clearing/WX_ClearingNeighbours.h"

#include <string>

#include "platform/sound/Sound.h"

void WX_ClearingSounds::Play(std::string_view id) { engine::Sound::Play(std::string(id)); }
