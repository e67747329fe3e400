// The one texture that holds every sprite and glyph in use, so that they can share a draw call. It grows page by page,
// and is emptied between two frames when it has grown too far: check an entry with Holds() before each use,
// and add its picture again if it is gone.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace lf {

struct AtlasEntry {
  TextureRegion region;
  uint32_t generation = 0;  // 0: never added
};

// A picture made ready to go into the atlas, which any thread can do: padded with its edge pixels and premultiplied,
// and with what its region says of its pixels.
struct PreparedPicture {
  Bitmap padded;
  Rect opaque;
  uint64_t shownCells = ~uint64_t{0};
  Rect solid;
  Color32 solidColour;
};

class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPageBudget = 8;  // of 16 MB each; with more it is emptied
  static constexpr int kPadding = 1;
  static constexpr int kMaxPictureSize = kPageSize - 2 * kPadding;

  explicit Atlas(std::shared_ptr<Renderer> renderer);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  bool Holds(const AtlasEntry& entry) const { return entry.generation == generation; }
  // Changes each time the atlas is emptied.
  uint32_t Generation() const { return generation; }
  // The picture's edge pixels are repeated around it, so that tiles and slices meet without a seam.
  AtlasEntry Add(const Bitmap& picture) { return Add(Prepare(picture)); }
  AtlasEntry Add(const PreparedPicture& picture);
  static PreparedPicture Prepare(const Bitmap& picture);
  // A white glyph from 8-bit coverage, top row first, `pitch` bytes a row. It gets a transparent surround.
  AtlasEntry AddCoverage(int width, int height, int pitch, const uint8_t* coverage);
  // Plain white, for untextured shapes.
  const TextureRegion& White();

  int PageCount() const { return static_cast<int>(pageFill.size()); }
  // Only between frames: regions that a draw list holds lose their pixels.
  void EmptyIfOvergrown();

 private:
  struct Shelf {
    int page, y, height, usedWidth;
  };

  AtlasEntry Store(const Bitmap& padded);
  Shelf& ShelfFor(int width, int height);
  int PageWithRoom(int height);

  std::shared_ptr<Renderer> renderer;
  TextureId texture = 0;
  int allocatedPages = 0;
  uint32_t generation = 1;
  std::vector<int> pageFill;  // rows taken by shelves
  std::vector<Shelf> shelves;
  AtlasEntry white;
};

}  // namespace lf
