/*
 * Turns the plain joints, sprites and groups below a figure's sorting group into a flat list, and
 * draws or freezes them from it. Fold builds two lists with the same indices, the layout's nodes
 * and the holder's parts, with parents before children. Draw and Freeze first call Place, which
 * works out matrices and visibility in a scratch list common to all holders, and then walk the
 * member lists, which read it. The tree of parents decides where a part stands, while the member
 * lists decide the order of drawing and whose paint it takes on.
 */
#include "engine/render/SpriteParts.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace lf {

// nodes[i] and parts[i] of a holder are the same part, so neither list may be reordered or resized
// without the other. The layout is shared between copies and holds nothing that a pose changes.
struct PartsLayout {
  enum class Kind : uint8_t { Joint, Sprite, Group };

  struct Node {
    std::string name;
    // An index into nodes, lower than the node's own, or -1 for a part straight under the branch's
    // object. Joints count here, though they never appear among the members.
    int parent = -1;
    Kind kind = Kind::Joint;
    // Of a sprite or a group.
    Material material;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    // Of a group: the sprites and groups straight in it, back to front.
    std::vector<int> members;
  };

  std::vector<Node> nodes;
  // The sprites and groups in no group of the branch, back to front.
  std::vector<int> members;

  static std::shared_ptr<PartsLayout> ReadShared(const ContentNode& node) {
    node.Fail("parts are folded out of the objects of a template, and are not written");
  }
};

namespace {

const RegisterTypes<SpriteParts> registered;

using Kind = PartsLayout::Kind;

// What one drawing or freezing needs of each part. Shared by all holders, as one is drawn at a time.
struct PlacedPart {
  Mat4 world;
  bool isShown = false;
};

// Each Place overwrites this list and may move its memory, so an entry read from it is good only
// until the next Place.
std::vector<PlacedPart>& Placed() { return PerGame<std::vector<PlacedPart>>(); }

void DescribeAxis(Type<SpritePart>& t, std::string_view name, Vec3 SpritePart::*vector, int axis) {
  t.Alias(
      name, [=](SpritePart& part) { return (part.*vector)[axis]; },
      [=](SpritePart& part, float value) { (part.*vector)[axis] = value; });
}

// As a Transform works out its matrix from its parent's.
Mat4 Below(const Mat4& above, const SpritePart& part) {
  // The scaled axes and the position make up translation * rotation * scale, so a point is scaled
  // first and moved last. With scale.x 2, no rotation and position (3, 0, 0), the point (1, 0, 0)
  // lands at (5, 0, 0) in the parent.
  const glm::mat3 axes = glm::mat3_cast(part.rotation);
  return above * Mat4(Vec4(axes[0] * part.scale.x, 0.f), Vec4(axes[1] * part.scale.y, 0.f),
                      Vec4(axes[2] * part.scale.z, 0.f), Vec4(part.position, 1.f));
}

// As Material::ToPaint, with the part's own _Color and _Alpha.
Paint PaintOf(const Material& material, const SpritePart& part) {
  // Tints and values taken from elsewhere are left to ToPaint, which needs a whole material. The
  // layout's material is shared and must not be written, hence the copy; other materials skip its
  // cost.
  if (!material.tints.empty() || material.saturationFrom || material.backdropFrom) {
    Material own = material;
    own.color = part.materialColor;
    own.alpha = part.materialAlpha;
    return own.ToPaint();
  }
  Paint paint{part.materialColor, material.black, material.saturation, material.additive, {.shine = material.shine}};
  // The two alphas multiply: a _Color with alpha 0.5 and an _Alpha of 0.5 give 0.25.
  paint.color.a *= part.materialAlpha;
  return paint;
}

// As WorldRenderer combines the paint of a renderer with that of its group.
Paint Combine(const Paint& outer, const Paint& inner) {
  // Colour and saturation multiply, while black takes the higher value in each channel: 0.1
  // outside and 0.3 inside give 0.3. Effects are not mixed; those inside replace those outside
  // unless they are plain.
  const Color black{std::max(outer.black.r, inner.black.r), std::max(outer.black.g, inner.black.g),
                    std::max(outer.black.b, inner.black.b)};
  return {outer.color * inner.color, black, outer.saturation * inner.saturation,
          std::max(outer.additive, inner.additive), inner.effects.IsPlain() ? outer.effects : inner.effects};
}

// The rectangle of a simple sprite, as SpriteRenderer lays it out.
Rect RectOf(const Sprite& picture, const SpritePart& part) {
  const Vec2 extent = picture.WorldSize();
  // The pivot lies at the origin, so flipping mirrors about it. A picture of 2 by 1 units with
  // pivot (0.25, 0.5) starts at (-0.5, -0.5); flipX makes that (0.5, -0.5) with a width of -2, and
  // the negative width is what reverses the picture.
  const Rect rect{-picture.Pivot() * extent, extent};
  const Vec2 flip{part.flipX ? -1.f : 1.f, part.flipY ? -1.f : 1.f};
  return {rect.min * flip, rect.size * flip};
}

// Gives the exact class at run time. An object of a class derived from SpriteRenderer therefore
// does not match, and stays an object with its own behaviour.
const std::type_info& KindOf(const Component& component) { return typeid(component); }

// A part is drawn with its own sprite only, so a material that brings a picture rules folding out.
bool IsPlainPicture(const Material& material) { return !material.mainSprite && !material.secondSprite; }

// A joint, a simple sprite or a group, with no other component and nothing that names it.
bool IsFoldable(const SceneObject& object, int layer) {
  // A part has no place to keep a tag, a layer or a rectangle, so an object that depends on one
  // cannot become a part.
  if (object.FindRect() || !object.tag.empty() || object.layer != layer || ContentReferences::IsNoted(&object)) {
    return false;
  }
  const auto& components = object.Components();
  // The transform comes first and leaves room for one more component, since a node has a single
  // kind.
  if (components.size() > 2 || KindOf(*components.front()) != typeid(Transform)) return false;
  for (const auto& component : components) {
    if (ContentReferences::IsNoted(component.get())) return false;
    const std::type_info& type = KindOf(*component);
    if (type == typeid(Transform)) continue;
    // A part remembers whether its object is active, but not whether its renderer is enabled.
    if (!component->IsEnabled()) return false;
    if (type == typeid(SpriteRenderer)) {
      // DrawMember adds one quad for a sprite, which is enough for the simple mode without a
      // second picture.
      const auto& sprite = static_cast<const SpriteRenderer&>(*component);
      if (sprite.drawMode != SpriteRenderer::DrawMode::Simple || sprite.secondSprite ||
          !IsPlainPicture(sprite.material)) {
        return false;
      }
    } else if (type != typeid(SortingGroup) || !IsPlainPicture(static_cast<const SortingGroup&>(*component).material)) {
      return false;
    }
  }
  // One object that cannot be folded, however deep, keeps the entire branch as objects.
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (!IsFoldable(*object.Child(i), layer)) return false;
  }
  return true;
}

// The one child of a figure's object that can be folded, or null.
SceneObject* FoldableBranch(const SceneObject& figure) {
  const std::vector<WorldRenderer*> own = figure.GetComponents<WorldRenderer>();
  // The figure's only renderer must be an enabled sorting group; the size is tested first because
  // front() needs an element.
  if (own.size() != 1 || KindOf(*own.front()) != typeid(SortingGroup) || !own.front()->IsEnabled()) return nullptr;
  SceneObject* branch = nullptr;
  for (int i = 0; i < figure.ChildCount(); ++i) {
    SceneObject* child = figure.Child(i);
    // Children without renderers are passed over and remain objects. Inactive renderers count, as
    // they may be switched on later.
    if (child->GetComponentsInChildren<WorldRenderer>(Search::IncludeInactive).empty()) continue;
    if (branch) return nullptr;
    branch = child;
  }
  if (!branch || branch->FindRect() || branch->Components().size() != 1 || branch->ChildCount() == 0 ||
      KindOf(*branch->Components().front()) != typeid(Transform)) {
    return nullptr;
  }
  // All parts are drawn by the one renderer on the branch's object, so they must share its layer.
  for (int i = 0; i < branch->ChildCount(); ++i) {
    if (!IsFoldable(*branch->Child(i), branch->layer)) return nullptr;
  }
  return branch;
}

}  // namespace

void SpritePart::Describe(Type<SpritePart>& t) {
  t.Field("pos", &SpritePart::position)
      .Field("rotation", &SpritePart::rotation)
      .Field("scale", &SpritePart::scale)
      .Alias(
          "euler", [](SpritePart& part) { return ToEuler(part.rotation); },
          [](SpritePart& part, Vec3 degrees) { part.rotation = FromEuler(degrees); })
      .Alias(
          "angle",
          [](SpritePart& part) {
            // Angles above 180 are given as negative ones, so 350 reads as -10, while 180 stays
            // 180.
            const float degrees = ToEuler(part.rotation).z;
            return degrees > 180.f ? degrees - 360.f : degrees;
          },
          [](SpritePart& part, float degrees) {
            // Replaces the whole rotation, so a turn about x or y is lost.
            part.rotation = FromEuler({0.f, 0.f, degrees});
          })
      .Field("active", &SpritePart::isActive)
      .Field("sprite", &SpritePart::sprite)
      .Field("color", &SpritePart::color)
      .Field("flipX", &SpritePart::flipX)
      .Field("flipY", &SpritePart::flipY)
      .Field("_Color", &SpritePart::materialColor)
      .Field("_Alpha", &SpritePart::materialAlpha);
  DescribeAxis(t, "x", &SpritePart::position, 0);
  DescribeAxis(t, "y", &SpritePart::position, 1);
  DescribeAxis(t, "z", &SpritePart::position, 2);
  DescribeAxis(t, "scaleX", &SpritePart::scale, 0);
  DescribeAxis(t, "scaleY", &SpritePart::scale, 1);
}

// The names and effects here must match the setters in Describe. Members that are missing, such as
// "rotation", "sprite" and "flipX", give null. A writer takes its pointer to be a SpritePart
// without checking. One for a single number reads numbers.x whatever its axis, so "y" too takes
// its value from there.
SpritePart::Writer SpritePart::WriterOf(std::string_view member) {
  // Being static, it can be used by the lambdas below without a capture; with one they would not
  // convert to plain function pointers.
  static constexpr auto of = [](void* part) -> SpritePart& { return *static_cast<SpritePart*>(part); };
  static const std::pair<std::string_view, Writer> kWriters[] = {
      {"pos", [](void* part, Vec4 numbers) { of(part).position = Vec3(numbers); }},
      {"scale", [](void* part, Vec4 numbers) { of(part).scale = Vec3(numbers); }},
      {"x", [](void* part, Vec4 numbers) { of(part).position.x = numbers.x; }},
      {"y", [](void* part, Vec4 numbers) { of(part).position.y = numbers.x; }},
      {"z", [](void* part, Vec4 numbers) { of(part).position.z = numbers.x; }},
      {"scaleX", [](void* part, Vec4 numbers) { of(part).scale.x = numbers.x; }},
      {"scaleY", [](void* part, Vec4 numbers) { of(part).scale.y = numbers.x; }},
      {"angle",
       [](void* part, Vec4 numbers) {
         of(part).rotation = FromEuler({0.f, 0.f, numbers.x});
       }},
      {"color",
       [](void* part, Vec4 numbers) {
         of(part).color = {numbers.x, numbers.y, numbers.z, numbers.w};
       }},
      {"_Color",
       [](void* part, Vec4 numbers) {
         of(part).materialColor = {numbers.x, numbers.y, numbers.z, numbers.w};
       }},
      {"_Alpha", [](void* part, Vec4 numbers) { of(part).materialAlpha = numbers.x; }}};
  for (const auto& [name, writer] : kWriters) {
    if (name == member) return writer;
  }
  return nullptr;
}

void SpriteParts::Describe(Type<SpriteParts>& t) {
  t.Base<WorldRenderer>().Field("layout", &SpriteParts::layout).Field("parts", &SpriteParts::parts);
}

// Walks the objects with a stack of its own, outer ones first, so a sorting group nested in a
// foldable branch becomes a group node of that branch.
int SpriteParts::Fold(SceneObject& root) {
  int folded = 0;
  for (std::vector<SceneObject*> open{&root}; !open.empty();) {
    SceneObject& object = *open.back();
    open.pop_back();
    if (SceneObject* branch = FoldableBranch(object)) {
      auto layout = std::make_shared<PartsLayout>();
      std::vector<SpritePart> parts;
      // Depth first, parents before children, as the renderers of a copy are numbered.
      std::vector<std::pair<SceneObject*, int>> below;
      // Pushed last to first, so that the first child is popped first. Children A and B, with a1
      // below A, are numbered A 0, a1 1, B 2.
      for (int i = branch->ChildCount() - 1; i >= 0; --i) below.emplace_back(branch->Child(i), -1);
      while (!below.empty()) {
        const auto [part, parent] = below.back();
        below.pop_back();
        const int index = static_cast<int>(layout->nodes.size());
        // This reference, like the one to the new part, holds only until the next round appends to
        // the lists.
        PartsLayout::Node& node = layout->nodes.emplace_back();
        node.name = part->name;
        node.parent = parent;
        SpritePart& shown = parts.emplace_back();
        const Transform& place = part->GetTransform();
        shown.position = place.LocalPosition();
        shown.rotation = place.LocalRotation();
        shown.scale = place.LocalScale();
        shown.isActive = part->IsActiveSelf();
        if (const WorldRenderer* renderer = part->GetComponent<WorldRenderer>()) {
          node.material = renderer->material;
          node.sortingLayer = renderer->sortingLayer;
          node.sortingOrder = renderer->sortingOrder;
          // From here on the part's own values count; PaintOf does not use the colour and alpha
          // left in the node's material.
          shown.materialColor = renderer->material.color;
          shown.materialAlpha = renderer->material.alpha;
          // IsFoldable let through only two kinds of renderer, so one that is not a sprite is a
          // group.
          node.kind = Kind::Group;
          if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            node.kind = Kind::Sprite;
            shown.sprite = sprite->sprite;
            shown.color = sprite->color;
            shown.flipX = sprite->flipX;
            shown.flipY = sprite->flipY;
          }
        }
        for (int i = part->ChildCount() - 1; i >= 0; --i) below.emplace_back(part->Child(i), index);
      }
      for (int i = 0; i < static_cast<int>(layout->nodes.size()); ++i) {
        if (layout->nodes[i].kind == Kind::Joint) continue;
        // Climbs past joints and sprites to the nearest group. With group 0, joint 1 below it and
        // sprite 2 below the joint, the sprite becomes a member of 0.
        int group = layout->nodes[i].parent;
        while (group >= 0 && layout->nodes[group].kind != Kind::Group) group = layout->nodes[group].parent;
        (group < 0 ? layout->members : layout->nodes[group].members).push_back(i);
      }
      const auto isBehind = [&](int a, int b) {
        const PartsLayout::Node& first = layout->nodes[a];
        const PartsLayout::Node& second = layout->nodes[b];
        return std::pair(first.sortingLayer, first.sortingOrder) < std::pair(second.sortingLayer, second.sortingOrder);
      };
      // The sort must be stable: parts with equal layer and order keep the order of the tree.
      // Nodes 2, 3 and 4 with orders 1, 0 and 1 in one layer are drawn as 3, 2, 4.
      std::ranges::stable_sort(layout->members, isBehind);
      for (PartsLayout::Node& node : layout->nodes) std::ranges::stable_sort(node.members, isBehind);

      SpriteParts& holder = *branch->AddComponent<SpriteParts>();
      holder.layout = std::move(layout);
      holder.parts = std::move(parts);
      // Counts the holder's parts, and so has to come after they are moved in.
      folded += holder.FoldedCount();
      // Out of the template at once, so that no copy takes them along.
      for (SceneObject* part : branch->Children()) part->FreeTemplatePart();
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) open.push_back(object.Child(i));
  }
  return folded;
}

// If several sprites share the name, the first in tree order is found; joints and groups of that
// name are passed over.
int SpriteParts::FindSprite(std::string_view name) const {
  for (int i = 0; i < FoldedCount(); ++i) {
    if (layout->nodes[i].kind == Kind::Sprite && layout->nodes[i].name == name) return i;
  }
  return -1;
}

int SpriteParts::FoldedParent(int part) const { return layout->nodes.at(part).parent; }

const std::string& SpriteParts::FoldedName(int part) const { return layout->nodes.at(part).name; }

std::optional<AnyObject> SpriteParts::FoldedAs(int part, std::string_view component) {
  // at() throws for an index out of range, which also covers the unchecked access to parts below,
  // as both lists are equally long.
  const Kind kind = layout->nodes.at(part).kind;
  // Anything from a '#' on is ignored; without one, find gives npos and the name stays whole. Each
  // accepted name leads to the same SpritePart, which has the members of transform and renderer
  // together.
  component = component.substr(0, component.find('#'));
  const bool isShown =
      component.empty() || component == "Transform" || (component == "SpriteRenderer" && kind == Kind::Sprite) ||
      (component == "SortingGroup" && kind == Kind::Group) || (component == "WorldRenderer" && kind != Kind::Joint);
  if (!isShown) return std::nullopt;
  return AnyObject::Of(parts[part]);
}

void SpriteParts::Place(const Mat4& holder) {
  std::vector<PlacedPart>& placed = Placed();
  placed.resize(parts.size());
  // One pass is enough because a parent's entry is ready before its children's. An inactive part
  // hides all below it, even those that are active themselves.
  for (size_t i = 0; i < parts.size(); ++i) {
    const int parent = layout->nodes[i].parent;
    placed[i].world = Below(parent < 0 ? holder : placed[parent].world, parts[i]);
    placed[i].isShown = parts[i].isActive && (parent < 0 || placed[parent].isShown);
  }
}

void SpriteParts::Draw(const DrawContext& context) {
  Place(GetTransform().LocalToWorld());
  for (int member : layout->members) DrawMember(context, member);
}

// As a renderer of a group draws within it.
void SpriteParts::DrawMember(const DrawContext& group, int index) {
  // Nothing below calls Place, so this reference stays good while the members are drawn.
  const PlacedPart& placed = Placed()[index];
  if (!placed.isShown) return;
  const PartsLayout::Node& node = layout->nodes[index];
  const SpritePart& part = parts[index];
  DrawContext context = group.Within(placed.world);
  context.paint = Combine(group.paint, PaintOf(node.material, part));
  context.secondBlend = std::max(group.secondBlend, node.material.secondBlend);
  // Alpha multiplies on the way down, so a group at 0 can skip its members altogether.
  if (context.IsBehindCamera() || context.paint.color.a <= 0.f) return;
  // Set again for each member, so nothing needs to be restored after a nested group has drawn with
  // its own paint.
  context.list.SetPaint(context.paint);
  if (node.kind == Kind::Group) {
    for (int member : node.members) DrawMember(context, member);
    return;
  }
  if (!part.sprite || part.color.a <= 0.f) return;
  const Sprite& picture = *part.sprite;
  const Quad corners = context.ToPixels(RectOf(picture, part));
  // Tested before the region is asked for, so that a picture out of sight is not rasterised.
  if (context.list.IsClippedAway(corners)) return;
  const TextureRegion region = context.RegionOf(picture, 1.f / picture.PixelsPerUnit());
  context.list.AddQuad(region.Part(Rect{{0.f, 0.f}, {1.f, 1.f}}), corners, part.color);
}

void SpriteParts::Freeze(std::vector<FrozenQuad>& quads) {
  // The scratch list may hold another holder's parts by now, so the places are worked out afresh.
  Place(GetTransform().LocalToWorld());
  for (int member : layout->members) FreezeMember(quads, member);
}

void SpriteParts::FreezeMember(std::vector<FrozenQuad>& quads, int index) const {
  if (!Placed()[index].isShown) return;
  const PartsLayout::Node& node = layout->nodes[index];
  if (node.kind == Kind::Group) {
    for (int member : node.members) FreezeMember(quads, member);
  } else if (const SpritePart& part = parts[index]; part.sprite) {
    // Only the sprite's own colour is kept; the paint of the materials and groups is not. The
    // matrix is copied, as the scratch list will be overwritten.
    quads.push_back(
        {part.sprite, Placed()[index].world, RectOf(*part.sprite, part), {{0.f, 0.f}, {1.f, 1.f}}, part.color});
  }
}

}  // namespace lf
