// Sparks, dust and glows: many copies of a few sprites, in the world or on a canvas. docs/drawing.md explains
// the settings. Lengths are in the object's own units, so its scale enlarges the whole effect.
#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/WorldRenderer.h"

namespace lf {

class Texture;

// A number drawn anew for each particle. In content it is `2` or `[1, 3]`.
struct FloatRange {
  float min = 0.f;
  float max = 0.f;

  constexpr FloatRange(float value = 0.f) : min(value), max(value) {}
  constexpr FloatRange(float min, float max) : min(min), max(max) {}
  static FloatRange Read(const ContentNode& node);

  float Draw(RandomStream& random) const { return random.Range(min, max); }
};

class ParticleSystem : public WorldRenderer {
 public:
  // Picture is the opaque pixels of `shapeTexture`, spread over `area`.
  LF_NESTED_ENUM(Shape, Point, Circle, Ring, Box, Picture);

  // When.
  bool playOnEnable = false;
  bool loop = false;
  bool prewarm = false;  // starts as if it had been running for a particle's life
  bool unscaledTime = false;
  float simulationSpeed = 1.f;
  float delay = 0.f;
  float duration = 1.f;
  int burst = 0;     // particles at the start of each round
  float rate = 0.f;  // particles a second
  int maxParticles = 500;

  // Where.
  Shape shape = Shape::Point;
  float radius = 1.f;
  Vec2 area{1.f, 1.f};
  std::shared_ptr<Texture> shapeTexture;  // read at each Play
  bool worldSpace = false;                // particles stay behind when the object moves

  // How they start.
  std::vector<std::shared_ptr<Sprite>> sprites;  // each particle takes one; plain white squares without any
  std::optional<FloatRange> lifetime;            // `duration` if not set
  FloatRange startSpeed;
  std::optional<FloatRange> direction;   // degrees, 0 is right and 90 up; away from the centre if not set
  FloatRange startSize = 0.2f;           // the height
  std::optional<FloatRange> startWidth;  // follows the sprite's proportions if not set
  FloatRange startRotation;              // degrees, CLOCKWISE
  FloatRange spin;                       // degrees a second, clockwise
  Color startColor;
  std::optional<Color> startColor2;  // each particle takes a blend of the two

  // How they go on. The curves run over a particle's life from 0 to 1, and multiply.
  Vec2 gravity;
  float drag = 0.f;            // speed falls to about a third in 1 / drag seconds
  bool alignToMotion = false;  // the sprite's top leads
  Curve sizeOverLife = Curve::Constant(1.f);
  Curve widthOverLife = Curve::Constant(1.f);
  Gradient colorOverLife;

  // Raised when it has stopped emitting and its last particle is gone.
  Event<> stopped;

  static void Describe(Type<ParticleSystem>& t);

  // These three also act on the systems below this object. Play starts over, with its burst at once, and leaves
  // the particles that are alive; on an inactive object it does nothing. Stop lets them live out their time.
  void Play();
  void Stop();
  void Clear();
  // Moves the object to a place in the world, and plays.
  void PlayAt(Vec3 position);

  bool IsEmitting() const { return isEmitting; }
  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

 protected:
  void Draw(const DrawContext& context) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    Vec2 size;
    float scale;  // the object's at birth, for particles in world space
    float rotation, spin;
    float age, lifetime;
    Color color;
    int sprite;
  };

  void Restart();
  void Step(float delta);
  void Move(float delta);
  void EmitOver(float delta);
  void Emit(int count);
  Particle NewParticle();
  Vec2 RandomPlace();
  void DrawParticle(const DrawContext& context, const Particle& particle, float pixelsPerUnit) const;

  std::vector<Particle> particles;
  std::vector<Vec2> shapePoints;  // fractions of `area`, from its centre
  bool isEmitting = false;
  bool isBurstDue = false;
  bool isWarmUpDue = false;
  bool isStopUnreported = false;
  float clock = 0.f;  // seconds into this round; negative during the delay
  float owed = 0.f;   // the fraction of a particle that `rate` has run up
};

}  // namespace lf
