/*
 * Supplies the float vector used for transforms, with arithmetic done component by component, and
 * helpers to blend and compare values. Everything is passed and returned by value, and only the
 * colour functions are defined elsewhere.
 */
#pragma once
// 3D vectors for transforms; 2D types come from the draw list.
#include <cmath>

#include "platform/render/DrawList.h"

namespace engine {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  // Leaving out z puts the point at depth 0.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  // Exact comparison; use Near for values that have been through rounding.
  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  // Depth counts towards the length.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Component-wise product (scales).
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// t is not clamped, so values outside 0..1 extrapolate: 10 to 20 at 1.5 gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Color Lerp(Color a, Color b, float t);
// The colour with its alpha set from 0..1 (clamped).
Color WithAlpha(Color c, float alpha01);

// Close enough for float comparisons in game rules and tests.
inline bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) {
  // Each axis is tested on its own, with eps itself still near. A NaN on any axis gives false.
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

}  // namespace engine
