// Navigation cost: a crowd of 500 agents stepped frame by frame, and baking a 500 m x 500 m grid
// of city blocks, each beside the same work done through Detour and Recast directly (the same
// surface, agent parameters, goals and bake pipeline), the two sides interleaved pair by pair, so
// the engine's overhead reads as a ratio.

// The engine library keeps Recast's include folder to itself; reach the headers by their
// installed path.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Interleaved.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"

namespace {

using platform::Engine;
using platform::NavAgent;
using platform::NavSystem;

constexpr int kAgents = 500;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRetargetDistance = 1.0f;  // m: an agent this close to its goal gets the next one

// Goals spread over the crowd's field, the same sequence for both runs.
class GoalSequence {
 public:
  // Multiplying spreads neighbouring seeds far apart, so agents 0, 1, 2 and so on do not get
  // similar walks. Unsigned overflow wraps by definition, and seed 0 gives the valid state 1.
  explicit GoalSequence(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // The two draws stand in separate statements because x must take the first and z the second; as
  // arguments of one call their order would be unspecified. Values lie in -55 to 55, which keeps
  // goals 5 m inside the edge of the field.
  glm::vec3 Next() {
    const float x = Unit() * 110.0f - 55.0f;
    const float z = Unit() * 110.0f - 55.0f;
    return {x, 0.0f, z};
  }

 private:
  // One step of a linear congruential generator modulo 2^32. The low 8 bits, the least random
  // ones, are dropped; the 24 that remain fit a float exactly, so the result reaches 0 but stays
  // below 1.
  float Unit() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  std::uint32_t state_;
};

// Box is any component with a size field. The position is the centre of the box, so a floor 1 m
// thick placed at y = -0.5 has its top at 0.
template <class Box>
void AddBox(Engine& engine, glm::vec3 position, glm::vec3 size) {
  platform::GameObject& object = engine.CreateObject("Box");
  object.transform().SetPosition(position);
  object.AddComponent<Box>().size = size;
}

// A 120 m square field with 2 m pillars every 10 m.
void BuildField(Engine& engine) {
  AddBox<platform::NavWalkable>(engine, {0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 120.0f});
  // Eleven by eleven pillars with centres from -45 to 55 on both axes, standing on the floor:
  // centre 1.5 m up, 3 m tall.
  for (int i = -5; i <= 5; ++i)
    for (int j = -5; j <= 5; ++j)
      AddBox<platform::NavObstacle>(engine, {i * 10.0f + 5.0f, 1.5f, j * 10.0f + 5.0f}, {2.0f, 3.0f, 2.0f});
}

// Rows of 25 agents, 4 m apart in x and 4.8 m apart in z. Agent 30 is column 5 of row 1 and starts
// at (-28, -43.2); the last one, 499, starts at (48, 43.2).
glm::vec3 StartOf(int i) {
  return {static_cast<float>(i % 25) * 4.0f - 48.0f, 0.0f, static_cast<float>(i / 25) * 4.8f - 48.0f};
}

// Height is left out because goals are drawn at y = 0 while an agent stands at the height of the
// baked surface.
[[nodiscard]] float Horizontal(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

constexpr int kCrowdFrames = 600;  // 10 s of game time each round, so both crowds do the same walks

// Returns the time of the frame loop alone; building, baking and the first destinations come
// before the clock starts. Agents, sequences and goals share one index.
double Crowd500Engine() {
  Engine engine;
  BuildField(engine);
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  nav.Bake();
  std::vector<NavAgent*> agents;
  std::vector<GoalSequence> sequences;
  std::vector<glm::vec3> goals;
  for (int i = 0; i < kAgents; ++i) {
    platform::GameObject& object = engine.CreateObject("Agent");
    object.transform().SetPosition(StartOf(i));
    agents.push_back(&object.AddComponent<NavAgent>());
    // Each agent has its own sequence, seeded with its number as in Crowd500Detour. The order in
    // which agents arrive therefore cannot change which goals any of them gets.
    sequences.emplace_back(static_cast<std::uint32_t>(i));
    goals.push_back(sequences.back().Next());
    agents.back()->SetDestination(goals.back());
  }
  return bench::Seconds([&] {
    for (int frame = 0; frame < kCrowdFrames; ++frame) {
      engine.Step(kFrame);
      for (std::size_t i = 0; i < agents.size(); ++i)
        if (Horizontal(agents[i]->transform().position(), goals[i]) < kRetargetDistance) {
          goals[i] = sequences[i].Next();
          agents[i]->SetDestination(goals[i]);
        }
    }
  });
}

// The same crowd through DetourCrowd itself, on the surface the engine baked, with the agent
// parameters NavSystem uses; positions and headings go to plain arrays.
double Crowd500Detour() {
  // The engine owns the surface that the query and the crowd point into, so it has to outlive
  // both.
  Engine engine;
  BuildField(engine);
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  nav.Bake();
  dtNavMesh* mesh = nav.navMesh();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(mesh, 2048);
  dtCrowd* crowd = dtAllocCrowd();
  // The crowd has 512 slots for agents of up to 0.5 m radius. kAgents must not exceed that:
  // addAgent returns -1 once the slots are full, and that index would later be used to look the
  // agent up.
  crowd->init(512, 0.5f, mesh);
  const dtQueryFilter filter;
  // Half extents of the search box: a point is matched to polygons up to 1 m away sideways and 2 m
  // up or down.
  const float snap[3] = {1.0f, 2.0f, 1.0f};
  auto request = [&](int index, glm::vec3 goal) {
    const float at[3] = {goal.x, goal.y, goal.z};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(at, snap, &filter, &ref, nearest);
    // A reference of 0 means no polygon was found near the goal; the agent then keeps the target
    // it had.
    if (ref) crowd->requestMoveTarget(index, ref, nearest);
  };

  // Zeroed first, so fields not set below, such as the filter and avoidance types, select entry 0.
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxAcceleration = 8.0f;
  params.maxSpeed = 3.5f;
  params.collisionQueryRange = 1.5f;
  params.pathOptimizationRange = 15.0f;
  params.separationWeight = 2.0f;
  // Obstacle avoidance sampling is not among the flags; agents keep apart through separation and
  // the crowd's own collision handling.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  std::vector<GoalSequence> sequences;
  std::vector<glm::vec3> goals;
  std::vector<int> indices;
  std::vector<glm::vec3> positions(kAgents);
  std::vector<float> headings(kAgents, 0.0f);
  for (int i = 0; i < kAgents; ++i) {
    const glm::vec3 start = StartOf(i);
    const float at[3] = {start.x, start.y, start.z};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(at, snap, &filter, &ref, nearest);
    // The crowd copies the parameters, so one struct serves all agents. The returned slot number
    // is what later calls need.
    indices.push_back(crowd->addAgent(nearest, &params));
    sequences.emplace_back(static_cast<std::uint32_t>(i));
    goals.push_back(sequences.back().Next());
    request(indices.back(), goals.back());
  }
  const double seconds = bench::Seconds([&] {
    for (int frame = 0; frame < kCrowdFrames; ++frame) {
      crowd->update(kFrame, nullptr);
      for (int i = 0; i < kAgents; ++i) {
        const dtCrowdAgent* a = crowd->getAgent(indices[static_cast<std::size_t>(i)]);
        positions[static_cast<std::size_t>(i)] = {a->npos[0], a->npos[1], a->npos[2]};
        // Compares squared speeds: 0.0025 is 0.05 m/s squared. A slower agent keeps its last
        // heading, as the direction of a near-zero velocity is mostly noise.
        if (a->vel[0] * a->vel[0] + a->vel[2] * a->vel[2] > 0.0025f)
          headings[static_cast<std::size_t>(i)] = std::atan2(a->vel[0], a->vel[2]);
      }
      // Goals are checked only after all positions have been copied out, the same order as in the
      // engine's run, where the check follows the whole step.
      for (std::size_t i = 0; i < goals.size(); ++i)
        if (Horizontal(positions[i], goals[i]) < kRetargetDistance) {
          goals[i] = sequences[i].Next();
          request(indices[i], goals[i]);
        }
    }
  });
  // A volatile store of a result keeps the optimiser from discarding the heading work as unused.
  volatile float sink = headings[0];
  (void)sink;
  dtFreeCrowd(crowd);
  dtFreeNavMeshQuery(query);
  return seconds;
}

// The city: a 500 m square of ground with 30 m blocks, 15 m tall, between 12 m streets.
constexpr float kCitySize = 500.0f;
constexpr float kBlock = 30.0f;
constexpr float kStreet = 12.0f;
constexpr float kBlockHeight = 15.0f;

struct CityBox {
  glm::vec3 center;
  glm::vec3 size;
};

// With a pitch of 42 m, (500 - 12) / 42 = 11.6 gives 11 blocks a side, 121 in all. The first
// centre is -250 + 12 + 15 = -223 and the last 197, so the strip left over on the high side is 38
// m wide.
std::vector<CityBox> CityBlocks() {
  std::vector<CityBox> blocks;
  const float pitch = kBlock + kStreet;
  const int count = static_cast<int>((kCitySize - kStreet) / pitch);
  const float first = -kCitySize * 0.5f + kStreet + kBlock * 0.5f;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j)
      blocks.push_back({{first + static_cast<float>(i) * pitch, kBlockHeight * 0.5f,
                         first + static_cast<float>(j) * pitch},
                        {kBlock, kBlockHeight, kBlock}});
  return blocks;
}

const CityBox kGround{{0.0f, -0.5f, 0.0f}, {kCitySize, 1.0f, kCitySize}};

// The same tiled bake written straight against Recast and Detour, with NavSystem's settings.
struct Triangles {
  std::vector<float> verts;
  std::vector<int> tris;
};

// An axis-aligned box's twelve triangles, normals facing out.
Triangles BoxTriangles(const CityBox& box) {
  Triangles t;
  const glm::vec3 lo = box.center - box.size * 0.5f;
  const glm::vec3 hi = box.center + box.size * 0.5f;
  // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is high x,
  // low y, high z. The index list below depends on this numbering.
  for (int i = 0; i < 8; ++i)
    t.verts.insert(t.verts.end(), {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  // Winding matters, since Recast takes the slope from the normal: 2, 6, 7 and 2, 7, 3 form the
  // top face and point up. Reversed, the ground would not count as walkable.
  t.tris = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
  return t;
}

// The constructor prepares triangles and settings once, so they can stay outside the timing; Bake
// can then be called repeatedly and returns a new mesh that the caller must free.
class DirectCityBake {
 public:
  DirectCityBake() : blocks_(CityBlocks()) {
    ground_ = BoxTriangles(kGround);
    for (const CityBox& b : blocks_) blockTriangles_.push_back(BoxTriangles(b));
    cfg_.cs = 0.3f;
    cfg_.ch = 0.1f;
    cfg_.walkableSlopeAngle = 45.0f;
    // Metres become cells, rounded to the strict side: height and radius up, climb down. This
    // gives 20 cells of headroom, 4 of climb, and a radius of 2 cells, 0.6 m for the 0.5 m asked.
    cfg_.walkableHeight = static_cast<int>(std::ceil(2.0f / cfg_.ch));
    cfg_.walkableClimb = static_cast<int>(std::floor(0.4f / cfg_.ch));
    cfg_.walkableRadius = static_cast<int>(std::ceil(0.5f / cfg_.cs));
    cfg_.maxEdgeLen = static_cast<int>(12.0f / cfg_.cs);
    cfg_.maxSimplificationError = 1.3f;
    cfg_.minRegionArea = 64;
    cfg_.mergeRegionArea = 400;
    cfg_.maxVertsPerPoly = 6;
    cfg_.tileSize = 128;
    // Each tile is built with a margin of 2 + 3 = 5 cells, making the grid 138 cells wide. Erosion
    // and regions thus see the geometry beyond the tile's edge, which neighbouring tiles need to
    // join up.
    cfg_.borderSize = cfg_.walkableRadius + 3;
    cfg_.width = cfg_.tileSize + cfg_.borderSize * 2;
    cfg_.height = cfg_.width;
    cfg_.detailSampleDist = cfg_.cs * 6.0f;
    cfg_.detailSampleMaxError = cfg_.ch;
  }

  dtNavMesh* Bake() {
    const float tileWorld = static_cast<float>(cfg_.tileSize) * cfg_.cs;
    // A tile is 128 * 0.3 = 38.4 m wide, and 500 / 38.4 = 13.02 rounds up to 14 tiles a side.
    const int tiles = static_cast<int>(std::ceil(kCitySize / tileWorld));
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    params.orig[0] = -kCitySize * 0.5f;
    params.orig[1] = -1.0f;
    params.orig[2] = -kCitySize * 0.5f;
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    // A 32-bit polygon reference shares 22 bits between tile and polygon numbers, leaving 10 for
    // the salt Detour requires. Here 196 tiles need 8 bits, which leaves 14, or 16384 polygons per
    // tile.
    int tileBits = 0;
    while ((1 << tileBits) < tiles * tiles) ++tileBits;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    mesh->init(&params);
    for (int z = 0; z < tiles; ++z)
      for (int x = 0; x < tiles; ++x) BakeTile(*mesh, x, z, tileWorld);
    return mesh;
  }

 private:
  void BakeTile(dtNavMesh& mesh, int x, int z, float tileWorld) {
    rcConfig cfg = cfg_;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Bounds include the margin: tile 0 starts at -250 - 1.5 = -251.5 and ends 41.4 m on, which is
    // exactly 138 cells.
    cfg.bmin[0] = -kCitySize * 0.5f + static_cast<float>(x) * tileWorld - border;
    cfg.bmin[1] = -1.0f;
    cfg.bmin[2] = -kCitySize * 0.5f + static_cast<float>(z) * tileWorld - border;
    cfg.bmax[0] = cfg.bmin[0] + tileWorld + 2.0f * border;
    cfg.bmax[1] = kBlockHeight;
    cfg.bmax[2] = cfg.bmin[2] + tileWorld + 2.0f * border;

    rcHeightfield* hf = rcAllocHeightfield();
    rcCreateHeightfield(&ctx_, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    // Triangles start as not walkable and only those flat enough are marked, which for the ground
    // box means the two on top.
    std::vector<unsigned char> areas(ground_.tris.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx_, cfg.walkableSlopeAngle, ground_.verts.data(), 8, ground_.tris.data(),
                            static_cast<int>(areas.size()), areas.data());
    rcRasterizeTriangles(&ctx_, ground_.verts.data(), 8, ground_.tris.data(), areas.data(),
                         static_cast<int>(areas.size()), *hf, cfg.walkableClimb);
    std::vector<std::size_t> inTile;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
      const CityBox& b = blocks_[i];
      // Skips blocks wholly outside the tile and its margin; one that only reaches into the margin
      // still counts, because it affects erosion there.
      if (b.center.x + b.size.x * 0.5f < cfg.bmin[0] || b.center.x - b.size.x * 0.5f > cfg.bmax[0] ||
          b.center.z + b.size.z * 0.5f < cfg.bmin[2] || b.center.z - b.size.z * 0.5f > cfg.bmax[2])
        continue;
      inTile.push_back(i);
      const Triangles& t = blockTriangles_[i];
      // Blocks go in as not walkable, so they obstruct but their roofs yield no surface.
      const std::vector<unsigned char> solid(t.tris.size() / 3, RC_NULL_AREA);
      rcRasterizeTriangles(&ctx_, t.verts.data(), 8, t.tris.data(), solid.data(), static_cast<int>(solid.size()), *hf,
                           cfg.walkableClimb);
    }
    rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *hf);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
    rcFreeHeightField(hf);
    // Rasterising fills only the shell of a block, so the ground inside it would stay walkable.
    // Its footprint is cleared here, from 0.4 m below to 0.4 m above, and before the erosion so
    // that the agent radius is kept from its walls.
    for (std::size_t i : inTile) {
      const CityBox& b = blocks_[i];
      const glm::vec3 lo = b.center - b.size * 0.5f;
      const glm::vec3 hi = b.center + b.size * 0.5f;
      const float outline[12] = {lo.x, 0, lo.z, hi.x, 0, lo.z, hi.x, 0, hi.z, lo.x, 0, hi.z};
      rcMarkConvexPolyArea(&ctx_, outline, 4, lo.y - 0.4f, hi.y + 0.4f, RC_NULL_AREA, *chf);
    }
    rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf);
    // The region step reads this distance field, so it has to be built first.
    rcBuildDistanceField(&ctx_, *chf);
    rcBuildRegions(&ctx_, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    rcContourSet* cset = rcAllocContourSet();
    rcBuildContours(&ctx_, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&ctx_, *cset, cfg.maxVertsPerPoly, *pmesh);
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&ctx_, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    // The detail mesh samples heights from the compact field, so the field can be freed only now.
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    // A tile without polygons adds nothing to the mesh; its intermediates are still freed below.
    if (pmesh->npolys > 0) {
      // The default query filter rejects polygons whose flags are 0, so walkable ones must get a
      // bit.
      for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
      // Detail vertices are in world units and are lowered directly, by 0.15 m. Polygon vertices
      // are in cells relative to the bounds, so shifting the bounds further down lowers those by
      // 0.05 m.
      for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch * 1.5f;
      dtNavMeshCreateParams p;
      // Clearing leaves the optional inputs, such as off-mesh links, empty.
      std::memset(&p, 0, sizeof(p));
      p.verts = pmesh->verts;
      p.vertCount = pmesh->nverts;
      p.polys = pmesh->polys;
      p.polyAreas = pmesh->areas;
      p.polyFlags = pmesh->flags;
      p.polyCount = pmesh->npolys;
      p.nvp = pmesh->nvp;
      p.detailMeshes = dmesh->meshes;
      p.detailVerts = dmesh->verts;
      p.detailVertsCount = dmesh->nverts;
      p.detailTris = dmesh->tris;
      p.detailTriCount = dmesh->ntris;
      // These three are in metres, unlike the cell counts of the same names in the configuration.
      p.walkableHeight = 2.0f;
      p.walkableRadius = 0.5f;
      p.walkableClimb = 0.4f;
      p.tileX = x;
      p.tileY = z;
      rcVcopy(p.bmin, pmesh->bmin);
      rcVcopy(p.bmax, pmesh->bmax);
      p.bmin[1] -= cfg.ch * 0.5f;
      p.bmax[1] -= cfg.ch * 0.5f;
      p.cs = cfg.cs;
      p.ch = cfg.ch;
      p.buildBvTree = true;
      unsigned char* data = nullptr;
      int size = 0;
      // The flag hands the data to the mesh, which releases it when dtFreeNavMesh is called.
      if (dtCreateNavMeshData(&p, &data, &size)) mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    }
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }

  std::vector<CityBox> blocks_;
  Triangles ground_;
  std::vector<Triangles> blockTriangles_;
  rcConfig cfg_{};
  // False turns off Recast's logging and timers, which would add to the measured time.
  rcContext ctx_{false};
};

}  // namespace

int main() {
  constexpr int kRounds = 7;
  int failed = 0;
  {
    // Both functions return their own timings, so they are passed without bench::Timed; the bakes
    // below are timed as whole calls.
    const bench::Pairs pairs = bench::Interleave(kRounds, [] { return Crowd500Engine(); },
                                                 [] { return Crowd500Detour(); });
    bench::Info("500 agents, 600 frames, engine", pairs.MedianA() * 1e3, " ms");
    bench::Info("500 agents, 600 frames, DetourCrowd alone", pairs.MedianB() * 1e3, " ms");
    failed += !bench::Goal("nav-crowd-vs-detour", pairs.MedianRatio(), "x", 1.1, true);
  }
  {
    Engine engine;
    AddBox<platform::NavWalkable>(engine, kGround.center, kGround.size);
    for (const CityBox& b : CityBlocks()) AddBox<platform::NavObstacle>(engine, b.center, b.size);
    NavSystem& nav = *engine.GetSystem<NavSystem>();
    DirectCityBake direct;
    bool baked = true;
    // Bake stands before the && so that an earlier failure cannot short-circuit it and leave a
    // round timing nothing. The direct side's time includes freeing its mesh.
    const bench::Pairs pairs = bench::Interleave(
        kRounds, bench::Timed([&] { baked = nav.Bake() && baked; }), bench::Timed([&] { dtFreeNavMesh(direct.Bake()); }));
    if (!baked) std::printf("the engine's bake failed\n");
    bench::Info("bake of a 500 m city, engine", pairs.MedianA() * 1e3, " ms");
    bench::Info("bake of a 500 m city, Recast and Detour alone", pairs.MedianB() * 1e3, " ms");
    failed += !bench::Goal("nav-bake-vs-recast", pairs.MedianRatio(), "x", 1.1, true);
  }
  // The exit status is non-zero when either goal was missed.
  return failed ? 1 : 0;
}
