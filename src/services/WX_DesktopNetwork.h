#pragma once
// A desktop has no reachability report to ask, so it is taken as on its
// local network; a request that cannot reach the server fails through the
// web client's own timeout and reconnect popup.
#include "app/WX_AppNeighbours.h"

class WX_DesktopNetwork : public WX_AppNetwork {
 public:
  Reachability InternetReachability() const override { return Reachability::ViaLocalAreaNetwork; }
};
