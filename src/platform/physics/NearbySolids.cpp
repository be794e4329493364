/*
 * Collects the solid pieces around a box-shaped region for precise queries. The constructor asks
 * Bullet's broadphase for candidates, filters them through the caller's test, and breaks each
 * accepted object down: compounds into children, boxes into their part near the region.
 */
#include "platform/physics/NearbySolids.h"

#include <algorithm>

namespace platform {

namespace {

struct Gather final : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

NearbySolids::NearbySolids(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                           const std::function<bool(const btCollisionObject&)>& accept)
    : low_(low), high_(high) {
  Gather gather;
  world.getBroadphase()->aabbTest(low, high, gather);
  for (btCollisionObject* object : gather.objects)
    if (accept(*object)) Add(*object, *object->getCollisionShape(), object->getWorldTransform());
}

void NearbySolids::Add(btCollisionObject& object, const btCollisionShape& shape, const btTransform& transform) {
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Children may be compounds themselves, so the transforms multiply on the way down and each
    // piece ends up with a world transform.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      Add(object, *compound.getChildShape(i), transform * compound.getChildTransform(i));
    return;
  }
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    AddBox(object, static_cast<const btBoxShape&>(shape), transform);
    return;
  }
  btVector3 low, high;
  shape.getAabb(transform, low, high);
  if (TestAabbAgainstAabb2(low, high, low_, high_)) pieces_.push_back({&object, &shape, transform});
}

void NearbySolids::AddBox(btCollisionObject& object, const btBoxShape& box, const btTransform& transform) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The region's bounds along the box's own axes.
  const btTransform inverse = transform.inverse();
  // Bounds start inverted, so the first corner replaces them.
  btVector3 localLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), localHigh = -localLow;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the index pick the corner: 5 is binary 101, so high x, low y, high z.
    const btVector3 point(corner & 1 ? high_.x() : low_.x(), corner & 2 ? high_.y() : low_.y(),
                          corner & 4 ? high_.z() : low_.z());
    const btVector3 local = inverse * point;
    localLow.setMin(local);
    localHigh.setMax(local);
  }
  btVector3 cutLow = -half, cutHigh = half;
  cutLow.setMax(localLow);
  cutHigh.setMin(localHigh);
  for (int axis = 0; axis < 3; ++axis)
    if (cutLow[axis] > cutHigh[axis]) return;
  // The region covers the whole box, so the original shape is used and nothing is allocated.
  if (cutLow == -half && cutHigh == half) {
    pieces_.push_back({&object, &box, transform});
    return;
  }
  const btVector3 cutHalf = (cutHigh - cutLow) * 0.5f;
  auto cut = std::make_unique<btBoxShape>(cutHalf);
  // The margin lies inside the box's extents, so a thin cut needs a smaller one: a least half
  // extent of 0.02 allows at most 0.01.
  cut->setMargin(std::min(box.getMargin(), 0.5f * cutHalf[cutHalf.minAxis()]));
  const btTransform placed = transform * btTransform(btQuaternion::getIdentity(), (cutHigh + cutLow) * 0.5f);
  pieces_.push_back({&object, cut.get(), placed});
  // The piece holds a raw pointer; moving the unique_ptr leaves the box where it is, valid as long
  // as this object lives.
  cutBoxes_.push_back(std::move(cut));
}

}  // namespace platform
