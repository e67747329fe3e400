/*
 * Draws a health bar with trailing hurt and heal bands, a flash and an optional number.
 * SetCurrentHP turns a new value into a change, and OnChangeHP adds it to the bands and starts the
 * flash; OnFrame then shrinks the bands and redraws. Text and bars are compared with what was last
 * shown, so unchanged values are not written again. Each bar is found by name and may be a sprite
 * object or a part inside a SpriteParts, which PieceNamed hides from most of the code.
 */
#include "run/visuals/SpriteHPBar.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteParts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace lf {
namespace {

const RegisterTypes<SpriteHPBar> registered;

constexpr float kBarWidth = 4.f;

}  // namespace

void SpriteHPBar::Describe(Type<SpriteHPBar>& t) {
  using B = SpriteHPBar;
  t.Field("root", &B::root)
      .Field("bar_HP", &B::bar_HP)
      .Field("bar_DMG", &B::bar_DMG)
      .Field("bar_HEAL", &B::bar_HEAL)
      .Field("bar_FLASH", &B::bar_FLASH)
      .Field("bar_flashColor", &B::bar_flashColor)
      .Field("bar_flashColor_heal", &B::bar_flashColor_heal)
      .Field("valueText", &B::valueText)
      .Field("barMaxFollowSpeed", &B::barMaxFollowSpeed)
      .Field("barAddSpeed", &B::barAddSpeed)
      .Field("flashDuration", &B::flashDuration)
      .Field("isCanRotate", &B::isCanRotate)
      .Field("isShowDenominator", &B::isShowDenominator);
}

// Searches below root once for each name and keeps the result in pieces. A sprite object wins over
// a part of the same name, the first match counts, and inactive objects are searched too. A name
// that matches neither throws and is not remembered.
SpriteHPBar::Piece& SpriteHPBar::PieceNamed(const std::string& name) {
  for (auto& [known, piece] : pieces) {
    if (known == name) return piece;
  }
  Piece found;
  for (SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    if (!found.sprite && sprite->Object().name == name) found.sprite = sprite;
  }
  for (SpriteParts* parts : root->GetComponentsInChildren<SpriteParts>(Search::IncludeInactive)) {
    if (found.sprite || found.parts || parts->FindSprite(name) < 0) continue;
    found.parts = parts;
    found.part = parts->FindSprite(name);
  }
  if (!found.sprite && !found.parts) Throw<std::logic_error>("{} has no sprite \"{}\"", root->Path(), name);
  return pieces.emplace_back(name, found).second;
}

// Both are shares of the whole bar.
void SpriteHPBar::Span(const std::string& name, float start, float length) {
  const Vec3 scale{length, 1.f, 1.f};
  // Pieces are placed by their centre on a bar centred at 0. A start of 0 and a length of 0.5 give
  // x = (0 + 0.25 - 0.5) * 4 = -1 at half scale, so the piece covers -2 to 0 and its left edge
  // stays fixed.
  const Vec3 position{(start + length / 2.f - 0.5f) * kBarWidth, 0.f, 0.f};
  const Piece& piece = PieceNamed(name);
  if (piece.sprite) {
    piece.sprite->GetTransform().SetLocalScale(scale);
    piece.sprite->GetTransform().SetLocalPosition(position);
  } else {
    SpritePart& part = piece.parts->Part(piece.part);
    part.scale = scale;
    part.position = position;
  }
}

// Reads back what Span wrote: the x position first, then the x scale.
Vec2 SpriteHPBar::PlaceOf(const std::string& sprite) {
  const Piece& piece = PieceNamed(sprite);
  if (piece.sprite) {
    const Transform& place = piece.sprite->GetTransform();
    return {place.LocalPosition().x, place.LocalScale().x};
  }
  const SpritePart& part = piece.parts->Part(piece.part);
  return {part.position.x, part.scale.x};
}

void SpriteHPBar::SetCurrentHP(float hp) {
  // The new value less the old one: going from 100 to 70 gives -30, and healing is positive.
  const float change = hp - std::exchange(currentHP, hp);
  if (change != 0.f) OnChangeHP(change);
}

void SpriteHPBar::Init(float maxHp, float currentHp) {
  maxHP = maxHp;
  // Set directly rather than through SetCurrentHP, so that the starting value causes no band or
  // flash.
  currentHP = currentHp;
  ClearFlashValue();
}

void SpriteHPBar::ClearFlashValue() {
  hurtFlashValue = healFlashValue = 0.f;
  currentHurtBarFollowSpeed = currentHealBarFollowSpeed = 0.f;
  RefreshBarView();
}

void SpriteHPBar::SetBarLengthRatio(float ratio) { root->GetTransform().SetLocalScale({ratio, 1.f, 1.f}); }

void SpriteHPBar::ResetTextScaleRatio() {
  if (!valueText) return;
  // Without a parent the text no longer takes on the stretch that SetBarLengthRatio gives root.
  valueText->Object().SetParent(nullptr);
  Transform& text = valueText->GetTransform();
  text.SetLocalScale({text.LocalScale().x, text.LocalScale().x, text.LocalScale().z});
}

void SpriteHPBar::OnEnabled() {
  if (valueText) valueText->SetText("");
  // Forgetting what was shown forces the text and bars to be written again, even if the values are
  // the same as before.
  shownValue.reset();
  shownBars.reset();
  OnFrame();
  ClearFlashValue();
}

void SpriteHPBar::OnFrame() {
  // Undone every frame, so the bar stays upright while whatever carries it turns.
  if (!isCanRotate) TransformCache().SetRotation({});
  if (maxHP == 0.f) return;

  ShowValue();
  UpdateBarFlashValue();
  RefreshBarView();
}

void SpriteHPBar::ShowValue() {
  if (!valueText) return;
  const ShownValue shown{RoundToInt(currentHP), maxHP, isShowDenominator};
  // The rounded value is compared, so a move from 41.2 to 41.4 does not rebuild the text.
  if (shownValue == shown) return;
  shownValue = shown;
  std::string value = std::to_string(shown.hp);
  if (shown.withMax) value += " / " + Strings::FormatNumber(maxHP);
  valueText->SetText(value);
}

void SpriteHPBar::OnChangeHP(float change) {
  currentHurtBarFollowSpeed = 0.f;
  // Each change feeds one band and eats into the other. Damage of 30 during a heal band of 10
  // leaves that band at -20, which Shrink brings back to 0.
  hurtFlashValue -= change;
  healFlashValue += change;
  const Piece& flash = PieceNamed(bar_FLASH);
  const Color from = change < 0.f ? bar_flashColor : bar_flashColor_heal;
  if (flash.sprite) {
    // Finishes a flash still running, so that only one tween drives the colour.
    CompleteTweens(flash.sprite);
    TweenColor(flash.sprite, Color::Black(), flashDuration).From(from).SetEase(Ease::OutCubic);
  } else {
    CompleteTweens(flash.parts);
    TweenField(flash.parts, flash.parts->Part(flash.part).color, Color::Black(), flashDuration)
        .From(from)
        .SetEase(Ease::OutCubic);
  }
}

void SpriteHPBar::UpdateBarFlashValue() {
  Shrink(healFlashValue, currentHealBarFollowSpeed);
  Shrink(hurtFlashValue, currentHurtBarFollowSpeed);
}

void SpriteHPBar::Shrink(float& band, float& followSpeed) const {
  // The speed is a share of maxHP per second. It builds up by barAddSpeed each second to its limit
  // and drops to 0 once the band is empty. With maxHP 100, a speed of 0.5 and a frame of 0.02
  // seconds, the band loses 1.
  followSpeed = band > 0.f ? Clamp(followSpeed + Time::Delta() * barAddSpeed, 0.f, barMaxFollowSpeed) : 0.f;
  band = Clamp(band - followSpeed * maxHP * Time::Delta(), 0.f, maxHP);
}

void SpriteHPBar::RefreshBarView() {
  // Without a maximum the bands are left as they are.
  const bool hasMax = maxHP != 0.f;
  // The value -1 lies outside what Clamp01 can return, so the first refresh with a maximum always
  // differs from one without.
  const ShownBars bars{HPRatio(), hasMax ? Clamp01(hurtFlashValue / maxHP) : -1.f,
                       hasMax ? Clamp01(healFlashValue / maxHP) : -1.f};
  if (shownBars == bars) return;
  shownBars = bars;
  SetHPBarRatio(bars.hp);
  if (!hasMax) return;
  SetDMGBarRatio(bars.hurt);
  SetHealBarRatio(bars.heal);
}

void SpriteHPBar::SetHPBarRatio(float ratio) { Span(bar_HP, 0.f, ratio); }
// Starts where the health ends: after a drop from 100 to 70 of 100, health covers 0 to 0.7 and
// this band 0.7 to 1.
void SpriteHPBar::SetDMGBarRatio(float ratio) { Span(bar_DMG, HPRatio(), ratio); }
// Ends where the health ends: after a rise from 70 to 90 of 100, it covers 0.7 to 0.9, the share
// just regained.
void SpriteHPBar::SetHealBarRatio(float ratio) { Span(bar_HEAL, HPRatio() - ratio, ratio); }

}  // namespace lf
