#pragma once

namespace platform {

class Scene;

// An engine service stepped with the frame (physics world, navigation, tweens). Systems run in
// the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Step 4, after FixedUpdate and physics-step routines: advance by one physics step.
  virtual void PhysicsStep(float /*stepSeconds*/) {}
  // Step 5, after every Update.
  virtual void AfterUpdate(float /*deltaSeconds*/) {}
  // Step 7: tweens, in game and real time.
  virtual void TweenStep(float /*deltaSeconds*/, float /*unscaledDeltaSeconds*/) {}
  // A scene became the running scene, its creation steps done.
  virtual void SceneLoaded(Scene& /*scene*/) {}
  // The running scene is about to be torn down.
  virtual void SceneUnloading(Scene& /*scene*/) {}
};

}  // namespace platform
