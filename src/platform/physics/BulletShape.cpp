/*
 * Translates a volume description into a Bullet shape, choosing a builder by kind. Sizes are first
 * raised to a small minimum, then boxes and hulls get a collision margin that fits inside them.
 * Both mesh kinds are built from the half-extents alone, so they take the form of a box: a hull
 * when convex or movable, separate triangles otherwise.
 */
#include "platform/physics/BulletShape.h"

#include <algorithm>
#include <array>

#include "platform/physics/BulletMath.h"

namespace platform {

namespace {

// Bullet keeps convex solids this far apart for robust contacts; smaller solids use less.
constexpr float kDefaultMargin = 0.04f;  // m
constexpr float kSmallestHalfExtent = 1e-3f;  // m: flatter boxes are thickened to this

[[nodiscard]] glm::vec3 UsableHalfExtents(glm::vec3 halfExtents) {
  return glm::max(halfExtents, glm::vec3(kSmallestHalfExtent));
}

// At most half the thinnest half-extent, so something is left inside the margin: 0.5 m gets the
// default 0.04, while 0.02 m gets 0.01.
[[nodiscard]] float MarginFor(glm::vec3 halfExtents) {
  return std::min(kDefaultMargin, 0.5f * std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
}

// The eight corners of a box, signs in binary order.
[[nodiscard]] std::array<glm::vec3, 8> Corners(glm::vec3 half) {
  std::array<glm::vec3, 8> corners{};
  // Bit 0 of the index picks the side on x, bit 1 on y and bit 2 on z, so corner 5 (binary 101) is
  // +x, -y, +z. The face table in MakeSurface() depends on this numbering.
  for (int i = 0; i < 8; ++i)
    corners[i] = {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
  return corners;
}

std::unique_ptr<btCollisionShape> MakeBox(glm::vec3 halfExtents) {
  const glm::vec3 half = UsableHalfExtents(halfExtents);
  auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
  // Bullet's box counts the margin as part of its half-extents, so this leaves the outer size as
  // it is.
  box->setMargin(MarginFor(half));
  return box;
}

std::unique_ptr<btCollisionShape> MakeHull(glm::vec3 halfExtents) {
  const glm::vec3 half = UsableHalfExtents(halfExtents);
  const float margin = MarginFor(half);
  // Bullet rounds a hull outward by its margin, so the points sit that far inside the faces.
  auto hull = std::make_unique<btConvexHullShape>();
  // With half-extent 0.5 and margin 0.04 the points lie at 0.46 and the rounded surface reaches
  // 0.5. The false puts off the bounds, which are computed once after the loop.
  for (const glm::vec3& corner : Corners(half - glm::vec3(margin))) hull->addPoint(bullet::ToBt(corner), false);
  hull->recalcLocalAabb();
  hull->setMargin(margin);
  return hull;
}

BulletShape MakeSurface(glm::vec3 halfExtents) {
  // Rows are the -x, +x, -y, +y, -z and +z faces, each listing its corners in order around the
  // edge.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  const std::array<glm::vec3, 8> corners = Corners(UsableHalfExtents(halfExtents));
  BulletShape built;
  built.triangles = std::make_unique<btTriangleMesh>();
  for (const auto& face : kFaces) {
    const btVector3 a = bullet::ToBt(corners[face[0]]), b = bullet::ToBt(corners[face[1]]);
    const btVector3 c = bullet::ToBt(corners[face[2]]), d = bullet::ToBt(corners[face[3]]);
    // The quad is split along the diagonal a-c, so 0, 2, 6, 4 becomes 0, 2, 6 and 0, 6, 4; corners
    // out of order would overlap or leave a gap.
    built.triangles->addTriangle(a, b, c);
    built.triangles->addTriangle(a, c, d);
  }
  // The shape refers to the triangle mesh without owning it, so both travel together in the result
  // and the mesh must last as long as the shape is used.
  built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
  return built;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis) {
  const float r = std::max(radius, kSmallestHalfExtent);
  // Bullet's capsule height is the cylinder alone: radius 0.5 and height 2 give 1. A height below
  // the diameter gives 0, which is a ball.
  const float cylinder = std::max(height - 2.0f * r, 0.0f);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

}  // namespace

BulletShape BuildBulletShape(const VolumeShape& shape, bool movable) {
  BulletShape built;
  switch (shape.kind) {
    case VolumeShape::Kind::Box: built.shape = MakeBox(shape.halfExtents); break;
    case VolumeShape::Kind::Sphere:
      built.shape = std::make_unique<btSphereShape>(std::max(shape.radius, kSmallestHalfExtent));
      break;
    case VolumeShape::Kind::Capsule: built.shape = MakeCapsule(shape.radius, shape.height, shape.axis); break;
    case VolumeShape::Kind::ConvexMesh: built.shape = MakeHull(shape.halfExtents); break;
    case VolumeShape::Kind::Mesh:
      if (movable) built.shape = MakeHull(shape.halfExtents);
      else built = MakeSurface(shape.halfExtents);
      break;
  }
  return built;
}

}  // namespace platform
