#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::mathf {

float Clamp(float value, float min, float max) noexcept {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) noexcept {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) noexcept { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) noexcept { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) noexcept {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) noexcept {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) noexcept {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) noexcept { return a + DeltaAngle(a, b) * Clamp01(t); }

float Repeat(float t, float length) noexcept {
  if (!(length > 0.0f)) return 0.0f;
  // In double precision so that large t keep their fraction. Rounding to float can still land on
  // length, the same point of the cycle as 0.
  const double period = length;
  const auto wrapped = static_cast<float>(t - std::floor(t / period) * period);
  return wrapped > 0.0f && wrapped < length ? wrapped : 0.0f;
}

float PingPong(float t, float length) noexcept {
  const float phase = Repeat(t, length * 2.0f);
  return length - std::abs(phase - length);
}

namespace {

// The spring of "Critically Damped Ease-In/Ease-Out Smoothing" (Game Programming Gems 4): the
// exponential decay exp(-omega * dt) approximated by a polynomial that stays stable for large dt.
struct Spring {
  float omega = 0.0f;  // 1/s, twice the inverse smoothing time
  float decay = 0.0f;  // approximates exp(-omega * dt)

  Spring(float smoothTime, float deltaTime) noexcept {
    omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  }
};

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) noexcept {
  if (!(deltaTime > 0.0f)) return current;
  const Spring spring(smoothTime, deltaTime);
  const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float reachableTarget = current - change;
  const float temp = (velocity + spring.omega * change) * deltaTime;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  float result = reachableTarget + (change + temp) * spring.decay;
  if ((target - current) * (result - target) > 0.0f) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) noexcept {
  if (!(deltaTime > 0.0f)) return current;
  const Spring spring(smoothTime, deltaTime);
  const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
  const glm::vec3 change = ClampMagnitude(current - target, maxChange);
  const glm::vec3 reachableTarget = current - change;
  const glm::vec3 temp = (velocity + spring.omega * change) * deltaTime;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  glm::vec3 result = reachableTarget + (change + temp) * spring.decay;
  if (glm::dot(target - current, result - target) > 0.0f) {
    result = target;
    velocity = glm::vec3(0.0f);
  }
  return result;
}

bool Approximately(float a, float b) noexcept {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

float Sign(float value) noexcept { return value >= 0.0f ? 1.0f : -1.0f; }

int FloorToIntSaturated(double value) noexcept {
  if (std::isnan(value)) return 0;
  const double whole = std::floor(value);
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

float ToFloatSaturated(double value) noexcept {
  constexpr auto kMax = static_cast<double>(std::numeric_limits<float>::max());
  return static_cast<float>(std::isnan(value) ? value : std::clamp(value, -kMax, kMax));
}

}  // namespace platform::mathf

namespace platform {

namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Below this cosine of the x angle the y and z axes line up and only their sum or difference is
// defined; treating the rotation as exactly locked then errs by at most this many radians.
constexpr double kGimbalCosine = 1e-5;

// Radians to degrees in [0, 360). Values that round to 360 become 0, and so does -0.
float WrapDegrees(double radians) noexcept {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees <= 0.0) degrees += 360.0;
  const auto wrapped = static_cast<float>(degrees);
  return wrapped < 360.0f ? wrapped : 0.0f;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) noexcept {
  const glm::vec3 radians = degrees * mathf::kDeg2Rad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

glm::vec3 QuatToEuler(const glm::quat& q) noexcept {
  // Work on the rotation matrix R = Ry * Rx * Rz in double precision. Its entries are
  //   R[1][2] = -sin x,  R[1][0] = cos x sin z,  R[1][1] = cos x cos z,
  //   R[0][2] = sin y cos x,  R[2][2] = cos y cos x,
  // and at x = +-90 degrees R[0][0] = cos(y -+ z), R[0][1] = sin(y -+ z) (row, column).
  glm::dquat d(q);
  const double norm = glm::length(d);
  if (norm == 0.0) return glm::vec3(0.0f);
  d /= norm;
  const double r00 = 1.0 - 2.0 * (d.y * d.y + d.z * d.z);
  const double r01 = 2.0 * (d.x * d.y - d.w * d.z);
  const double r02 = 2.0 * (d.x * d.z + d.w * d.y);
  const double r10 = 2.0 * (d.x * d.y + d.w * d.z);
  const double r11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
  const double r12 = 2.0 * (d.y * d.z - d.w * d.x);
  const double r22 = 1.0 - 2.0 * (d.x * d.x + d.y * d.y);

  const double sinX = -r12;
  const double cosX = std::hypot(r10, r11);
  const double x = std::atan2(sinX, cosX);
  double y = 0.0;
  double z = 0.0;
  if (cosX > kGimbalCosine) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {
    y = std::atan2(sinX > 0.0 ? r01 : -r01, r00);
  }
  return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) noexcept {
  const glm::vec3 zAxis = SafeNormalize(forward);
  if (zAxis == glm::vec3(0.0f)) return glm::identity<glm::quat>();
  const glm::vec3 side = glm::cross(SafeNormalize(up), zAxis);
  if (glm::length(side) < 1e-6f) return FromToRotation(kForward, zAxis);
  const glm::vec3 xAxis = glm::normalize(side);
  const glm::vec3 yAxis = glm::cross(zAxis, xAxis);
  return glm::normalize(glm::quat_cast(glm::mat3(xAxis, yAxis, zAxis)));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) noexcept {
  const float length = glm::length(axis);
  if (length == 0.0f) return glm::identity<glm::quat>();
  return glm::angleAxis(degrees * mathf::kDeg2Rad, axis / length);
}

float Angle(const glm::quat& a, const glm::quat& b) noexcept {
  const glm::quat difference = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  const float sinHalf = glm::length(glm::vec3(difference.x, difference.y, difference.z));
  return 2.0f * std::atan2(sinHalf, std::abs(difference.w)) * mathf::kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) noexcept {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) noexcept {
  const glm::vec3 u = SafeNormalize(from);
  const glm::vec3 v = SafeNormalize(to);
  if (u == glm::vec3(0.0f) || v == glm::vec3(0.0f)) return glm::identity<glm::quat>();
  const float cosine = glm::dot(u, v);
  // (1 + cos, sin * axis) is the rotation's quaternion scaled by 2 cos(angle / 2).
  if (cosine >= 0.0f) return glm::normalize(glm::quat(1.0f + cosine, glm::cross(u, v)));
  // Past 90 degrees 1 + cos loses its digits. Turn half way round onto -u first, about u x v when
  // it is defined (any axis perpendicular to u when the directions are opposite), then the short
  // way from -u on to v; both turns share the axis, so together they are the shortest arc.
  glm::vec3 axis = glm::cross(u, v);
  if (glm::dot(axis, axis) < 1e-12f) axis = glm::cross(std::abs(u.x) < 0.9f ? kRight : kUp, u);
  axis = glm::normalize(axis - u * glm::dot(axis, u));
  const glm::quat halfTurn(0.0f, axis);
  const glm::quat rest = glm::normalize(glm::quat(1.0f - cosine, glm::cross(-u, v)));
  return rest * halfTurn;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) noexcept {
  return SlerpUnclamped(a, b, mathf::Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) noexcept {
  return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), t));
}

float Distance(glm::vec3 a, glm::vec3 b) noexcept { return glm::length(b - a); }

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) noexcept {
  const glm::vec3 offset = target - current;
  const float distance = glm::length(offset);
  if (distance == 0.0f || distance <= maxDistance) return target;
  return current + offset / distance * maxDistance;
}

float Angle(glm::vec3 from, glm::vec3 to) noexcept {
  // atan2 of |cross| and dot stays accurate near 0 and 180 degrees, where acos does not.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * mathf::kRad2Deg;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) noexcept {
  return Angle(from, to) * mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) noexcept {
  const float normalLengthSquared = glm::dot(planeNormal, planeNormal);
  if (normalLengthSquared < std::numeric_limits<float>::epsilon()) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / normalLengthSquared);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) noexcept {
  const float length = glm::length(v);
  if (length <= maxLength) return v;
  return v / length * maxLength;
}

glm::vec3 SafeNormalize(glm::vec3 v) noexcept {
  const float length = glm::length(v);
  if (length < 1e-5f) return glm::vec3(0.0f);
  return v / length;
}

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) noexcept {
  return a + (b - a) * mathf::Clamp01(t);
}

}  // namespace platform
