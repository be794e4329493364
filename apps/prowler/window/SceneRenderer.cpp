/*
 * Draws the running scene from a few unit meshes and one shader. The constructor builds the cube,
 * sphere and cylinder once; each Draw walks the shown objects, turns colliders, wheels and bare
 * renderers into Shapes in a Frame (mesh, matrix, colour) and gathers up to four lights. The Frame
 * is then drawn in three steps that share the shader's uniforms and the depth buffer: opaque
 * shapes, lines and points, translucent shapes. The OpenGL context must be current.
 */
#include "window/SceneRenderer.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/media/Camera.h"
#include "platform/media/LightSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/Renderer.h"
#include "platform/media/ShotEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/LineRenderer.h"
#include "window/Gl.h"

namespace prowler::window {

namespace {

// Also the length of uLightDirection and uLightColour in the fragment shader, where it is written
// as 4; change them together, since Draw uploads this many elements.
constexpr int kMaxLights = 4;
constexpr glm::vec3 kClearColour{0.55f, 0.7f, 0.85f};
constexpr glm::vec3 kAmbient{0.35f, 0.35f, 0.38f};
constexpr glm::vec4 kStaticColour{0.55f, 0.58f, 0.52f, 1.0f};
constexpr glm::vec4 kBodyColour{0.3f, 0.45f, 0.8f, 1.0f};
// An alpha below 1 is what sends a shape to the translucent pass in DrawShapes.
constexpr glm::vec4 kTriggerColour{1.0f, 0.85f, 0.2f, 0.3f};
constexpr glm::vec4 kCharacterColour{0.95f, 0.55f, 0.2f, 1.0f};
constexpr glm::vec4 kWheelColour{0.12f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kLineColour{1.0f, 0.95f, 0.3f, 1.0f};
constexpr glm::vec4 kParticleColour{1.0f, 0.6f, 0.15f, 1.0f};
constexpr glm::vec4 kShotColour{1.0f, 1.0f, 0.7f, 1.0f};
constexpr int kParticlesPerEffect = 24;
constexpr float kParticleRadius = 0.6f;  // m

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
  gl_PointSize = 6.0;
}
)";

// Light directions point the way the light travels, hence the minus sign in the dot product; a
// face turned away gets ambient light only. The grid has a line every 2 world units in X and Z: at
// x = 4 the cell is 2, fract(1.5) - 0.5 is 0, so line is 1 and the colour drops to 55 percent.
// Dividing by fwidth measures the distance in pixels, which keeps lines about equally thin near
// and far.
const char* const kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColour;
uniform int uLit;
uniform int uGrid;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColour[4];
uniform vec3 uAmbient;
out vec4 fragColour;
void main() {
  vec3 colour = uColour.rgb;
  vec3 normal = normalize(vNormal);
  if (uLit == 1) {
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
      light += uLightColour[i] * max(dot(normal, -uLightDirection[i]), 0.0);
    colour *= light;
  }
  if (uGrid == 1 && normal.y > 0.9) {
    vec2 cell = vWorld.xz / 2.0;
    vec2 distance = abs(fract(cell - 0.5) - 0.5) / fwidth(cell);
    float line = 1.0 - min(min(distance.x, distance.y), 1.0);
    colour = mix(colour, colour * 0.55, line);
  }
  fragColour = vec4(colour, uColour.a);
}
)";

// Six floats a vertex, position then normal. The vertex counts, taken as size / 6, and the 3, 3
// layout given to the buffers rely on this.
void Push(std::vector<float>& out, glm::vec3 p, glm::vec3 n) {
  out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// The cube has side 1 and is centred on the origin, so scaling by a full size gives that size. For
// a = 0 and sign = 1 the corners lie at x = 0.5 with y and z at plus or minus 0.5; six faces of
// two triangles make 36 vertices. Opposite faces wind in opposite senses seen from outside, so
// Draw has to keep face culling off.
std::vector<float> CubeVertices() {
  std::vector<float> v;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[a] * sign;
      const glm::vec3 u = axes[(a + 1) % 3] * 0.5f;
      const glm::vec3 w = axes[(a + 2) % 3] * 0.5f;
      const glm::vec3 c = n * 0.5f;
      const glm::vec3 corners[4] = {c - u - w, c + u - w, c + u + w, c - u + w};
      for (int i : {0, 1, 2, 0, 2, 3}) Push(v, corners[i], n);
    }
  return v;
}

// A unit-radius sphere of latitude bands.
std::vector<float> SphereVertices() {
  constexpr int kBands = 12;
  constexpr int kSegments = 18;
  const float pi = std::numbers::pi_v<float>;
  // theta runs from the top pole (y = 1) to the bottom one, phi around the Y axis. At radius 1 a
  // point is its own normal, so Push gets it twice.
  auto at = [&](int band, int segment) {
    const float theta = pi * static_cast<float>(band) / kBands;
    const float phi = 2.0f * pi * static_cast<float>(segment) / kSegments;
    return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
  };
  std::vector<float> v;
  for (int b = 0; b < kBands; ++b)
    for (int s = 0; s < kSegments; ++s) {
      const glm::vec3 q[4] = {at(b, s), at(b + 1, s), at(b + 1, s + 1), at(b, s + 1)};
      for (int i : {0, 1, 2, 0, 2, 3}) Push(v, q[i], q[i]);
    }
  return v;
}

// An open cylinder of radius 1 and height 1 about the Y axis, centred on the origin, with caps.
std::vector<float> CylinderVertices() {
  constexpr int kSegments = 18;
  const float pi = std::numbers::pi_v<float>;
  std::vector<float> v;
  for (int s = 0; s < kSegments; ++s) {
    const float a0 = 2.0f * pi * static_cast<float>(s) / kSegments;
    const float a1 = 2.0f * pi * static_cast<float>(s + 1) / kSegments;
    const glm::vec3 r0(std::cos(a0), 0.0f, std::sin(a0));
    const glm::vec3 r1(std::cos(a1), 0.0f, std::sin(a1));
    const glm::vec3 up(0.0f, 0.5f, 0.0f);
    const glm::vec3 side[4] = {r0 - up, r1 - up, r1 + up, r0 + up};
    // Radial normals shade the side smoothly; the caps repeat the rim points with vertical normals
    // so that the edge stays sharp.
    const glm::vec3 normals[4] = {r0, r1, r1, r0};
    for (int i : {0, 1, 2, 0, 2, 3}) Push(v, side[i], normals[i]);
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 centre = up * sign;
      Push(v, centre, {0.0f, sign, 0.0f});
      Push(v, centre + r0, {0.0f, sign, 0.0f});
      Push(v, centre + r1, {0.0f, sign, 0.0f});
    }
  }
  return v;
}

// The fallback applies without a renderer and when the first material slot is empty. A material
// with alpha below 1 makes the shape translucent.
glm::vec4 MaterialColour(const platform::GameObject& object, glm::vec4 fallback) {
  const auto* renderer = object.GetComponent<platform::Renderer>();
  if (!renderer) return fallback;
  if (auto material = renderer->SharedMaterialAt(0)) return material->color;
  return fallback;
}

// A small deterministic spread of points for a particle effect, drifting up over its lifetime.
glm::vec3 ParticleOffset(std::uintptr_t seed, int index, double time, float lifetime) {
  auto hash = [](std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<float>(x & 0xffff) / 65535.0f;
  };
  const std::uint64_t base = static_cast<std::uint64_t>(seed) * 31 + static_cast<std::uint64_t>(index) * 7919;
  const glm::vec3 spread(hash(base) - 0.5f, hash(base + 1) - 0.5f, hash(base + 2) - 0.5f);
  const float life = lifetime > 0.0f ? lifetime : 1.0f;
  // The hashed phase staggers the particles so that they don't all restart together. With life 2,
  // a hash of 0.25 and time 3.2, 3.7 modulo 2 is 1.7, so age is 0.85 and the point has risen 0.51
  // m. A lifetime of zero or less counts as 1, which keeps the division defined.
  const float age = static_cast<float>(std::fmod(time + hash(base + 3) * life, life)) / life;
  return spread * (2.0f * kParticleRadius) + glm::vec3(0.0f, age * kParticleRadius, 0.0f);
}

}  // namespace

struct SceneRenderer::Meshes {
  VertexBuffer cube;
  VertexBuffer sphere;
  VertexBuffer cylinder;

};

// One shape to draw: which mesh, where, in which colour, lit or not.
struct Shape {
  const VertexBuffer* mesh = nullptr;
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  bool grid = false;
};

struct SceneRenderer::Frame {
  glm::mat4 viewProjection{1.0f};
  std::vector<Shape> shapes;
  int lightCount = 0;
  glm::vec3 lightDirections[kMaxLights]{};
  glm::vec3 lightColours[kMaxLights]{};
};

SceneRenderer::SceneRenderer() : shader_(std::make_unique<ShaderProgram>(kVertexShader, kFragmentShader)) {
  const std::vector<float> cube = CubeVertices();
  const std::vector<float> sphere = SphereVertices();
  const std::vector<float> cylinder = CylinderVertices();
  meshes_ = std::unique_ptr<Meshes>(new Meshes{
      VertexBuffer(cube.data(), static_cast<int>(cube.size() / 6), 3, 3),
      VertexBuffer(sphere.data(), static_cast<int>(sphere.size() / 6), 3, 3),
      VertexBuffer(cylinder.data(), static_cast<int>(cylinder.size() / 6), 3, 3)});
  dynamic_ = std::make_unique<VertexBuffer>(nullptr, 0, 3, 3, true);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
SceneRenderer::~SceneRenderer() = default;

namespace {

// The view from the camera: x right, y up, looking along the camera's forward (+Z of its object).
glm::mat4 ViewProjection(const platform::Camera& camera, glm::ivec2 size) {
  const platform::Transform& t = camera.transform();
  const glm::vec3 right = t.right();
  const glm::vec3 up = t.up();
  const glm::vec3 forward = t.forward();
  const glm::vec3 eye = t.position();
  glm::mat4 view(1.0f);
  // GLM indexes the column first, so this fills the rows with right, up and minus forward, as
  // OpenGL looks down -Z. The last column brings the eye to the origin: an eye at z = -10 looking
  // along +Z gives view[3][2] = -10, which puts the world origin 10 units ahead. With right +X, up
  // +Y and forward +Z the matrix is a mirroring one and reverses triangle winding, one more reason
  // to leave culling off.
  for (int column = 0; column < 3; ++column) {
    view[column][0] = right[column];
    view[column][1] = up[column];
    view[column][2] = -forward[column];
  }
  view[3][0] = -glm::dot(right, eye);
  view[3][1] = -glm::dot(up, eye);
  view[3][2] = glm::dot(forward, eye);
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), aspect,
                                                camera.nearClipPlane, camera.farClipPlane);
  return projection * view;
}

}  // namespace

void SceneRenderer::Draw(platform::Engine& engine, glm::ivec2 drawableSize) {
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glClearColor(kClearColour.x, kClearColour.y, kClearColour.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return;

  Frame frame;
  frame.viewProjection = ViewProjection(*camera, drawableSize);
  const Meshes& m = *meshes_;
  engine.ForEachShown([&](platform::GameObject& object) {
    const glm::mat4 world = object.transform().localToWorldMatrix();
    // A rigid body found through GetComponentInParent marks the object as moving, which changes
    // the fallback colour and turns the grid off.
    const bool dynamic = object.GetComponentInParent<platform::RigidBody>() != nullptr;
    const glm::vec4 solid = MaterialColour(object, dynamic ? kBodyColour : kStaticColour);
    bool drawn = false;
    auto add = [&](const VertexBuffer& mesh, const glm::mat4& model, glm::vec4 colour, bool grid) {
      frame.shapes.push_back({&mesh, model, colour, grid});
      drawn = true;
    };
    for (const auto* box : object.GetComponents<platform::BoxCollider>()) {
      if (!box->isActiveAndEnabled()) continue;
      // The unit cube is stretched to size first, then shifted by center, then placed by the
      // object's matrix; scaling before the shift keeps size from stretching the offset.
      const glm::mat4 model = glm::scale(glm::translate(world, box->center), box->size);
      add(m.cube, model, box->isTrigger ? kTriggerColour : solid, !dynamic && !box->isTrigger);
    }
    for (const auto* sphere : object.GetComponents<platform::SphereCollider>()) {
      if (!sphere->isActiveAndEnabled()) continue;
      const glm::mat4 model = glm::scale(glm::translate(world, sphere->center), glm::vec3(sphere->radius));
      add(m.sphere, model, sphere->isTrigger ? kTriggerColour : solid, false);
    }
    // Builds a capsule from a cylinder and a sphere at each end. Height 2 with radius 0.5 leaves a
    // middle of 1 and puts the spheres 0.5 either side of the centre, 2 in all; a height below two
    // radii gives a middle of 0 and the spheres coincide. The cylinder stands along Y, so
    // direction 0 turns it onto X and 2 onto Z.
    auto addCapsule = [&](glm::vec3 centre, float radius, float height, int direction, glm::vec4 colour) {
      glm::mat4 base = glm::translate(world, centre);
      if (direction == 0) base = glm::rotate(base, glm::radians(90.0f), glm::vec3(0, 0, 1));
      if (direction == 2) base = glm::rotate(base, glm::radians(90.0f), glm::vec3(1, 0, 0));
      const float middle = std::max(height - 2.0f * radius, 0.0f);
      add(m.cylinder, glm::scale(base, glm::vec3(radius, middle, radius)), colour, false);
      for (float sign : {-1.0f, 1.0f})
        add(m.sphere, glm::scale(glm::translate(base, glm::vec3(0.0f, sign * middle * 0.5f, 0.0f)), glm::vec3(radius)),
            colour, false);
    };
    for (const auto* capsule : object.GetComponents<platform::CapsuleCollider>()) {
      if (!capsule->isActiveAndEnabled()) continue;
      addCapsule(capsule->center, capsule->radius, capsule->height, capsule->direction,
                 capsule->isTrigger ? kTriggerColour : MaterialColour(object, kCharacterColour));
    }
    // The centre lies half the height up, so the capsule stands on the object's origin.
    if (const auto* motor = object.GetComponent<platform::CharacterMotor>(); motor && motor->isActiveAndEnabled())
      addCapsule(glm::vec3(0.0f, motor->height * 0.5f, 0.0f), motor->radius, motor->height, 1,
                 MaterialColour(object, kCharacterColour));
    for (const auto* mesh : object.GetComponents<platform::MeshCollider>()) {
      if (!mesh->isActiveAndEnabled()) continue;
      const glm::mat4 model = glm::scale(glm::translate(world, mesh->center), mesh->meshSize);
      add(m.cube, model, mesh->isTrigger ? kTriggerColour : solid, !dynamic && !mesh->isTrigger);
    }
    for (const auto* wheel : object.GetComponents<platform::WheelCollider>()) {
      if (!wheel->isActiveAndEnabled()) continue;
      glm::vec3 position;
      glm::quat rotation;
      // The pose is in world space, so the object's own matrix is left out. The quarter turn about
      // Z lays the cylinder's axis along the wheel's X axis; 0.3 is the drawn width.
      wheel->GetWorldPose(position, rotation);
      glm::mat4 model = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
      model = glm::rotate(model, glm::radians(90.0f), glm::vec3(0, 0, 1));
      add(m.cylinder, glm::scale(model, glm::vec3(wheel->radius, 0.3f, wheel->radius)), kWheelColour, false);
    }
    // A renderer without a volume of its own draws its mesh's box.
    if (const auto* renderer = object.GetComponent<platform::Renderer>(); renderer && renderer->isVisible() && !drawn)
      add(m.cube, glm::scale(glm::translate(world, renderer->boundsCenter), renderer->boundsSize), solid, false);
    // The first four lights that are on, in visiting order, are used and later ones ignored.
    // Colour and intensity are multiplied here, so the shader needs just one vector for each.
    if (const auto* light = object.GetComponent<platform::LightSource>(); light && light->IsOn() && frame.lightCount < kMaxLights) {
      frame.lightDirections[frame.lightCount] = object.transform().forward();
      frame.lightColours[frame.lightCount] = glm::vec3(light->color) * light->intensity;
      ++frame.lightCount;
    }
  });
  if (frame.lightCount == 0) {
    frame.lightDirections[0] = glm::normalize(glm::vec3(-0.3f, -1.0f, 0.45f));
    frame.lightColours[0] = glm::vec3(0.75f);
    frame.lightCount = 1;
  }

  shader_->Use();
  glUniformMatrix4fv(shader_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform1i(shader_->Uniform("uLightCount"), frame.lightCount);
  glUniform3fv(shader_->Uniform("uLightDirection"), kMaxLights, glm::value_ptr(frame.lightDirections[0]));
  glUniform3fv(shader_->Uniform("uLightColour"), kMaxLights, glm::value_ptr(frame.lightColours[0]));
  glUniform3fv(shader_->Uniform("uAmbient"), 1, glm::value_ptr(kAmbient));
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_PROGRAM_POINT_SIZE);
  // Opaque shapes go first and fill the depth buffer, so that solids hide what lies behind them.
  // Translucent ones come last, blended over the picture and tested against that depth without
  // writing to it, so one trigger volume can't blot out another behind it.
  DrawShapes(frame, false);
  DrawLinesAndPoints(engine, frame);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawShapes(frame, true);
  // Must be on again before the next Draw: glClear leaves the depth buffer as it was while depth
  // writes are off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawShapes(const Frame& frame, bool translucent) const {
  // Set on each call, since DrawLinesAndPoints leaves it at 0 between the two passes.
  glUniform1i(shader_->Uniform("uLit"), 1);
  for (const Shape& shape : frame.shapes) {
    // Across the two calls a shape is drawn once: alpha 0.3 when translucent is true, alpha 1 when
    // it is false.
    if ((shape.colour.w < 1.0f) != translucent) continue;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, such
    // as a wide flat box; the shader restores their length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(shape.model)));
    glUniformMatrix4fv(shader_->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(shape.model));
    glUniformMatrix3fv(shader_->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(shader_->Uniform("uColour"), 1, glm::value_ptr(shape.colour));
    glUniform1i(shader_->Uniform("uGrid"), shape.grid ? 1 : 0);
    shape.mesh->Draw(GL_TRIANGLES);
  }
}

void SceneRenderer::DrawLinesAndPoints(platform::Engine& engine, const Frame&) {
  const glm::mat4 identity(1.0f);
  const glm::mat3 normalIdentity(1.0f);
  glUniformMatrix4fv(shader_->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(shader_->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalIdentity));
  glUniform1i(shader_->Uniform("uLit"), 0);
  glUniform1i(shader_->Uniform("uGrid"), 0);
  std::vector<float> vertices;
  auto draw = [&](GLenum mode, glm::vec4 colour) {
    if (vertices.empty()) return;
    glUniform4fv(shader_->Uniform("uColour"), 1, glm::value_ptr(colour));
    dynamic_->Upload(vertices.data(), static_cast<int>(vertices.size() / 6));
    dynamic_->Draw(mode);
    vertices.clear();
  };
  for (const platform::LineRenderer* line : engine.FindObjectsOfType<platform::LineRenderer>()) {
    if (!line->enabled()) continue;
    for (const glm::vec3& p : line->positions) Push(vertices, p, {0.0f, 1.0f, 0.0f});
    // Drawn one renderer at a time, because a shared strip would join separate lines.
    draw(GL_LINE_STRIP, kLineColour);
  }
  const double time = engine.time().time;
  for (const platform::ParticleEffect* effect : engine.FindObjectsOfType<platform::ParticleEffect>()) {
    if (!effect->IsAlive()) continue;
    const glm::vec3 origin = effect->transform().position();
    // The effect's address is the seed, so its particles keep their spread from frame to frame
    // while other effects get their own. The points of all live effects go out in a single draw.
    const auto seed = reinterpret_cast<std::uintptr_t>(effect);
    for (int i = 0; i < kParticlesPerEffect; ++i)
      Push(vertices, origin + ParticleOffset(seed, i, time, effect->particleLifetime), {0.0f, 1.0f, 0.0f});
  }
  draw(GL_POINTS, kParticleColour);
  for (const platform::ShotEffect* shots : engine.FindObjectsOfType<platform::ShotEffect>())
    for (const auto& shot : shots->shots()) Push(vertices, shot.position, {0.0f, 1.0f, 0.0f});
  draw(GL_POINTS, kShotColour);
}

}  // namespace prowler::window
