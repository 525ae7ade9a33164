#pragma once
// Our own templates of the board: the piece "Jubbet" with every sub-object
// of its looks, the line segment "Jubbet_Line", the background and checker
// tiles, the warp marks and the chocolate layers. A template already
// registered is kept.
struct WX_BoardTemplates {
  static void Register();
  // The joined tile's art is drawn at the size of an inner tile (88 + 20).
  static constexpr float kJoinedTileArt = 108;
};
