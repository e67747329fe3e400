#include "engine/render/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/Renderer.h"

namespace lf {
namespace {

constexpr int kFirstPages = 4;
constexpr int kShelfStep = 8;  // shelf heights are rounded up to this, so that similar pictures share one
// A solid part narrower or lower than this many pixels of the picture is not worth the draw that fills it.
constexpr int kLeastSolidSide = 4;

// Finds the largest rectangle of the picture where every pixel and all eight around it are the same opaque colour, in
// `padded`, premultiplied, whose edge pixels are repeated around the picture. Inside that rectangle the smooth filter
// reads nothing else: at any point of it, the four pixels it mixes lie within half a pixel of the rectangle.
void FindSolidPart(PreparedPicture& prepared, int padding) {
  const Bitmap& padded = prepared.padded;
  const int width = padded.Width() - 2 * padding, height = padded.Height() - 2 * padding;
  // For each row of the picture, padding included, whether a pixel is opaque and the same as those on either side.
  std::vector<uint8_t> levelRows[3];
  const auto level = [&](int row, std::vector<uint8_t>& flags) {
    flags.assign(static_cast<size_t>(width), 0);
    const Color32* line = &padded.At(padding - 1, row + padding);
    for (int x = 0; x < width; ++x)
      flags[x] = line[x + 1].a == 255 && line[x] == line[x + 1] && line[x + 2] == line[x + 1];
  };
  level(-1, levelRows[0]);
  level(0, levelRows[1]);
  const auto isSolid = [&](int x, int y, const std::vector<uint8_t>& below, const std::vector<uint8_t>& at,
                           const std::vector<uint8_t>& above) {
    if (!at[x] || !below[x] || !above[x]) return false;
    const Color32& centre = padded.At(x + padding, y + padding);
    return padded.At(x + padding, y + padding - 1) == centre && padded.At(x + padding, y + padding + 1) == centre;
  };
  // Row by row, how many solid pixels stand in each column up to this row; the largest rectangle under that outline
  // is found with a stack of rising heights.
  std::vector<int> heights(static_cast<size_t>(width) + 1, 0);
  std::vector<int> rising;
  int64_t bestArea = 0;
  int bestLeft = 0, bestRight = 0, bestBottom = 0, bestTop = 0;
  for (int y = 0; y < height; ++y) {
    // Row r is kept at (r + 1) % 3.
    const std::vector<uint8_t>& below = levelRows[y % 3];
    const std::vector<uint8_t>& at = levelRows[(y + 1) % 3];
    std::vector<uint8_t>& above = levelRows[(y + 2) % 3];
    level(y + 1, above);
    for (int x = 0; x < width; ++x) heights[x] = isSolid(x, y, below, at, above) ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tall = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int64_t area = int64_t{tall} * (x - left);
        if (area > bestArea && tall >= kLeastSolidSide && x - left >= kLeastSolidSide) {
          bestArea = area, bestLeft = left, bestRight = x, bestBottom = y + 1 - tall, bestTop = y + 1;
        }
      }
      rising.push_back(x);
    }
  }
  if (bestArea == 0) return;
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  prepared.solid = Rect::FromMinMax(Vec2(bestLeft, bestBottom) / size, Vec2(bestRight, bestTop) / size);
  prepared.solidColour = padded.At(bestLeft + padding, bestBottom + padding);
}

}  // namespace

Atlas::Atlas(std::shared_ptr<Renderer> renderer) : renderer(std::move(renderer)) {}

Atlas::~Atlas() {
  if (texture) renderer->DestroyTexture(texture);
}

PreparedPicture Atlas::Prepare(const Bitmap& picture) {
  if (picture.IsEmpty()) throw std::invalid_argument("An empty picture cannot go into the atlas");
  PreparedPicture prepared{.padded = Bitmap(picture.Width() + 2 * kPadding, picture.Height() + 2 * kPadding)};
  Bitmap& padded = prepared.padded;
  for (int y = 0; y < padded.Height(); ++y) {
    const Color32* from = &picture.At(0, std::clamp(y - kPadding, 0, picture.Height() - 1));
    Color32* to = std::fill_n(&padded.At(0, y), kPadding, from[0]);
    to = std::copy_n(from, picture.Width(), to);
    std::fill_n(to, kPadding, from[picture.Width() - 1]);
  }
  padded.Premultiply();
  FindSolidPart(prepared, kPadding);
  return prepared;
}

AtlasEntry Atlas::Add(const PreparedPicture& picture) {
  AtlasEntry entry = Store(picture.padded);
  entry.region.opaque = picture.opaque;
  entry.region.shownCells = picture.shownCells;
  entry.region.solid = picture.solid;
  entry.region.solidColour = picture.solidColour;
  return entry;
}

AtlasEntry Atlas::AddCoverage(int width, int height, int pitch, const uint8_t* coverage) {
  Bitmap padded(width + 2 * kPadding, height + 2 * kPadding);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const uint8_t value = coverage[row * pitch + x];
      padded.At(x + kPadding, height - 1 - row + kPadding) = {value, value, value, value};
    }
  }
  return Store(padded);
}

const TextureRegion& Atlas::White() {
  if (!Holds(white)) {
    white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    white.region.opaque = {{0.f, 0.f}, {1.f, 1.f}};
    white.region.solid = white.region.opaque;
    white.region.solidColour = {255, 255, 255, 255};
  }
  return white.region;
}

void Atlas::EmptyIfOvergrown() {
  if (PageCount() <= kPageBudget) return;
  pageFill.clear();
  shelves.clear();
  ++generation;
}

AtlasEntry Atlas::Store(const Bitmap& padded) {
  if (padded.Width() > kPageSize || padded.Height() > kPageSize) {
    throw std::invalid_argument("The picture is larger than a page of the atlas");
  }
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  const Vec2 corner{shelf.usedWidth, shelf.y};
  renderer->Upload(texture, shelf.page, shelf.usedWidth, shelf.y, padded);
  shelf.usedWidth += padded.Width();

  const Vec2 min = corner + static_cast<float>(kPadding);
  const Vec2 max = corner + Vec2{padded.Width() - kPadding, padded.Height() - kPadding};
  constexpr float kTexel = 1.f / kPageSize;
  return {{texture, shelf.page, min * kTexel, max * kTexel}, generation};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    const bool wastesLittle = shelf.height <= rounded + rounded / 2;
    if (shelf.height >= height && wastesLittle && shelf.usedWidth + width <= kPageSize) return shelf;
  }
  const int page = PageWithRoom(rounded);
  shelves.push_back({page, pageFill[page], rounded, 0});
  pageFill[page] += rounded;
  return shelves.back();
}

int Atlas::PageWithRoom(int height) {
  for (int page = 0; page < PageCount(); ++page) {
    if (pageFill[page] + height <= kPageSize) return page;
  }
  pageFill.push_back(0);
  if (PageCount() > allocatedPages) {
    // Growing copies every page that is there, which takes a software rasteriser a long frame: so pages are made a
    // few at a time. Each picture is stored with its padding, so nothing is read from a page but what was uploaded to
    // it, and a page need not start clear.
    const int pages = std::min(std::max(kFirstPages, allocatedPages * 2), kPageBudget + 1);
    if (texture) {
      renderer->AddPages(texture, pages - allocatedPages);
      allocatedPages = pages;
    } else {
      // Where the renderer can make room beside the frames, only the first page is made at once, for the first
      // picture, and the room for the first few beside the frames.
      allocatedPages = renderer->CanPreparePages() ? 1 : pages;
      texture = renderer->CreateTexture(kPageSize, kPageSize, allocatedPages);
      renderer->PreparePages(texture, pages);
    }
  }
  return PageCount() - 1;
}

}  // namespace lf
