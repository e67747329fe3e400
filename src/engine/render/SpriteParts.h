// The cut-out parts of a figure, drawn by one renderer. A part of a figure is mostly a joint or a sprite that does
// nothing but stand where the pose puts it, and as an object with a transform and a renderer of its own it weighs a
// few hundred bytes and is marked moved, one by one, whenever the figure moves. So when a template is built, each
// branch of a figure that holds only such parts is folded into a list in one SpriteParts on the branch's top object.
//
// The parts keep their names: paths in clips, skins and `set` lead to them as to objects, and their members are those
// of the Transform, SpriteRenderer or SortingGroup that each was, as far as a pose uses them. They are drawn in the
// same order and with the same look as the renderers that they replace.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/WorldRenderer.h"
#include "engine/scene/FoldedParts.h"

namespace lf {

class Sprite;

// One part as it stands now.
struct SpritePart {
  Vec3 position{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};
  Vec3 scale{1.f};
  // Those of a sprite.
  std::shared_ptr<Sprite> sprite;
  Color color;
  // The _Color and _Alpha of the part's material, which a pose may change; the rest of it is the template's.
  Color materialColor{1.f, 1.f, 1.f, 1.f};
  float materialAlpha = 1.f;
  bool isActive = true;
  bool flipX = false;
  bool flipY = false;

  static void Describe(Type<SpritePart>& t);

  // For a pose, which writes some members of many parts at every frame: a plain function that does what the member's
  // setter does, given the numbers of the value as a tween holds them. Null for a member that does not blend.
  using Writer = void (*)(void* part, Vec4 numbers);
  static Writer WriterOf(std::string_view member);
};

// What all copies of one folded branch share: the names, the tree, the order of drawing and the materials.
struct PartsLayout;

class SpriteParts : public WorldRenderer, public IFoldedParts {
 public:
  static void Describe(Type<SpriteParts>& t);

  // Folds each branch below `root` that can be folded, and gives the number of parts that were folded. A branch is the
  // only child of a SortingGroup's object that has renderers below it, with nothing but a transform of its own; all
  // below it must be plain joints, sprites and groups that no reference or call names.
  static int Fold(SceneObject& root);

  int FoldedCount() const override { return static_cast<int>(parts.size()); }
  int FoldedParent(int part) const override;
  const std::string& FoldedName(int part) const override;
  std::optional<AnyObject> FoldedAs(int part, std::string_view component) override;

  const std::vector<SpritePart>& Parts() const { return parts; }
  // For code that moves a part itself; -1 when there is no sprite of that name.
  int FindSprite(std::string_view name) const;
  SpritePart& Part(int index) { return parts.at(index); }
  void Freeze(std::vector<FrozenQuad>& quads) override;

 protected:
  void Draw(const DrawContext& context) override;

 private:
  // Where each part stands in the world, and whether it is shown, for one drawing.
  void Place(const Mat4& holder);
  void DrawMember(const DrawContext& group, int part);
  void FreezeMember(std::vector<FrozenQuad>& quads, int part) const;

  std::shared_ptr<PartsLayout> layout;
  std::vector<SpritePart> parts;
};

}  // namespace lf
