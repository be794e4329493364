#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace platform {

// The solid pieces of the world near a region, for queries that need precision: each Bullet
// object or compound child whose bounds meet the region, with boxes reaching far beyond it cut
// down to the part inside (Bullet's iterative tests lose centimetres, or whole contacts, against
// boxes hundreds of metres long; the part near the region is the same solid there).
class NearbySolids {
 public:
  struct Piece {
    btCollisionObject* object = nullptr;
    const btCollisionShape* shape = nullptr;
    btTransform transform;
  };

  NearbySolids(btCollisionWorld& world, const btVector3& low, const btVector3& high,
               const std::function<bool(const btCollisionObject&)>& accept);

  [[nodiscard]] const std::vector<Piece>& pieces() const noexcept { return pieces_; }

 private:
  void Add(btCollisionObject& object, const btCollisionShape& shape, const btTransform& transform);
  void AddBox(btCollisionObject& object, const btBoxShape& box, const btTransform& transform);

  btVector3 low_;
  btVector3 high_;
  std::vector<std::unique_ptr<btBoxShape>> cutBoxes_;
  std::vector<Piece> pieces_;
};

}  // namespace platform
