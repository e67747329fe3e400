// Every texture is an array texture: the atlas has many pages and still costs one look-up a pixel, which matters where
// the pixels are drawn in software. For the same reason a target that is cleared and drawn again is drawn again only
// where its quads or their pictures changed since it was last drawn: most frames of a page change only a small part of
// it, and a pixel that is drawn costs far more than a quad that is compared.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

// Each quad is drawn at a depth of its own that grows with its place in the list, so that the covers drawn before the
// quads can hide what lies behind them (see DrawList::Cover). A depth is a whole number; this spaces them four steps
// of a 24-bit depth buffer apart, which every rounding of the driver keeps in order. Past the middle of the range, as
// only a list too long for covers reaches, they all share it rather than fall beyond it.
constexpr const char* kDepthOf = R"(
float DepthOf(float depth) { return min(depth * 4.76837158203125e-7 - 1.0, 0.0); }
)";
// Depths run to 2 + 2 x the last quad's index, and stay within the depth buffer's range up to this many quads.
constexpr int kMostCoveredQuads = 1 << 20;

constexpr const char* kVertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndPage;
layout(location = 2) in vec4 vertexLight;
layout(location = 3) in vec4 vertexDark;
#ifdef UNTINTED
out vec3 uvOnPage;
#else
out vec2 uv;
flat out float page;
out vec4 light;
out vec4 dark;
#endif
void main() {
#ifdef UNTINTED
  uvOnPage = uvAndPage;
#else
  uv = uvAndPage.xy;
  page = uvAndPage.z;
  light = vertexLight;
  dark = vertexDark;
#endif
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, DepthOf(float(gl_VertexID / 4) * 2.0 + 2.0), 1.0);
})";

constexpr const char* kCoverVertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in float depth;
layout(location = 2) in vec4 colour;
flat out vec4 paint;
void main() {
  paint = colour;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, DepthOf(depth), 1.0);
})";

constexpr const char* kCoverFragmentShader = R"(
precision highp float;
flat in vec4 paint;
out vec4 result;
void main() { result = paint; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform mediump sampler2DArray picture;
out vec4 result;

#ifdef UNTINTED
// The picture as it is: a pixel takes one look-up and nothing else, and each corner carries only where it lies in
// the picture, which a software driver sets up for each triangle at less cost. The page is the same at every corner,
// so it comes through unchanged, and the look-up rounds it to a whole page in any case.
in vec3 uvOnPage;
void main() { result = texture(picture, uvOnPage); }
#else
in vec2 uv;
flat in float page;
in vec4 light;
in vec4 dark;

#ifdef EFFECTS
uniform mediump sampler2DArray backdrop;
uniform vec2 targetSize, origin;
uniform float time, shine, wobble;
uniform bool hasBackdrop;

vec4 WithEffects(vec4 texel) {
  vec2 pixel = gl_FragCoord.xy - origin;
  vec2 place = pixel / targetSize.y;
  if (hasBackdrop) {
    vec2 ripple = sin(place.yx * 70.0 + time * 7.0) * wobble * targetSize.y;
    texel.rgb = texture(backdrop, vec3((pixel + ripple) / targetSize, 0.0)).rgb * texel.a;
  }
  float sweep = fract((place.x + place.y * 0.5) * 1.2 - time * 0.5);
  float band = 1.0 - smoothstep(0.015, 0.045, abs(sweep - 0.5));
  texel.rgb = mix(texel.rgb, vec3(texel.a), band * shine);
  return texel;
}
#endif

void main() {
  vec4 texel = texture(picture, vec3(uv, page));
#ifdef EFFECTS
  texel = WithEffects(texel);
#endif
#ifdef DARK
  vec3 rgb = texel.rgb * light.rgb + (texel.a - texel.rgb) * dark.rgb;
  float grey = dot(rgb, vec3(0.3, 0.59, 0.11));
  result = vec4(mix(vec3(grey), rgb, dark.a), texel.a * light.a);
#else
  result = texel * light;
#endif
}
#endif)";

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {"#version 300 es\n", defines, stage == GL_VERTEX_SHADER ? kDepthOf : "", source};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

struct Program {
  explicit Program(const char* defines, const char* vertexShader = kVertexShader,
                   const char* fragmentShader = kFragmentShader)
      : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, defines, vertexShader);
    Attach(id, GL_FRAGMENT_SHADER, defines, fragmentShader);
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
      char reason[512] = "";
      glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
      glDeleteProgram(id);
      throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

  GLuint id;
};

struct GlTexture {
  GLuint name = 0;
  int width = 0, height = 0, pages = 1;
  TextureFormat format = TextureFormat::Rgba8;
  std::vector<uint64_t> changedAt;  // for each page, the renderer's count of changes when its pixels last changed
};

// What a target showed after it was last cleared and drawn.
struct Drawn {
  std::vector<Vertex> vertices;
  std::vector<DrawList::Batch> batches;
  Vec2 size{0.f, 0.f};
  Color clear;
  float time = 0.f;
  uint64_t changesSeen = 0;  // pages changed after this count are news to the target
};

// A corner of a cover as the graphics card gets it.
struct CoverVertex {
  Vec2 position;
  float depth;
  Color32 colour;
};

// A quad of a draw list with what its draw call adds to it.
struct DrawnQuad {
  const DrawList::Batch* batch;
  const Vertex* corners;

  bool operator==(const DrawnQuad& other) const {
    const DrawList::Batch& a = *batch;
    const DrawList::Batch& b = *other.batch;
    return a.texture == b.texture && a.clip == b.clip && a.effects == b.effects && a.usesDark == b.usesDark &&
           a.usesLight == b.usesLight && std::memcmp(corners, other.corners, 4 * sizeof(Vertex)) == 0;
  }
};

void ListQuads(std::span<const DrawList::Batch> batches, const Vertex* vertices, std::vector<DrawnQuad>& quads) {
  quads.clear();
  for (const DrawList::Batch& batch : batches) {
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad)
      quads.push_back({&batch, vertices + static_cast<size_t>(quad) * 4});
  }
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  return right > left && top > bottom ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

bool IsEmpty(const PixelRect& rect) { return rect.width <= 0 || rect.height <= 0; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

int64_t AreaOf(const PixelRect& rect) { return IsEmpty(rect) ? 0 : int64_t{rect.width} * rect.height; }

// Every pixel whose centre the quad may cover, within `clip`.
PixelRect PixelsOf(const Vertex* quad, const PixelRect& clip) {
  Vec2 low = quad[0].position, high = low;
  for (int corner = 1; corner < 4; ++corner) {
    low = glm::min(low, quad[corner].position);
    high = glm::max(high, quad[corner].position);
  }
  // A corner that is not a number could cover anything.
  if (!(low.x == low.x && low.y == low.y && high.x == high.x && high.y == high.y)) return clip;
  const auto within = [](float value, int min, int max) {
    return static_cast<int>(std::clamp(value, static_cast<float>(min), static_cast<float>(max)));
  };
  const int left = within(std::floor(low.x), clip.x, clip.x + clip.width);
  const int bottom = within(std::floor(low.y), clip.y, clip.y + clip.height);
  const int right = within(std::ceil(high.x), clip.x, clip.x + clip.width);
  const int top = within(std::ceil(high.y), clip.y, clip.y + clip.height);
  return right > left && top > bottom ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

// The parts of a target to draw again, as a few rectangles; a part that changed far from the others gets its own, so
// that the space between them is not drawn for nothing.
class ChangedParts {
 public:
  static constexpr size_t kMost = 8;

  void Add(const PixelRect& rect) {
    if (IsEmpty(rect)) return;
    // Within a part, it would only be merged into that part again.
    for (const PixelRect& part : parts) {
      if (Intersection(part, rect) == rect) return;
    }
    parts.push_back(rect);
    // Two parts become one where that draws little more than the two would, or where there are too many.
    while (parts.size() > 1) {
      size_t bestA = 0, bestB = 0;
      int64_t bestWaste = INT64_MAX;
      for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) {
          const int64_t waste = AreaOf(Union(parts[a], parts[b])) - AreaOf(parts[a]) - AreaOf(parts[b]) +
                                AreaOf(Intersection(parts[a], parts[b]));
          if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
      }
      if (parts.size() <= kMost && bestWaste > kLeastWaste) break;
      parts[bestA] = Union(parts[bestA], parts[bestB]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
  }

  std::span<const PixelRect> Parts() const { return parts; }
  int64_t Area() const {
    int64_t area = 0;
    for (const PixelRect& part : parts) area += AreaOf(part);
    return area;
  }

 private:
  // Pixels that cost less to draw than another pass over the quads.
  static constexpr int64_t kLeastWaste = 64 * 64;
  std::vector<PixelRect> parts;
};

// A texture's storage made on a thread of its own, with a context that shares textures with the renderer's.
class PreparedStorage {
 public:
  PreparedStorage(std::unique_ptr<SharedContext> context, TextureId id, int width, int height, int pages)
      : context(std::move(context)), id(id), width(width), height(height), pages(pages) {
    worker = std::thread([this] { Make(); });
  }
  PreparedStorage(const PreparedStorage&) = delete;
  PreparedStorage& operator=(const PreparedStorage&) = delete;
  // A storage that nobody took is deleted.
  ~PreparedStorage() {
    if (const GLuint left = Take()) glDeleteTextures(1, &left);
  }

  bool Fits(TextureId texture, int pageCount) const { return texture == id && pageCount == pages; }
  TextureId Id() const { return id; }
  // Waits for the thread; 0 if it could not make the storage.
  GLuint Take() {
    if (worker.joinable()) worker.join();
    context.reset();
    return std::exchange(name, 0);
  }

 private:
  void Make() {
    if (!context->MakeCurrent()) {
      context->Release();
      return;
    }
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, pages);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    // Done before the other context uses it.
    glFinish();
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &name);
      name = 0;
    }
    context->Release();
  }

  std::unique_ptr<SharedContext> context;
  TextureId id;
  int width, height, pages;
  GLuint name = 0;
  std::thread worker;
};

class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(SharedContextMaker makeShared) : makeShared(std::move(makeShared)) {
    glGenFramebuffers(1, &framebuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenVertexArrays(1, &coverArray);
    glGenBuffers(1, &coverBuffer);
    DescribeVertices();
    glClearDepthf(0.f);
    glDepthFunc(GL_GREATER);
  }

  ~GlRenderer() override {
    prepared.reset();
    for (const auto& [id, texture] : textures) glDeleteTextures(1, &texture.name);
    glDeleteRenderbuffers(1, &depthBuffer);
    if (flushed) glDeleteSync(flushed);
    glDeleteBuffers(1, &coverBuffer);
    glDeleteVertexArrays(1, &coverArray);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &framebuffer);
  }

  bool DrawsPixels() const override { return true; }

  TextureId CreateTexture(int width, int height, int pages, TextureFormat format) override {
    GlTexture texture = Allocate(width, height, pages, format);
    Target(texture, 0);
    Clear({0.f, 0.f, 0.f, 0.f});
    ChangedAll(texture);
    textures[++lastId] = std::move(texture);
    return lastId;
  }

  void AddPages(TextureId id, int count) override {
    GlTexture& old = textures.at(id);
    GlTexture grown = TakePrepared(id, old.width, old.height, old.pages + count, old.format);
    for (int page = 0; page < old.pages; ++page) {
      Target(old, page);
      glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, old.width, old.height);
    }
    glDeleteTextures(1, &old.name);
    ChangedAll(grown);
    old = std::move(grown);
  }

  bool CanPreparePages() const override { return static_cast<bool>(makeShared); }

  void PreparePages(TextureId id, int pages) override {
    if (!makeShared || prepared) return;
    const GlTexture& texture = textures.at(id);
    // The storage made beside the frames is always full colour.
    if (pages <= texture.pages || texture.format != TextureFormat::Rgba8) return;
    if (std::unique_ptr<SharedContext> context = makeShared()) {
      prepared = std::make_unique<PreparedStorage>(std::move(context), id, texture.width, texture.height, pages);
    } else {
      makeShared = {};  // the driver has none to give
    }
  }

  void DestroyTexture(TextureId id) override {
    if (prepared && prepared->Id() == id) prepared.reset();
    glDeleteTextures(1, &textures.at(id).name);
    textures.erase(id);
    drawn.erase(id);
  }

  void SetFilter(TextureId id, TextureFilter filter) override {
    Bind(id);
    FilterBound(filter);
    if (const auto found = textures.find(id); found != textures.end()) ChangedAll(found->second);
  }

  void Upload(TextureId id, int page, int x, int y, const Bitmap& pixels) override {
    Bind(id);
    const auto found = textures.find(id);
    if (found != textures.end() && found->second.format == TextureFormat::Rgb565) {
      // Without alpha the card takes only red, green and blue, packed without padding.
      std::vector<uint8_t> colours;
      colours.reserve(static_cast<size_t>(pixels.Width()) * pixels.Height() * 3);
      for (int row = 0; row < pixels.Height(); ++row) {
        for (int column = 0; column < pixels.Width(); ++column) {
          const Color32& pixel = pixels.At(column, row);
          colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});
        }
      }
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGB, GL_UNSIGNED_BYTE,
                      colours.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.Data());
    }
    if (found != textures.end() && page < found->second.pages) found->second.changedAt[page] = ++changes;
  }

  void Download(TextureId id, Bitmap& pixels) override {
    Target(textures.at(id), 0);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  }

  void Draw(const DrawList& list, TextureId targetId, std::optional<Color> clear) override {
    ChangedParts changed;
    FindChangedParts(list, targetId, clear, changed);
    DrawChanged(list, targetId, clear, changed);
  }

  // The back buffer holds nothing that can be relied on after a swap, so a frame drawn straight into the window is
  // drawn whole, and fills again what did not change since the frame before, for nothing. Through the canvas, which
  // keeps its pixels, only what changed is drawn, but the whole is copied once more. The frame goes straight to the
  // window where what it would fill for nothing is at most that one copy: where most of it changed, or where what
  // stayed the same draws little, such as a background and a few moving things.
  void Show(const DrawList& list, const Color& clear, TextureId canvasId, const PixelRect& area,
            const PixelRect& window) override {
    const GlTexture& canvas = textures.at(canvasId);
    const bool isAreaSize =
        canvas.width == area.width && canvas.height == area.height && list.Size() == Vec2(area.width, area.height);
    ChangedParts changed;
    const bool isLittleChange = FindChanges(list, shown, clear, changed);
    const int64_t copied = AreaOf(area);
    const bool isStraight = isAreaSize && (!isLittleChange || FillOutside(list, changed, copied) <= copied);
    if (!isStraight) {
      // Where the canvas showed the last frame, what changed since is what the canvas must draw again.
      const auto before = drawn.find(canvasId);
      if (isAreaSize && isLittleChange && canvasId == shownCanvas && before != drawn.end() &&
          before->second.changesSeen == shown.changesSeen && canvas.changedAt[0] <= shown.changesSeen) {
        DrawChanged(list, canvasId, clear, changed);
      } else {
        Draw(list, canvasId, clear);
      }
      Present(canvasId, area, window);
      shownCanvas = canvasId;
    } else {
      // The whole window is cleared first, which costs a driver far less than a clear within a scissor.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDisable(GL_SCISSOR_TEST);
      const bool covers = CanCover(list) && WindowHasDepth();
      Clear(clear, covers);
      ClearAround(area, window);
      const PixelRect whole{0, 0, area.width, area.height};
      // What shows the canvas is left out, as it is where the frame goes through the canvas.
      DrawParts(list, std::nullopt, std::span(&whole, 1), area, canvasId, covers ? Depth::Cleared : Depth::None);
      // The canvas keeps what it showed, and what it was drawn with, for a later frame.
      shownCanvas = 0;
    }
    Remember(shown, list, clear);
  }

  // Drawn as one quad by the program that draws everything else, same size or scaled. A software driver makes its
  // code for each way of drawing the first time: a blit to the window took it 40 ms for each of the two. The frame is
  // opaque, so it is copied over whatever the window held, without a blend, and only the rest of the window is
  // cleared.
  void Present(TextureId id, const PixelRect& area, const PixelRect& window) override {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearAround(area, window);
    glViewport(area.x, area.y, area.width, area.height);
    constexpr Color32 kWhite{255, 255, 255, 255};
    const Vertex corners[] = {{{0.f, 0.f}, {0.f, 0.f, 0.f}, kWhite, {}},
                              {{1.f, 0.f}, {1.f, 0.f, 0.f}, kWhite, {}},
                              {{1.f, 1.f}, {1.f, 1.f, 0.f}, kWhite, {}},
                              {{0.f, 1.f}, {0.f, 1.f, 0.f}, kWhite, {}}};
    UploadQuads(corners);
    glDisable(GL_BLEND);
    glUseProgram(untinted.id);
    glUniform2f(untinted.Uniform("targetSize"), 1.f, 1.f);
    Bind(id);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  }

  // The fence tells another context when what was drawn before it is done.
  void Flush() override {
    if (flushed) glDeleteSync(flushed);
    flushed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
  }

  void WaitForFlushed() override {
    constexpr GLuint64 kLongestWait = 2'000'000'000;  // nanoseconds; a driver that takes longer shows what it has
    if (flushed) glClientWaitSync(flushed, 0, kLongestWait);
  }

 private:
  // Fills `changed` with the parts of the target that drawing the list into it must draw again; false, and the whole
  // target, where all of it must be drawn.
  bool FindChangedParts(const DrawList& list, TextureId targetId, std::optional<Color> clear, ChangedParts& changed) {
    const GlTexture& target = textures.at(targetId);
    const auto before = drawn.find(targetId);
    // Pixels put into the target otherwise than by its last draw are not what that draw left.
    const bool isAsDrawn = before != drawn.end() && target.changedAt[0] <= before->second.changesSeen;
    if (clear && isAsDrawn && FindChanges(list, before->second, *clear, changed)) return true;
    changed = {};
    changed.Add({0, 0, target.width, target.height});
    return false;
  }

  void DrawChanged(const DrawList& list, TextureId targetId, std::optional<Color> clear, const ChangedParts& changed) {
    GlTexture& target = textures.at(targetId);
    Target(target, 0);
    if (!changed.Parts().empty() && (clear || !list.Batches().empty())) {
      const bool covers = CanCover(list) && AttachDepth(target.width, target.height);
      DrawParts(list, clear, changed.Parts(), {0, 0, target.width, target.height}, targetId,
                covers ? Depth::ToClear : Depth::None);
      if (covers) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
      target.changedAt[0] = ++changes;
    } else {
      glViewport(0, 0, target.width, target.height);
    }
    if (!clear) {
      drawn.erase(targetId);
      return;
    }
    Remember(drawn[targetId], list, *clear);
  }

  // The pixels that the list's quads fill outside the changed parts, counted until they are more than `enough`. Where
  // parts overlap, a pixel in both is taken off twice, which errs towards drawing straight.
  static int64_t FillOutside(const DrawList& list, const ChangedParts& changed, int64_t enough) {
    int64_t fill = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount && fill <= enough; ++quad) {
        const PixelRect pixels = PixelsOf(list.Vertices().data() + static_cast<size_t>(quad) * 4, batch.clip);
        int64_t outside = AreaOf(pixels);
        for (const PixelRect& part : changed.Parts()) outside -= AreaOf(Intersection(pixels, part));
        fill += std::max<int64_t>(outside, 0);
      }
    }
    return fill;
  }

  void Remember(Drawn& record, const DrawList& list, const Color& clear) const {
    record.vertices.assign(list.Vertices().begin(), list.Vertices().end());
    record.batches.assign(list.Batches().begin(), list.Batches().end());
    record.size = list.Size();
    record.clear = clear;
    record.time = list.Time();
    record.changesSeen = changes;
  }

  // How the bound framebuffer's depth is used: not at all, or for the list's covers, cleared with each part or already
  // cleared.
  enum class Depth { None, ToClear, Cleared };

  // Into the bound framebuffer, whose `area` the list fills: clears `parts` of the list, unless `clear` is none, and
  // draws into them. What shows `targetId`, the texture drawn into (or that the frame would be drawn into), is left
  // out: it cannot be read meanwhile.
  void DrawParts(const DrawList& list, std::optional<Color> clear, std::span<const PixelRect> parts,
                 const PixelRect& area, TextureId targetId, Depth depth) {
    glViewport(area.x, area.y, area.width, area.height);
    if (!list.Batches().empty()) UploadQuads(list.Vertices());
    const size_t hidingOnly = depth == Depth::None ? 0 : UploadCovers(list, targetId);
    const bool hasCovers = depth != Depth::None && !coverVertices.empty();
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& part : parts) {
      const bool clearsDepth = hasCovers && depth == Depth::ToClear;
      if (clear || clearsDepth) {
        // A whole target is cleared without the scissor, which a driver does at far less cost.
        const bool isWhole = area.x == 0 && area.y == 0 && part == PixelRect{0, 0, area.width, area.height};
        if (isWhole) glDisable(GL_SCISSOR_TEST);
        Scissor(part, area);
        if (clear) {
          Clear(*clear, clearsDepth);
        } else {
          glDepthMask(GL_TRUE);
          glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
      }
      if (hasCovers) DrawCovers(list, part, area, hidingOnly);
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      for (const DrawList::Batch& batch : list.Batches()) {
        // A texture cannot be read while it is drawn into, as when a refracting thing is in the view that it
        // refracts.
        if (targetId != 0 && (batch.texture == targetId || batch.effects.backdrop == targetId)) continue;
        if (const PixelRect shown = Intersection(batch.clip, part); !IsEmpty(shown)) {
          DrawBatch(list, batch, shown, area);
        }
      }
      glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // Whether the list has covers that the depth buffer can keep apart.
  static bool CanCover(const DrawList& list) {
    return !list.Covers().empty() && list.Vertices().size() / 4 <= static_cast<size_t>(kMostCoveredQuads);
  }

  // What glGetError says of the calls after this, and not of any before.
  static void ForgetErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
  }

  bool WindowHasDepth() {
    if (windowDepthBits < 0) {
      ForgetErrors();
      GLint bits = 0;
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
      windowDepthBits = glGetError() == GL_NO_ERROR ? bits : 0;
    }
    return windowDepthBits >= 24;
  }

  // Gives the bound framebuffer a depth buffer at least as large as its target; false where the driver has none.
  bool AttachDepth(int width, int height) {
    if (width > depthWidth || height > depthHeight) {
      if (!depthBuffer) glGenRenderbuffers(1, &depthBuffer);
      ForgetErrors();
      glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
      depthWidth = std::max(width, depthWidth), depthHeight = std::max(height, depthHeight);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, depthWidth, depthHeight);
      if (glGetError() != GL_NO_ERROR) {
        glDeleteRenderbuffers(1, &depthBuffer);
        depthBuffer = 0, depthWidth = INT32_MAX, depthHeight = INT32_MAX;
      }
    }
    if (!depthBuffer) return false;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    return false;
  }

  // Uploads the list's covers that are drawn into this target: those that only hide first, then the painted ones,
  // nearest first, so that a pixel is painted once. Gives the count of those that only hide.
  size_t UploadCovers(const DrawList& list, TextureId targetId) {
    coverVertices.clear();
    const auto add = [this](const DrawList::Cover& cover) {
      const float depth = static_cast<float>(cover.depth);
      for (const Vec2& corner : {cover.min, Vec2{cover.min.x, cover.max.y}, cover.max, Vec2{cover.max.x, cover.min.y}})
        coverVertices.push_back({corner, depth, cover.colour});
    };
    const std::span<const DrawList::Cover> covers = list.Covers();
    for (const DrawList::Cover& cover : covers) {
      if (!cover.isPainted && cover.texture != targetId) add(cover);
    }
    const size_t hidingOnly = coverVertices.size() / 4;
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
      if (cover->isPainted && cover->texture != targetId) add(*cover);
    }
    if (coverVertices.empty()) return 0;
    glBindVertexArray(coverArray);
    glBindBuffer(GL_ARRAY_BUFFER, coverBuffer);
    glBufferData(GL_ARRAY_BUFFER, coverVertices.size() * sizeof(CoverVertex), coverVertices.data(), GL_STREAM_DRAW);
    EnsureIndices(coverVertices.size());
    glBindVertexArray(vertexArray);
    return hidingOnly;
  }

  // Draws the covers into `part` and leaves the depth test on for the quads.
  void DrawCovers(const DrawList& list, const PixelRect& part, const PixelRect& area, size_t hidingOnly) {
    constexpr int kIndicesPerQuad = 6;
    Scissor(part, area);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUseProgram(covering.id);
    glUniform2f(covering.Uniform("targetSize"), list.Size().x, list.Size().y);
    glBindVertexArray(coverArray);
    if (hidingOnly > 0) {
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(hidingOnly * kIndicesPerQuad), GL_UNSIGNED_INT, nullptr);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    if (const size_t painted = coverVertices.size() / 4 - hidingOnly; painted > 0) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(painted * kIndicesPerQuad), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(hidingOnly * kIndicesPerQuad * sizeof(GLuint)));
    }
    glBindVertexArray(vertexArray);
    glDepthMask(GL_FALSE);
  }

  // A part of the list, whose (0, 0) lies at the area's corner.
  static void Scissor(const PixelRect& part, const PixelRect& area) {
    glScissor(area.x + part.x, area.y + part.y, part.width, part.height);
  }

  // Black in the window around the area.
  static void ClearAround(const PixelRect& area, const PixelRect& window) {
    const int right = area.x + area.width, top = area.y + area.height;
    const PixelRect around[] = {{0, 0, area.x, window.height},
                                {right, 0, window.width - right, window.height},
                                {area.x, 0, area.width, area.y},
                                {area.x, top, area.width, window.height - top}};
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& part : around) {
      if (IsEmpty(part)) continue;
      glScissor(part.x, part.y, part.width, part.height);
      Clear({0.f, 0.f, 0.f, 1.f});
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // The storage that PreparePages made, if it fits; else one made now.
  GlTexture TakePrepared(TextureId id, int width, int height, int pages, TextureFormat format) {
    if (!prepared || !prepared->Fits(id, pages)) return Allocate(width, height, pages, format);
    const GLuint name = prepared->Take();
    prepared.reset();
    if (!name) return Allocate(width, height, pages, format);
    GlTexture texture{name, width, height, pages, format};
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.name);
    SetWrapAndFilter();
    return texture;
  }

  static void SetWrapAndFilter() {
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    FilterBound(TextureFilter::Bilinear);
  }

  static GlTexture Allocate(int width, int height, int pages, TextureFormat format) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(width, height) > limit) throw std::runtime_error("The texture is too large for this graphics card");
    GlTexture texture{0, width, height, pages, format};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, format == TextureFormat::Rgb565 ? GL_RGB565 : GL_RGBA8, width, height,
                   pages);
    SetWrapAndFilter();
    return texture;
  }

  void ChangedAll(GlTexture& texture) { texture.changedAt.assign(static_cast<size_t>(texture.pages), ++changes); }

  // Adds to `changed` where the list shows something other than `before` did; false if that is too much of the target
  // to be worth drawing in parts. The quads are matched in their order, so that one that comes or goes changes only
  // where it lies.
  bool FindChanges(const DrawList& list, const Drawn& before, const Color& clear, ChangedParts& changed) {
    if (before.clear != clear || list.Size() != before.size) return false;
    ListQuads(list.Batches(), list.Vertices().data(), quadsNow);
    ListQuads(before.batches, before.vertices.data(), quadsThen);
    // Past three quarters of the target, one pass over the whole costs less than passes over its parts.
    const int64_t most = static_cast<int64_t>(list.Size().x * list.Size().y) * 3 / 4;
    bool isTooMuch = false;
    const auto add = [&](const DrawnQuad& quad) {
      changed.Add(PixelsOf(quad.corners, quad.batch->clip));
      isTooMuch = isTooMuch || changed.Area() > most;
    };
    // How far ahead a quad that came or went is looked for.
    constexpr size_t kLookAhead = 16;
    size_t now = 0, then = 0;
    while (now < quadsNow.size() && then < quadsThen.size() && !isTooMuch) {
      const DrawnQuad& quad = quadsNow[now];
      if (quad == quadsThen[then]) {
        if (!IsStill(quad, before, list.Time())) add(quad);
        ++now, ++then;
        continue;
      }
      size_t skip = 1;
      for (; skip <= kLookAhead; ++skip) {
        if (now + skip < quadsNow.size() && quadsNow[now + skip] == quadsThen[then]) {
          for (size_t added = now; added < now + skip; ++added) add(quadsNow[added]);
          now += skip;
          break;
        }
        if (then + skip < quadsThen.size() && quad == quadsThen[then + skip]) {
          for (size_t gone = then; gone < then + skip; ++gone) add(quadsThen[gone]);
          then += skip;
          break;
        }
      }
      if (skip > kLookAhead) add(quadsNow[now++]), add(quadsThen[then++]);
    }
    for (; now < quadsNow.size() && !isTooMuch; ++now) add(quadsNow[now]);
    for (; then < quadsThen.size() && !isTooMuch; ++then) add(quadsThen[then]);
    return !isTooMuch;
  }

  // Whether a quad that is the same as before also shows the same pixels as before.
  bool IsStill(const DrawnQuad& quad, const Drawn& before, float time) const {
    const PaintEffects& effects = quad.batch->effects;
    // A backdrop is drawn anew each time it is shown.
    if (effects.backdrop != 0) return false;
    if (effects.shine != 0.f &&
        (ShineMayCover(quad.corners, before.size.y, before.time) || ShineMayCover(quad.corners, before.size.y, time))) {
      return false;
    }
    const auto texture = textures.find(quad.batch->texture);
    if (texture == textures.end()) return true;
    const std::vector<uint64_t>& changedAt = texture->second.changedAt;
    const auto page = static_cast<size_t>(std::max(quad.corners[0].uv.z, 0.f));
    return changedAt[std::min(page, changedAt.size() - 1)] <= before.changesSeen;
  }

  // Whether the band of the shine that the shader sweeps over the screen may fall on any pixel of the quad.
  static bool ShineMayCover(const Vertex* corners, float targetHeight, float time) {
    // The same reckoning as the shader's: the band is where the fraction of `sweep` lies within 0.045 of a half.
    const auto sweep = [&](Vec2 at) { return (at.x + at.y * 0.5f) / targetHeight * 1.2f - time * 0.5f; };
    float low = sweep(corners[0].position), high = low;
    for (int corner = 1; corner < 4; ++corner) {
      low = std::min(low, sweep(corners[corner].position));
      high = std::max(high, sweep(corners[corner].position));
    }
    // A pixel's centre lies within the quad's bounds widened by a pixel, and rounding is given as much again.
    const float margin = 2.f * 1.5f * 1.2f / targetHeight + 0.01f;
    low -= 0.5f + 0.045f + margin;
    high -= 0.5f - 0.045f - margin;
    if (!(high - low < 1.f)) return true;
    // Whether a whole number lies within [low, high].
    return std::floor(high) >= low;
  }

  static void FilterBound(TextureFilter filter) {
    const GLint mode = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, mode);
  }

  // With `depth`, the depth buffer too, to lie behind every quad.
  static void Clear(const Color& color, bool depth = false) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    if (depth) glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
  }

  // An attribute of a vertex `stride` bytes long; bytes are read as fractions of 255.
  static void Describe(GLuint location, GLint count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
  }

  void DescribeVertices() const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Describe(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, light));
    Describe(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, dark));
    glBindVertexArray(coverArray);
    glBindBuffer(GL_ARRAY_BUFFER, coverBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Describe(0, 2, GL_FLOAT, sizeof(CoverVertex), offsetof(CoverVertex, position));
    Describe(1, 1, GL_FLOAT, sizeof(CoverVertex), offsetof(CoverVertex, depth));
    Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(CoverVertex), offsetof(CoverVertex, colour));
    glBindVertexArray(vertexArray);
  }

  void Bind(TextureId id) const {
    const auto found = textures.find(id);
    glBindTexture(GL_TEXTURE_2D_ARRAY, found == textures.end() ? 0 : found->second.name);
  }

  void Target(const GlTexture& texture, int page) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.name, 0, page);
  }

  void UploadQuads(std::span<const Vertex> vertices) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    EnsureIndices(vertices.size());
  }

  // The index buffer, which the quads and the covers share, reaches at least so many vertices.
  void EnsureIndices(size_t vertexCount) {
    if (vertexCount <= indexedVertices) return;
    indexedVertices = vertexCount * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedVertices; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
  }

  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const PixelRect& shown,
                 const PixelRect& area) const {
    const Program& program = !batch.effects.IsPlain() ? withEffects
                             : batch.usesDark         ? withDark
                             : batch.usesLight        ? plain
                                                      : untinted;
    glUseProgram(program.id);
    glUniform2f(program.Uniform("targetSize"), list.Size().x, list.Size().y);
    if (!batch.effects.IsPlain()) SetEffects(batch.effects, list.Time(), area);
    Bind(batch.texture);
    Scissor(shown, area);
    constexpr int kIndicesPerQuad = 6;
    const size_t offset = batch.firstQuad * kIndicesPerQuad * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
  }

  void SetEffects(const PaintEffects& effects, float time, const PixelRect& area) const {
    glUniform2f(withEffects.Uniform("origin"), static_cast<float>(area.x), static_cast<float>(area.y));
    glUniform1f(withEffects.Uniform("time"), time);
    glUniform1f(withEffects.Uniform("shine"), effects.shine);
    glUniform1f(withEffects.Uniform("wobble"), effects.wobble);
    glUniform1i(withEffects.Uniform("hasBackdrop"), effects.backdrop != 0);
    glUniform1i(withEffects.Uniform("backdrop"), 1);
    glActiveTexture(GL_TEXTURE1);
    Bind(effects.backdrop);
    glActiveTexture(GL_TEXTURE0);
  }

  SharedContextMaker makeShared;
  std::unique_ptr<PreparedStorage> prepared;
  Program plain{""};
  Program withDark{"#define DARK\n"};
  Program untinted{"#define UNTINTED\n"};
  Program withEffects{"#define DARK\n#define EFFECTS\n"};
  Program covering{"", kCoverVertexShader, kCoverFragmentShader};
  GLuint framebuffer = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  GLuint coverArray = 0, coverBuffer = 0, depthBuffer = 0;
  GLsync flushed = nullptr;  // passed when all that was drawn before the last Flush is done
  int depthWidth = 0, depthHeight = 0;
  int windowDepthBits = -1;  // not yet asked
  std::vector<CoverVertex> coverVertices;
  size_t indexedVertices = 0;
  std::unordered_map<TextureId, GlTexture> textures;
  TextureId lastId = 0;
  uint64_t changes = 0;                        // counts every change of a texture's pixels
  std::unordered_map<TextureId, Drawn> drawn;  // by target
  Drawn shown;                                 // the frame last shown in the window
  TextureId shownCanvas = 0;                   // the canvas that it was copied from, if it was
  std::vector<DrawnQuad> quadsNow, quadsThen;
};

}  // namespace

std::shared_ptr<Renderer> MakeGlRenderer(SharedContextMaker makeShared) {
  return std::make_shared<GlRenderer>(std::move(makeShared));
}

}  // namespace lf
