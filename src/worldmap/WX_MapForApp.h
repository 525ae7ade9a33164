#pragma once
// The map as the application frame reaches it: the chapter it returns to.
#include "app/WX_AppNeighbours.h"
#include "worldmap/map/WX_ChapterMover.h"

class WX_MapForApp : public WX_AppMap {
 public:
  void SetLastPlayedChapter(int chapter) override { WX_ChapterMover::LastPalyedChapter() = chapter; }
};
