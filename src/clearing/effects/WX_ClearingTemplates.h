#pragma once
// Our own looks for the pooled templates the clearing engine takes by name
// (bursts, score labels, beams, guide markers, magic balls, the thrown
// goal piece). A template the stage scene has already registered is kept.
struct WX_ClearingTemplates {
  static void Register();
  // The flying goal piece when no piece-view template "Jubbet" exists.
  static constexpr const char* kThrowCopy = "ThrowJubbet";
};
