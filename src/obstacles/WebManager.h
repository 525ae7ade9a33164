#pragma once
// Spider webs: the states a web shows.

class WebManager {
 public:
  enum class WebState { None = 0, Generateion = 1, Shot = 2, Normal = 3, Break = 4 };
};
