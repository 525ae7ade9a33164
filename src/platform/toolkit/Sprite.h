#pragma once
// A toolkit sprite: an image picked by name from a collection, drawn plain or
// nine-sliced at a size, tinted, flipped, with an anchor that says which
// point of the image sits at the object's position. Depth is the object's
// world z plus the z offset (smaller z draws on top).
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/draw/Tinted.h"
#include "platform/toolkit/Anchor.h"

namespace engine {

struct SliceBorders {
  float left = 0, top = 0, right = 0, bottom = 0;  // in the image's own pixels
  friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

class Sprite : public Tinted {
 public:
  Sprite() = default;
  // "collection/name", or a bare name resolved in the collection set later.
  explicit Sprite(std::string sprite, Vec2 size = {}, Anchor anchor = Anchor::MiddleCenter);

  // The collection bare names are looked up in ("pieces", "ui", ...).
  const std::string& collection() const { return collection_; }
  void SetCollection(std::string collection);
  // A bare name ("Jubbet_Red") or a full one ("pieces/Jubbet_Red").
  void SetSprite(std::string_view name);
  const std::string& spriteName() const { return name_; }
  // "collection/name" as the renderer knows it; empty when no sprite is set.
  const std::string& FullName() const { return full_; }

  // Size in local units; an axis of 0 takes the image's own size.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  // The size it is drawn at, in local units (the image's own where unset).
  Vec2 DrawnSize() const;

  bool sliced() const { return sliced_; }
  void SetSliced(bool sliced);
  const SliceBorders& borders() const { return borders_; }
  // Also switches slicing on.
  void SetBorders(SliceBorders b);

  Anchor anchor() const { return anchor_; }
  void SetAnchor(Anchor a);


  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlip(bool x, bool y);

  float zOffset() const { return zOffset_; }
  void SetZOffset(float z);

  // The drawn box's centre in the object's local space.
  Vec2 LocalCenter() const;

  void Render(DrawList& list, const Camera& camera) override;

 private:
  void Named();

  std::string collection_;
  std::string name_;
  std::string full_;
  Vec2 size_;
  bool sliced_ = false;
  SliceBorders borders_;
  Anchor anchor_ = Anchor::MiddleCenter;
  bool flipX_ = false, flipY_ = false;
  float zOffset_ = 0;
};

}  // namespace engine
