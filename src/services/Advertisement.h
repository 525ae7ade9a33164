#pragma once
// The advertising manager's messages. The frame publishes ConditionInterstitial
// on every return from a stage; the manager counts them to decide when an
// interstitial shows. Header-only so that the frame can publish it.
class Advertisement {
 public:
  struct Msg {
    struct ConditionInterstitial {};
  };
};
