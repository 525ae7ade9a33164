#pragma once
// The pooled effect templates of the creatures: the ninja's shuriken, the
// web-break puff and the cloud's lightning.

struct WX_CreatureTemplates {
  // Registers each template once.
  static void Register();
};
