// Every texture is an array texture: the atlas has many pages and still costs one look-up a pixel, which matters where
// the pixels are drawn in software.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndPage;
layout(location = 2) in vec4 vertexLight;
layout(location = 3) in vec4 vertexDark;
out vec2 uv;
flat out float page;
out vec4 light;
out vec4 dark;
void main() {
  uv = uvAndPage.xy;
  page = uvAndPage.z;
  light = vertexLight;
  dark = vertexDark;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform mediump sampler2DArray picture;
in vec2 uv;
flat in float page;
in vec4 light;
in vec4 dark;
out vec4 result;

#ifdef EFFECTS
uniform mediump sampler2DArray backdrop;
uniform vec2 targetSize;
uniform float time, shine, wobble;
uniform bool hasBackdrop;

vec4 WithEffects(vec4 texel) {
  vec2 place = gl_FragCoord.xy / targetSize.y;
  if (hasBackdrop) {
    vec2 ripple = sin(place.yx * 70.0 + time * 7.0) * wobble * targetSize.y;
    texel.rgb = texture(backdrop, vec3((gl_FragCoord.xy + ripple) / targetSize, 0.0)).rgb * texel.a;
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
})";

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {"#version 300 es\n", defines, source};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

struct Program {
  explicit Program(const char* defines) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, defines, kVertexShader);
    Attach(id, GL_FRAGMENT_SHADER, defines, kFragmentShader);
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
};

class GlRenderer final : public Renderer {
 public:
  GlRenderer() {
    glGenFramebuffers(1, &framebuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    DescribeVertices();
  }

  ~GlRenderer() override {
    for (const auto& [id, texture] : textures) glDeleteTextures(1, &texture.name);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &framebuffer);
  }

  bool DrawsPixels() const override { return true; }

  TextureId CreateTexture(int width, int height, int pages) override {
    const GlTexture texture = Allocate(width, height, pages);
    Target(texture, 0);
    Clear({0.f, 0.f, 0.f, 0.f});
    textures[++lastId] = texture;
    return lastId;
  }

  void AddPages(TextureId id, int count) override {
    GlTexture& old = textures.at(id);
    const GlTexture grown = Allocate(old.width, old.height, old.pages + count);
    for (int page = 0; page < old.pages; ++page) {
      Target(old, page);
      glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, old.width, old.height);
    }
    glDeleteTextures(1, &old.name);
    old = grown;
  }

  void DestroyTexture(TextureId id) override {
    glDeleteTextures(1, &textures.at(id).name);
    textures.erase(id);
  }

  void SetFilter(TextureId id, TextureFilter filter) override {
    Bind(id);
    FilterBound(filter);
  }

  void Upload(TextureId id, int page, int x, int y, const Bitmap& pixels) override {
    Bind(id);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data());
  }

  void Download(TextureId id, Bitmap& pixels) override {
    Target(textures.at(id), 0);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  }

  void Draw(const DrawList& list, TextureId targetId, std::optional<Color> clear) override {
    const GlTexture& target = textures.at(targetId);
    Target(target, 0);
    glViewport(0, 0, target.width, target.height);
    if (clear) Clear(*clear);
    if (list.Batches().empty()) return;

    UploadQuads(list.Vertices());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.Batches()) {
      // A texture cannot be read while it is drawn into, as when a refracting thing is in the view that it refracts.
      if (batch.texture != targetId && batch.effects.backdrop != targetId) DrawBatch(list, batch);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // Drawn as one quad by the program that draws everything else, same size or scaled. A software driver makes its
  // code for each way of drawing the first time: a blit to the window took it 40 ms for each of the two.
  void Present(TextureId id, const PixelRect& area) override {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    Clear({0.f, 0.f, 0.f, 1.f});
    glViewport(area.x, area.y, area.width, area.height);
    constexpr Color32 kWhite{255, 255, 255, 255};
    const Vertex corners[] = {{{0.f, 0.f}, {0.f, 0.f, 0.f}, kWhite, {}},
                              {{1.f, 0.f}, {1.f, 0.f, 0.f}, kWhite, {}},
                              {{1.f, 1.f}, {1.f, 1.f, 0.f}, kWhite, {}},
                              {{0.f, 1.f}, {0.f, 1.f, 0.f}, kWhite, {}}};
    UploadQuads(corners);
    // As the frame was drawn: the frame is opaque, so the black beneath does not show.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(plain.id);
    glUniform2f(plain.Uniform("targetSize"), 1.f, 1.f);
    Bind(id);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  }

 private:
  static GlTexture Allocate(int width, int height, int pages) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(width, height) > limit) throw std::runtime_error("The texture is too large for this graphics card");
    GlTexture texture{0, width, height, pages};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, pages);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    FilterBound(TextureFilter::Bilinear);
    return texture;
  }

  static void FilterBound(TextureFilter filter) {
    const GLint mode = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, mode);
  }

  static void Clear(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void DescribeVertices() const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, light));
    describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, dark));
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
    if (vertices.size() <= indexedVertices) return;

    indexedVertices = vertices.size() * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedVertices; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
  }

  void DrawBatch(const DrawList& list, const DrawList::Batch& batch) const {
    const Program& program = !batch.effects.IsPlain() ? withEffects : batch.usesDark ? withDark : plain;
    glUseProgram(program.id);
    glUniform2f(program.Uniform("targetSize"), list.Size().x, list.Size().y);
    if (!batch.effects.IsPlain()) SetEffects(batch.effects, list.Time());
    Bind(batch.texture);
    glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
    constexpr int kIndicesPerQuad = 6;
    const size_t offset = batch.firstQuad * kIndicesPerQuad * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
  }

  void SetEffects(const PaintEffects& effects, float time) const {
    glUniform1f(withEffects.Uniform("time"), time);
    glUniform1f(withEffects.Uniform("shine"), effects.shine);
    glUniform1f(withEffects.Uniform("wobble"), effects.wobble);
    glUniform1i(withEffects.Uniform("hasBackdrop"), effects.backdrop != 0);
    glUniform1i(withEffects.Uniform("backdrop"), 1);
    glActiveTexture(GL_TEXTURE1);
    Bind(effects.backdrop);
    glActiveTexture(GL_TEXTURE0);
  }

  Program plain{""};
  Program withDark{"#define DARK\n"};
  Program withEffects{"#define DARK\n#define EFFECTS\n"};
  GLuint framebuffer = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  size_t indexedVertices = 0;
  std::unordered_map<TextureId, GlTexture> textures;
  TextureId lastId = 0;
};

}  // namespace

std::shared_ptr<Renderer> MakeGlRenderer() { return std::make_shared<GlRenderer>(); }

}  // namespace lf
