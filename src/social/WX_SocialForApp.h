#pragma once
// The social login as the title sees it: the "FacebookManager" object.
#include "app/WX_AppNeighbours.h"

class WX_SocialForApp : public WX_AppSocial {
 public:
  bool IsFacebookLogin() const override;
};
