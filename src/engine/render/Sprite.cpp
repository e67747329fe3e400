#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/assets/ContentFiles.h"
#include "engine/core/Format.h"
#include "engine/core/PerGame.h"
#include "engine/render/Graphics.h"
#include "engine/render/RasterQueue.h"

namespace lf {
namespace {

constexpr float kFinestScale = 2.f;
// How far a level may be enlarged before the next finer one is taken: the level at scale 1 serves
// wanted scales up to 1.15.
constexpr float kUnnoticedStretch = 1.15f;
// How much coarser than wanted a picture is drawn while the wanted one is rasterised, when no other is at hand.
constexpr int kStopGapLevels = 2;
constexpr int kMaxTilesAcross = 256;
constexpr std::string_view kSpace = " \t\r\n";

// The bounds may reach beyond the picture and are clamped to it. Right and top are exclusive, and
// an empty range counts as opaque.
bool IsOpaqueBetween(const Bitmap& picture, int left, int bottom, int right, int top) {
  for (int y = std::max(bottom, 0); y < std::min(top, picture.Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, picture.Width()); ++x) {
      if (picture.At(x, y).a != 255) return false;
    }
  }
  return true;
}

// The part of a picture, in fractions, that hides what lies behind it: the whole, else the middle within its borders,
// else none. A pixel more is tested around the middle, which a smooth filter mixes in at its edge.
Rect OpaquePart(const Bitmap& picture, const SpriteBorder& border, Vec2 size) {
  const int width = picture.Width(), height = picture.Height();
  if (IsOpaqueBetween(picture, 0, 0, width, height)) return {{0.f, 0.f}, {1.f, 1.f}};
  if (border == SpriteBorder{}) return {};
  const Vec2 low(border.left / size.x, border.bottom / size.y);
  const Vec2 high(1.f - border.right / size.x, 1.f - border.top / size.y);
  // The borders meet or overlap, so there is no middle to test.
  if (low.x >= high.x || low.y >= high.y) return {};
  const bool isOpaque = IsOpaqueBetween(picture, FloorToInt(low.x * width) - 1, FloorToInt(low.y * height) - 1,
                                        CeilToInt(high.x * width) + 1, CeilToInt(high.y * height) + 1);
  return isOpaque ? Rect::FromMinMax(low, high) : Rect{};
}

// Which cells of the picture's grid show anything (see TextureRegion::shownCells). A cell is tested with a pixel more
// around it, which a smooth filter mixes in at its edge. Small pictures show all, as their parts would hide little.
uint64_t ShownCells(const Bitmap& picture) {
  constexpr int kRows = TextureRegion::kCellRows;
  constexpr int kLeastSide = 64;
  const int width = picture.Width(), height = picture.Height();
  // All bits set: every cell counts as shown.
  if (width < kLeastSide || height < kLeastSide) return ~uint64_t{0};
  uint64_t cells = 0;
  for (int row = 0; row < kRows; ++row) {
    const int bottom = std::max(row * height / kRows - 1, 0);
    // The lower edge of a cell rounds down and the upper one rounds up before the extra pixel is
    // added, so neighbouring cells overlap and no row falls between them. Columns do the same.
    const int top = std::min(((row + 1) * height + kRows - 1) / kRows + 1, height);
    for (int column = 0; column < kRows; ++column) {
      const int left = std::max(column * width / kRows - 1, 0);
      const int right = std::min(((column + 1) * width + kRows - 1) / kRows + 1, width);
      bool isShown = false;
      for (int y = bottom; y < top && !isShown; ++y) {
        const Color32* line = &picture.At(0, y);
        for (int x = left; x < right && !isShown; ++x) isShown = line[x].a != 0;
      }
      if (isShown) cells |= uint64_t{1} << (row * kRows + column);
    }
  }
  return cells;
}

// One sprite per address, kept for the whole game. The transparent comparison lets a string_view
// be looked up without making a string of it.
struct LoadedSprites {
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byAddress;
};

// The attributes of the <svg> element.
class SvgRoot {
 public:
  // The attributes are views into `svg`, which must outlive this object and stay unchanged. If
  // "<svg" is absent, the search for '>' starts at npos and fails as well, so one test covers both
  // cases.
  explicit SvgRoot(std::string_view svg) {
    const size_t start = svg.find("<svg");
    end = svg.find('>', start);
    if (end == std::string_view::npos) throw std::runtime_error("there is no <svg> element");
    // For a self-closing element the end moves before the slash, so that attributes inserted there
    // still belong to the tag.
    if (svg[end - 1] == '/') --end;
    std::string_view rest = svg.substr(start + 4, end - start - 4);
    while (rest.find('=') != std::string_view::npos) attributes.push_back(TakeAttribute(rest));
  }

  // Where in the file a further attribute could stand.
  size_t End() const { return end; }

  // Empty if the attribute is absent.
  std::vector<float> Numbers(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
      if (key == name) return ParseNumbers(name, value);
    }
    return {};
  }

  // Catches misspelt settings. Attributes without the "data-" prefix belong to SVG itself and
  // pass.
  void RefuseUnknownData(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : attributes) {
      if (key.starts_with("data-") && std::find(known.begin(), known.end(), key) == known.end()) {
        throw std::runtime_error("unknown attribute " + std::string(key));
      }
    }
  }

 private:
  using Attribute = std::pair<std::string_view, std::string_view>;

  // Cuts the first attribute off `rest`. From width="64px" height='32' it returns width and 64px,
  // and leaves the height for the next call. Either kind of quote will do, but the same one must
  // close the value.
  static Attribute TakeAttribute(std::string_view& rest) {
    rest.remove_prefix(rest.find_first_not_of(kSpace));
    const std::string_view name = rest.substr(0, rest.find_first_of("= \t\r\n"));
    const size_t open = rest.find_first_of("'\"");
    const size_t close = open == std::string_view::npos ? open : rest.find(rest[open], open + 1);
    if (close == std::string_view::npos) throw std::runtime_error(std::string(name) + " needs a value in quotes");
    const std::string_view value = rest.substr(open + 1, close - open - 1);
    rest.remove_prefix(close + 1);
    return {name, value};
  }

  static std::vector<float> ParseNumbers(std::string_view name, std::string_view text) {
    std::vector<float> numbers;
    // Only a "px" at the very end is dropped, so "64px" gives 64, while "50%" fails at the percent
    // sign on the next turn of the loop. An empty value gives an empty list, just like an absent
    // attribute.
    if (text.ends_with("px")) text.remove_suffix(2);
    for (size_t start; (start = text.find_first_not_of(" ,")) != std::string_view::npos;) {
      float number = 0.f;
      const auto [rest, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
      if (error != std::errc{} || !std::isfinite(number))
        throw std::runtime_error(std::string(name) + " needs numbers");
      numbers.push_back(number);
      text.remove_prefix(rest - text.data());
    }
    return numbers;
  }

  std::vector<Attribute> attributes;
  size_t end;
};

void Require(bool holds, const char* rule) {
  if (!holds) throw std::runtime_error(rule);
}

Vec2 ReadSize(const SvgRoot& root) {
  const auto width = root.Numbers("width");
  const auto height = root.Numbers("height");
  const auto box = root.Numbers("viewBox");
  // Width and height count only as a pair; if one is missing, both come from the viewBox.
  const bool isStated = width.size() == 1 && height.size() == 1;
  Require(isStated || box.size() == 4, "the <svg> element needs a width and a height, or a viewBox");
  const Vec2 size = isStated ? Vec2{width[0], height[0]} : Vec2{box[2], box[3]};
  Require(size.x >= 1.f && size.y >= 1.f, "the width and the height must be at least 1");
  return size;
}

// The part of the drawing's own coordinates that the picture shows; its y points down.
Rect ReadViewBox(const SvgRoot& root, Vec2 size) {
  const auto box = root.Numbers("viewBox");
  Require(box.empty() || (box.size() == 4 && box[2] > 0.f && box[3] > 0.f), "viewBox needs a corner and a size");
  return box.empty() ? Rect{{0.f, 0.f}, size} : Rect{{box[0], box[1]}, {box[2], box[3]}};
}

Vec2 ReadPivot(const SvgRoot& root, Vec2 size) {
  if (const auto origin = root.Numbers("data-origin"); !origin.empty()) {
    Require(origin.size() == 2, "data-origin needs two numbers");
    const Rect drawing = ReadViewBox(root, size);
    // The origin is given in the drawing's coordinates, the pivot in fractions from the bottom
    // left. With viewBox "-16 -16 32 32" the origin "0 8" lies at (16, 24) / 32 = (0.5, 0.75) from
    // the top left, which makes the pivot (0.5, 0.25).
    const Vec2 fromTop = (Vec2{origin[0], origin[1]} - drawing.min) / drawing.size;
    return {fromTop.x, 1.f - fromTop.y};
  }
  const auto pivot = root.Numbers("data-pivot");
  Require(pivot.empty() || pivot.size() == 2, "data-pivot needs two numbers");
  return pivot.empty() ? Vec2{0.5f, 0.5f} : Vec2{pivot[0], pivot[1]};
}

SpriteBorder ReadBorder(const SvgRoot& root, Vec2 size) {
  const auto numbers = root.Numbers("data-border");
  if (numbers.empty()) return {};
  Require(numbers.size() != 3 && numbers.size() <= 4, "data-border needs one, two or four numbers");
  // The numbers repeat until there are four: "4" becomes 4 4 4 4, and "4 8" becomes 4 8 4 8. Three
  // would not come out even, and are refused above.
  const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
  const SpriteBorder border{side(0), side(1), side(2), side(3)};
  Require(*std::min_element(numbers.begin(), numbers.end()) >= 0.f && border.left + border.right <= size.x &&
              border.bottom + border.top <= size.y,
          "data-border does not fit into the picture");
  return border;
}

// A stretch of one axis of a sliced or tiled sprite.
struct Span {
  float start, length, uvStart, uvLength;
};

// One axis: the two borders, and between them the middle, stretched or repeated.
class Axis {
 public:
  // Borders and `spriteLength` are in the sprite's pixels, `start` and `length` in the units of
  // the rectangle, and `pixelSize` converts the one to the other.
  Axis(float start, float length, float spriteLength, float lowBorder, float highBorder, float pixelSize,
       bool repeats) {
    const float borders = (lowBorder + highBorder) * pixelSize;
    // Borders too long for the rectangle shrink together until they just fill it. Two borders of
    // 10 pixels at pixel size 1 in a length of 10 get the scale 0.5, so 5 each and no middle.
    // Their texture fractions stay whole.
    const float scale = borders > length && borders > 0.f ? pixelSize * length / borders : pixelSize;
    const float middlePixels = spriteLength - lowBorder - highBorder;
    low = {start, lowBorder * scale, 0.f, lowBorder / spriteLength};
    high = {start + length - highBorder * scale, highBorder * scale, 1.f - highBorder / spriteLength,
            highBorder / spriteLength};
    middle = {start + low.length, length - low.length - high.length, low.uvLength, middlePixels / spriteLength};
    // Tiles grow rather than exceed the limit: a middle of 1024 with tiles of 2 would take 512 of
    // them, so they become 4 long and 256 suffice.
    tileLength = repeats && middlePixels > 0.f ? std::max(middlePixels * pixelSize, middle.length / kMaxTilesAcross)
                                               : middle.length;
  }

  template <class Visit>
  void ForEachSpan(Visit visit) const {
    if (low.length > 0.f) visit(low);
    // The last tile is cut, not squeezed: a middle of 25 with tiles of 10 gives 10, 10 and 5, the
    // last with half of the texture stretch. An empty middle skips the loop, so a tile length of
    // zero cannot keep it running.
    for (float done = 0.f; done < middle.length; done += tileLength) {
      const float length = std::min(tileLength, middle.length - done);
      visit(Span{middle.start + done, length, middle.uvStart, middle.uvLength * length / tileLength});
    }
    if (high.length > 0.f) visit(high);
  }

 private:
  Span low, middle, high;
  float tileLength;
};

void AppendPatches(const Sprite& sprite, const Rect& rect, float pixelSize, bool repeats,
                   std::vector<SpritePatch>& patches) {
  const SpriteBorder& border = sprite.Border();
  const Axis across(rect.min.x, rect.size.x, sprite.Size().x, border.left, border.right, pixelSize, repeats);
  const Axis up(rect.min.y, rect.size.y, sprite.Size().y, border.bottom, border.top, pixelSize, repeats);
  // Pairs each vertical span with each horizontal one, the bottom row first. Slicing gives at most
  // nine patches, and fewer where a border is zero. They are added behind what `patches` already
  // holds.
  up.ForEachSpan([&](const Span& y) {
    across.ForEachSpan([&](const Span& x) {
      patches.push_back(
          {Rect{{x.start, y.start}, {x.length, y.length}}, Rect{{x.uvStart, y.uvStart}, {x.uvLength, y.uvLength}}});
    });
  });
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view address) {
  auto& loaded = PerGame<LoadedSprites>().byAddress;
  if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
  const std::string path = Format("art/{}.svg", address);
  std::string svg = ContentFiles::Read(path);
  try {
    // The sprite is made before the map is touched, so a drawing that fails to parse leaves no
    // entry, and a later Load reads the file again.
    return loaded.emplace(address, std::make_shared<Sprite>(std::string(address), std::move(svg))).first->second;
  } catch (const std::runtime_error& error) {
    throw ContentError(Format("{}: {}", path, error.what()));
  }
}

std::shared_ptr<Sprite> Sprite::ReadShared(const ContentNode& node) {
  const std::string& address = node.AsString();
  try {
    return Load(address);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

Sprite::Sprite(std::string newName, std::string newSvg) : name(std::move(newName)), svg(std::move(newSvg)) {
  // Reads the member, since newSvg has been moved from. The size comes first, because pivot and
  // border are worked out from it.
  const SvgRoot root(svg);
  root.RefuseUnknownData({"data-pivot", "data-origin", "data-border", "data-ppu"});
  size = ReadSize(root);
  pivot = ReadPivot(root, size);
  border = ReadBorder(root, size);
  if (const auto density = root.Numbers("data-ppu"); !density.empty()) {
    Require(density.size() == 1 && density[0] > 0.f, "data-ppu needs one number above 0");
    pixelsPerUnit = density[0];
  }
}

Sprite::Sprite(std::shared_ptr<Texture> newTexture)
    : texture(std::move(newTexture)), size(texture->Width(), texture->Height()) {}

TextureRegion Sprite::Region(float scale) const {
  if (texture) return texture->Whole();
  Graphics& graphics = Graphics::Get();
  Atlas& atlas = graphics.GetAtlas();
  if (!graphics.DrawsPixels()) return atlas.White();

  int level = 0;
  float levelScale = std::min(kFinestScale, Atlas::kMaxPictureSize / std::max(size.x, size.y));
  // Large pictures cannot have the finest levels, but keep to the same halvings as the rest.
  if (levelScale < kFinestScale && levelScale > 1.f) levelScale = 1.f;
  // Starting from 2, a wanted scale of 0.5 or 0.55 ends at 0.5, as 0.5 * 1.15 = 0.575 still covers
  // it; 0.6 stays at 1. The last level serves whatever is smaller.
  for (; level + 1 < kLevelCount && levelScale * 0.5f * kUnnoticedStretch >= scale; ++level) levelScale *= 0.5f;

  if (atlas.Holds(levels[level])) return levels[level].region;
  if (graphics.SpreadsPictures()) return RegionWhileRasterising(level, levelScale);
  return Keep(level, Prepare(Rasterise(levelScale), border, size));
}

// Also called on the queue's thread, so it must work from its arguments alone and leave the atlas
// to Keep.
PreparedPicture Sprite::Prepare(const Bitmap& picture, const SpriteBorder& border, Vec2 size) {
  PreparedPicture prepared = Atlas::Prepare(picture);
  prepared.opaque = OpaquePart(picture, border, size);
  prepared.shownCells = ShownCells(picture);
  return prepared;
}

const TextureRegion& Sprite::Keep(int level, const PreparedPicture& picture) const {
  levels[level] = Graphics::Get().GetAtlas().Add(picture);
  return levels[level].region;
}

TextureRegion Sprite::RegionWhileRasterising(int level, float levelScale) const {
  Graphics& graphics = Graphics::Get();
  Atlas& atlas = graphics.GetAtlas();
  std::shared_ptr<RasterJob>& job = rasterising[level];
  // The slot is emptied before Take, which may throw; a later call then starts a new job instead
  // of finding a spent one.
  if (job && job->IsDone()) return Keep(level, std::exchange(job, nullptr)->Take());
  if (!job) {
    // The work captures copies and not the sprite, which may be destroyed while the job waits or
    // runs.
    job = graphics.GetRasterQueue().Start([sized = SizedSvg(levelScale), border = border, size = size] {
      return Prepare(Bitmap::FromSvg(sized), border, size);
    });
  }

  // A finer version shrinks well; a coarser one is a little blurred for the few frames until the picture comes.
  for (int finer = level - 1; finer >= 0; --finer) {
    if (atlas.Holds(levels[finer])) return levels[finer].region;
  }
  for (int coarser = level + 1; coarser < kLevelCount; ++coarser) {
    if (atlas.Holds(levels[coarser])) return levels[coarser].region;
  }
  // A sixteenth of the pixels costs about a sixteenth of the time.
  const int stopGap = std::min(level + kStopGapLevels, kLevelCount - 1);
  // Kept under its own level, so the calls of the next frames find it in the loop above and do not
  // draw it again. Level 1 at scale 1 is bridged by level 3 at 2^-2 = 0.25, if there are that many
  // levels.
  return Keep(stopGap, Prepare(Rasterise(levelScale * std::exp2(static_cast<float>(level - stopGap))), border, size));
}

Bitmap Sprite::Rasterise(float scale) const {
  // A sprite made from a texture has no drawing to scale, so its pixels come back in their own
  // size.
  if (texture) return texture->Read();
  return Bitmap::FromSvg(SizedSvg(scale));
}

std::string Sprite::SizedSvg(float scale) const {
  // Whole pixels, and at least one a side: 40 by 3 at scale 0.125 gives 5 by 1.
  const Vec2 pixels = glm::max(glm::round(size * scale), Vec2{1.f, 1.f});

  // The rasteriser obeys the last of two equal attributes. Stretching the drawing over whole pixels leaves no
  // half-covered edge, which would show as a seam between tiles.
  const SvgRoot root(svg);
  // The viewBox is written out even if the file has none; without it, a new width and height would
  // crop the drawing instead of scaling it.
  const Rect box = ReadViewBox(root, size);
  const std::string resized = Format(" width='{}' height='{}' viewBox='{} {} {} {}' preserveAspectRatio='none'",
                                     pixels.x, pixels.y, box.min.x, box.min.y, box.size.x, box.size.y);
  return std::string(svg).insert(root.End(), resized);
}

void Sprite::Slice(const Rect& rect, float pixelSize, std::vector<SpritePatch>& patches) const {
  AppendPatches(*this, rect, pixelSize, false, patches);
}

void Sprite::Tile(const Rect& rect, float pixelSize, std::vector<SpritePatch>& patches) const {
  AppendPatches(*this, rect, pixelSize, true, patches);
}

}  // namespace lf
