/*
 * Simulates particles and lists them as quads. OnLateFrame advances time through Step, which first
 * moves the living particles and then emits new ones; Draw only reads the result. Restart has to
 * come before any emission, as it sets the clock, the pending burst and the points of a picture
 * shape. Particles live either in the object's own space or in the world's, and that choice runs
 * through birth, movement and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/ContentNode.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<ParticleSystem> registered;

constexpr float kWarmUpStep = 0.1f;
// Keeps a duration of 0 from reaching fmod as its divisor, which would make the clock NaN.
constexpr float kShortestRound = 0.01f;
constexpr uint8_t kOpaque = 128;

// Apart from the game's own draws, so that an effect never changes what happens.
struct ParticleRandom : RandomStream {};
RandomStream& Chance() { return PerGame<ParticleRandom>(); }

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
Vec2 AnyHeading() { return Heading(Chance().Range(0.f, 360.f)); }

// Pixel centres as fractions from the picture's middle: in a picture 4 wide, column 0 gives 0.5 /
// 4 - 0.5 = -0.375. RandomPlace scales them by `area`.
std::vector<Vec2> OpaquePoints(const Bitmap& picture) {
  std::vector<Vec2> points;
  const Vec2 size(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a >= kOpaque) points.push_back((Vec2(x, y) + 0.5f) / size - 0.5f);
    }
  }
  return points;
}

}  // namespace

FloatRange FloatRange::Read(const ContentNode& node) {
  if (!node.IsList()) return node.AsFloat();
  const Vec2 bounds = node.AsVec2();
  return {bounds.x, bounds.y};
}

void ParticleSystem::Describe(Type<ParticleSystem>& t) {
  using Self = ParticleSystem;
  t.Base<WorldRenderer>()
      .Field("playOnEnable", &Self::playOnEnable)
      .Field("loop", &Self::loop)
      .Field("prewarm", &Self::prewarm)
      .Field("unscaledTime", &Self::unscaledTime)
      .Field("simulationSpeed", &Self::simulationSpeed)
      .Field("delay", &Self::delay)
      .Field("duration", &Self::duration)
      .Field("burst", &Self::burst)
      .Field("rate", &Self::rate)
      .Field("maxParticles", &Self::maxParticles)
      .Field("shape", &Self::shape)
      .Field("radius", &Self::radius)
      .Field("area", &Self::area)
      .Field("worldSpace", &Self::worldSpace)
      .Field("sprites", &Self::sprites)
      .Field("lifetime", &Self::lifetime)
      .Field("startSpeed", &Self::startSpeed)
      .Field("direction", &Self::direction)
      .Field("startSize", &Self::startSize)
      .Field("startWidth", &Self::startWidth)
      .Field("startRotation", &Self::startRotation)
      .Field("spin", &Self::spin)
      .Field("startColor", &Self::startColor)
      .Field("startColor2", &Self::startColor2)
      .Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("alignToMotion", &Self::alignToMotion)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("widthOverLife", &Self::widthOverLife)
      .Field("colorOverLife", &Self::colorOverLife)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Clear", &Self::Clear);
}

// Emitting over no time releases the burst within this call, unless a delay holds the clock below
// 0. Particles already out are kept.
void ParticleSystem::Play() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
    if (!system->IsActiveAndEnabled()) continue;
    system->Restart();
    system->EmitOver(0.f);
  }
}

// The move comes first because world-space particles take the transform as it is at their birth.
void ParticleSystem::PlayAt(Vec3 position) {
  GetTransform().SetPosition(position);
  Play();
}

// Ends emission only; particles already out stay in the list.
void ParticleSystem::Stop() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnabled() {
  WorldRenderer::OnEnabled();
  // The burst waits for the first step: a pooled object is often put in place only after it has been activated.
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
  WorldRenderer::OnDisabled();
  isEmitting = false;
  particles.clear();
}

void ParticleSystem::OnLateFrame() {
  if (IsPlaying()) {
    if (std::exchange(isWarmUpDue, false)) {
      // Runs one longest lifetime in advance: 2.5 seconds make 25 steps. Simulation speed plays no
      // part, and a delay uses up some of these steps.
      const int steps = CeilToInt(lifetime.value_or(duration).max / kWarmUpStep);
      for (int step = 0; step < steps; ++step) Step(kWarmUpStep);
    }
    Step((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(simulationSpeed, 0.f));
  }
  // Asked again after the step, so an end in this frame is reported in this frame. The flag is
  // cleared before the call, so a listener may play the system again and be told of that end too.
  if (!IsPlaying() && std::exchange(isStopUnreported, false)) stopped.Invoke();
}

// The clock starts below 0 by the delay. The shape's pixels are read once here, so a new
// shapeTexture counts only from the next restart.
void ParticleSystem::Restart() {
  isWarmUpDue = prewarm && particles.empty();
  isEmitting = isBurstDue = isStopUnreported = true;
  clock = -delay;
  owed = 0.f;
  if (shape == Shape::Picture) shapePoints = OpaquePoints(shapeTexture ? shapeTexture->Read() : Bitmap());
}

// Moving first means that new particles are drawn once at their birthplace, at age 0.
void ParticleSystem::Step(float delta) {
  Move(delta);
  if (isEmitting) EmitOver(delta);
}

void ParticleSystem::Move(float delta) {
  // Exponential, so that drag does not depend on the frame rate: two steps of 0.05 damp as much as
  // one of 0.1.
  const float damping = std::exp(-drag * delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + gravity * (particle.scale * delta)) * damping;
    particle.position += Vec3(particle.velocity * delta, 0.f);
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Time before the clock reaches 0 earns nothing. With a round of 1, a clock of 0.9 and a step of
// 0.3, a loop earns 0.3 seconds of `rate`, wraps to 0.2 and owes a burst at the next step; without
// a loop it earns 0.1 and emission ends.
void ParticleSystem::EmitOver(float delta) {
  const float round = std::max(duration, kShortestRound);
  const float from = std::max(clock, 0.f);
  clock += delta;
  if (clock < 0.f) return;
  if (std::exchange(isBurstDue, false)) Emit(burst);

  // The fraction is carried over: at a rate of 10, steps of 0.25 emit 2, then 3.
  owed += rate * ((loop ? clock : std::min(clock, round)) - from);
  const int due = FloorToInt(owed);
  owed -= due;
  Emit(due);

  if (clock < round) return;
  clock = std::fmod(clock, round);
  isEmitting = isBurstDue = loop;
}

// Particles beyond maxParticles are dropped, not postponed. Without points RandomPlace would have
// nothing to index, hence the early return.
void ParticleSystem::Emit(int count) {
  if (shape == Shape::Picture && shapePoints.empty()) return;
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  RandomStream& random = Chance();
  const Vec2 place = RandomPlace();
  // A particle born at the very centre has no outward direction to normalise, so it gets a random
  // one.
  const Vec2 outward = place == Vec2() ? AnyHeading() : Normalized(place);
  Particle particle{.position = Vec3(place, 0.f), .scale = 1.f, .age = 0.f};
  particle.velocity = direction ? Heading(direction->Draw(random)) : outward;
  particle.velocity *= startSpeed.Draw(random);
  particle.sprite = random.Range(0, static_cast<int>(sprites.size()));
  const Vec2 proportions = sprites.empty() ? Vec2(1.f) : sprites[particle.sprite]->Size();
  particle.size.y = startSize.Draw(random);
  // Without a width of its own it keeps the sprite's proportions: height 3 with a 2 by 1 sprite
  // gives width 6.
  particle.size.x = startWidth ? startWidth->Draw(random) : particle.size.y * proportions.x / proportions.y;
  particle.rotation = startRotation.Draw(random);
  particle.spin = spin.Draw(random);
  particle.lifetime = lifetime.value_or(duration).Draw(random);
  particle.color = Lerp(startColor, startColor2.value_or(startColor), random.Value());
  if (!worldSpace) return particle;

  // World-space particles are converted once, here, and no longer follow the object. The matrix's
  // second column is the object's up axis, which gives both scale and rotation. Velocity goes in
  // with w = 0, so the object's position is not added to it.
  const Mat4& toWorld = GetTransform().LocalToWorld();
  particle.scale = Length(Vec3(toWorld[1]));
  particle.position = toWorld * Vec4(particle.position, 1.f);
  particle.velocity = toWorld * Vec4(particle.velocity, 0.f, 0.f);
  particle.size *= particle.scale;
  // Clockwise from up, as DrawParticle expects. With alignToMotion the turned velocity already
  // carries the rotation.
  if (!alignToMotion) particle.rotation += std::atan2(toWorld[1].x, toWorld[1].y) * kRadToDeg;
  return particle;
}

Vec2 ParticleSystem::RandomPlace() {
  RandomStream& random = Chance();
  switch (shape) {
    case Shape::Circle: return random.InsideUnitCircle() * radius;
    case Shape::Ring: return AnyHeading() * radius;
    case Shape::Box: return (Vec2{random.Value(), random.Value()} - 0.5f) * area;
    case Shape::Picture: return shapePoints[random.Range(0, static_cast<int>(shapePoints.size()))] * area;
    case Shape::Point: break;
  }
  return {};
}

void ParticleSystem::Draw(const DrawContext& own) {
  if (particles.empty()) return;
  // World-space positions already include the transform, so the identity matrix keeps it from
  // being applied twice.
  const DrawContext context = worldSpace ? own.Within(Mat4(1.f)) : own;
  const float pixelsPerUnit = context.Scale();
  for (const Particle& particle : particles) DrawParticle(context, particle, pixelsPerUnit);
}

void ParticleSystem::DrawParticle(const DrawContext& context, const Particle& particle, float pixelsPerUnit) const {
  const Sprite* sprite = material.mainSprite.get();
  // The index was drawn at birth, so it is checked against the list as it is now. With no sprite
  // at all the quad is plain white, coloured by the particle.
  if (!sprite && particle.sprite < std::ssize(sprites)) sprite = sprites[particle.sprite].get();

  const float life = InverseLerp(0.f, particle.lifetime, particle.age);
  const Vec2 size = particle.size * sizeOverLife.Evaluate(life) * Vec2(widthOverLife.Evaluate(life), 1.f);
  const float motion = alignToMotion ? std::atan2(particle.velocity.x, particle.velocity.y) * kRadToDeg : 0.f;
  // Positive angles turn clockwise: a rotation of 90 makes `right` point down and `up` point
  // right.
  const Vec2 right = Heading(-particle.rotation - motion);
  const Vec2 up{-right.y, right.x};
  // Offset by the pivot, so that the particle's position falls on it and rotation turns about it.
  Quad corners = CornersOf({-size * (sprite ? sprite->Pivot() : Vec2(0.5f)), size});
  for (Vec2& corner : corners)
    corner = context.ToPixels(particle.position + Vec3(right * corner.x + up * corner.y, 0.f));

  // Pixels per unit of the sprite: 100 on screen, a height of 0.5 and a sprite 2 high ask for 25.
  // sizeOverLife is left out, so the request does not change as the particle grows or shrinks.
  const TextureRegion region =
      sprite ? sprite->Region(pixelsPerUnit * particle.size.y / sprite->Size().y) : Graphics::Get().GetAtlas().White();
  context.list.AddQuad(region, corners, particle.color * colorOverLife.Evaluate(life));
}

}  // namespace lf
