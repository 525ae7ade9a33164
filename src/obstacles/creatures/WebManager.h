#pragma once
// Spider webs: the states a web shows.
#include "board/WX_Jubbet.h"

class WebManager {
 public:
  using WebState = WX_Jubbet::WebState;
};
