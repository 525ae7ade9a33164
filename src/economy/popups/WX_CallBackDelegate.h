#pragma once
// The closed callback a popup takes when it opens and calls once it has
// closed; popups chain through it (the map opens each queued popup with a
// callback that opens the next).
#include <functional>

using WX_CallBackDelegate = std::function<void()>;
