#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Math helpers with the conventions of the game's scripts: angles in degrees, Y up, +Z forward,
// Euler angles applied z, then x, then y. Quaternions are glm's (w, x, y, z) with the standard
// product, so AngleAxis(90, +Y) turns +Z onto +X.

namespace platform::mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Bounds are tested in order: below min gives min, else above max gives max.
[[nodiscard]] float Clamp(float value, float min, float max) noexcept;
[[nodiscard]] int Clamp(int value, int min, int max) noexcept;
[[nodiscard]] float Clamp01(float value) noexcept;

// t is clamped to [0, 1].
[[nodiscard]] float Lerp(float a, float b, float t) noexcept;
[[nodiscard]] float LerpUnclamped(float a, float b, float t) noexcept;
// Where value lies between a and b, in [0, 1]; 0 when a == b.
[[nodiscard]] float InverseLerp(float a, float b, float value) noexcept;
// current moved towards target by at most maxDelta, never past it.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta) noexcept;

// Shortest signed difference from current to target, degrees, in (-180, 180].
[[nodiscard]] float DeltaAngle(float current, float target) noexcept;
// As MoveTowards, along the shortest way round; the result is not wrapped.
[[nodiscard]] float MoveTowardsAngle(float current, float target, float maxDelta) noexcept;
// As Lerp, along the shortest way round; the result is not wrapped.
[[nodiscard]] float LerpAngle(float a, float b, float t) noexcept;

// t wrapped into [0, length); 0 when length <= 0.
[[nodiscard]] float Repeat(float t, float length) noexcept;
// t bounced back and forth between 0 and length.
[[nodiscard]] float PingPong(float t, float length) noexcept;

// Critically damped spring towards target that arrives in about smoothTime seconds, with its
// speed capped at maxSpeed (units per second). velocity carries the spring's state between calls.
// The result never overshoots target. A step with deltaTime <= 0 changes nothing.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed = kInfinity) noexcept;
[[nodiscard]] glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                                   float smoothTime, float deltaTime,
                                   float maxSpeed = kInfinity) noexcept;

// Equal within a relative tolerance of one millionth (exact for values near zero).
[[nodiscard]] bool Approximately(float a, float b) noexcept;
// 1 for zero and positive values, -1 for negative ones.
[[nodiscard]] float Sign(float value) noexcept;
// The whole part of a value, held to the int range (0 for NaN): a plain conversion of a value out
// of range is undefined.
[[nodiscard]] int FloorToIntSaturated(double value) noexcept;
// A value held to the float range, so that its conversion to float is defined (NaN stays NaN).
[[nodiscard]] float ToFloatSaturated(double value) noexcept;

}  // namespace platform::mathf

namespace platform {

// Rotation about z, then x, then y by the given angles in degrees.
[[nodiscard]] glm::quat EulerToQuat(glm::vec3 degrees) noexcept;
// The angles EulerToQuat turns back into q, each in [0, 360). q need not be normalised. At
// x = 90 or 270 only y - z (or y + z) is defined; z is then 0.
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& q) noexcept;

// Rotation turning +Z onto forward with +Y as close to up as possible. When forward is parallel
// to up, the shortest rotation from +Z onto forward; when forward is zero, the identity.
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f}) noexcept;
// Rotation by degrees about axis (any length); the identity for a zero axis.
[[nodiscard]] glm::quat AngleAxis(float degrees, glm::vec3 axis) noexcept;
// Angle of the rotation taking a to b, degrees in [0, 180].
[[nodiscard]] float Angle(const glm::quat& a, const glm::quat& b) noexcept;
// from rotated towards to by at most maxDegrees.
[[nodiscard]] glm::quat RotateTowards(const glm::quat& from, const glm::quat& to,
                                      float maxDegrees) noexcept;
// Shortest rotation turning the direction of from onto that of to; the identity if either is zero.
[[nodiscard]] glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) noexcept;
// Spherical interpolation along the shorter arc; t clamped to [0, 1]. The result is normalised.
[[nodiscard]] glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) noexcept;
[[nodiscard]] glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) noexcept;

[[nodiscard]] float Distance(glm::vec3 a, glm::vec3 b) noexcept;
// current moved towards target by at most maxDistance, never past it.
[[nodiscard]] glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) noexcept;
// Unsigned angle between two directions, degrees in [0, 180]; 0 if either is zero.
[[nodiscard]] float Angle(glm::vec3 from, glm::vec3 to) noexcept;
// Angle between from and to, degrees in [-180, 180]: positive when AngleAxis about axis turns
// from towards to by a positive angle.
[[nodiscard]] float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) noexcept;
// v without its component along planeNormal (any length); v itself for a zero normal.
[[nodiscard]] glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) noexcept;
// v shortened to at most maxLength.
[[nodiscard]] glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) noexcept;
// Unit vector along v; zero when v is shorter than 1e-5.
[[nodiscard]] glm::vec3 SafeNormalize(glm::vec3 v) noexcept;
// t is clamped to [0, 1].
[[nodiscard]] glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) noexcept;

}  // namespace platform
