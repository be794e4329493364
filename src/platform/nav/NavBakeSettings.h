#pragma once

namespace platform {

// How the navigation surface is baked from the scene's walkable geometry, and the size of the
// agents it is baked for.
struct NavBakeSettings {
  float cellSize = 0.3f;        // m, horizontal size of one voxel
  float cellHeight = 0.1f;      // m, vertical size of one voxel; surfaces lie within half of it
  float agentRadius = 0.5f;     // m, the surface keeps this far from walls and obstacles
  float agentHeight = 2.0f;     // m, headroom an agent needs
  float agentMaxClimb = 0.4f;   // m, highest step an agent walks up or down
  float agentMaxSlope = 45.0f;  // degrees, steepest walkable incline
  int tileSize = 128;           // cells along each side of one surface tile
};

}  // namespace platform
