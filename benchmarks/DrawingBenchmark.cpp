// What the scene, the sorting and the batching add to the cost of drawing the same quads with nothing but GL, off
// screen and in a window.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ratio.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr int kSpriteCount = 1000;
constexpr float kCameraDistance = 10.f;
constexpr const char* kPicture = "particles/star";
const EngineOptions kOffScreen = {.drawing = Drawing::OffScreen, .screenWidth = 540, .screenHeight = 960};
const EngineOptions kInAWindow = {.drawing = Drawing::Window};
// Frames before the timed ones, in which a window's pictures come in at their size.
constexpr int kWindowWarmUpFrames = 30;

// A virtual screen of 1920 x 1080, as the game's figures are taken on, started where there is no display to open
// windows on, and ended with the benchmarks.
class VirtualDisplay {
 public:
  static void EnsureOne() { static VirtualDisplay display; }

 private:
  VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("cannot make a pipe to a virtual display");
    server = fork();
    if (server == 0) {
      close(pipes[0]);
      // What it says of fonts and keyboards is not the benchmarks'.
      if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(pipes[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipes[1]);
    std::string number;
    char digit = 0;
    while (read(pipes[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipes[0]);
    if (server < 0 || number.empty()) throw std::runtime_error("cannot start Xvfb for the benchmarks in a window");
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~VirtualDisplay() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }

  pid_t server = 0;
};

// Frames in a window follow the clock only when the player asks for it.
void VsyncOff() { SDL_GL_SetSwapInterval(0); }

Vec2 PlaceOf(int sprite, int frame) {
  return {2.5f * std::sin(sprite * 0.37f + frame * 0.02f), 5.2f * std::cos(sprite * 0.61f + frame * 0.03f)};
}

// The first `moving` sprites move every frame; the others stay where they were put.
class SceneDrawing {
 public:
  explicit SceneDrawing(int moving = kSpriteCount, int count = kSpriteCount) : moving(std::min(moving, count)) {
    SceneObject::Create("Camera")->AddComponent<Camera>()->GetTransform().SetLocalPosition(
        {0.f, 0.f, -kCameraDistance});
    for (int i = 0; i < count; ++i) {
      SceneObject* object = SceneObject::Create("Sprite");
      object->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(kPicture);
      object->GetTransform().SetLocalPosition(Vec3(PlaceOf(i, 0), 0.f));
      sprites.push_back(&object->GetTransform());
    }
  }

  void DrawFrame(Engine& engine) {
    Move();
    engine.RunFrame(1.f / 60.f);
    Graphics::Get().DrawFrame();
    glFinish();
  }

  // In a window the engine's own frame draws it, and shows the frame before, whose pixels the driver filled while
  // this one was made: one frame of a steady run of them, as a player who is not kept waiting sees them.
  void ShowFrame(Engine& engine) {
    Move();
    engine.RunFrame(1.f / 60.f);
  }

 private:
  void Move() {
    ++frame;
    for (int i = 0; i < moving; ++i) sprites[i]->SetLocalPosition(Vec3(PlaceOf(i, frame), 0.f));
  }

  int moving;
  std::vector<Transform*> sprites;
  int frame = 0;
};

// One texture, one draw call and the least shader that can tint it, into a texture or straight into the window's back
// buffer, which is then swapped. Its GL objects end with the engine's context.
class BareDrawing {
 public:
  explicit BareDrawing(int spriteCount = kSpriteCount, bool inWindow = false)
      : spriteCount(spriteCount), window(inWindow ? SDL_GL_GetCurrentWindow() : nullptr) {
    const float unitsHigh = 2.f * kCameraDistance * std::tan(30.f * kDegToRad);
    toClipSpace = Vec2(Screen::Size().y / Screen::Size().x, 1.f) * (2.f / unitsHigh);
    const std::shared_ptr<Sprite> sprite = Sprite::Load(kPicture);
    size = sprite->WorldSize();
    // As large as the scene shows it: its pictures are made for a screen 1920 high.
    Bitmap pixels = sprite->Rasterise(Screen::Height() / 1920.f);
    pixels.Premultiply();

    if (!window) {
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      const GLuint target = MakeTexture(Bitmap(Screen::Width(), Screen::Height()));
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    }
    picture = MakeTexture(pixels);
    MakeProgram();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
  }

  void DrawFrame() {
    ++frame;
    vertices.clear();
    for (int i = 0; i < spriteCount; ++i) {
      const Vec2 place = PlaceOf(i, frame);
      for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({Vec4((place + (uv - 0.5f) * size) * toClipSpace, uv), Vec4(1.f)});
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!vertices.empty()) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glUseProgram(program);
      glBindTexture(GL_TEXTURE_2D, picture);
      UploadVertices();
      glDrawArrays(GL_TRIANGLES, 0, vertices.size());
    }
    if (window) SDL_GL_SwapWindow(window);
    glFinish();
  }

 private:
  struct Corner {
    Vec4 placeAndUv, color;
  };

  static GLuint MakeTexture(const Bitmap& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
  }

  void MakeProgram() {
    const std::pair<GLenum, const char*> stages[] = {
        {GL_VERTEX_SHADER, R"(#version 300 es
          layout(location = 0) in vec4 corner; layout(location = 1) in vec4 color; out vec2 uv; out vec4 tint;
          void main() { uv = corner.zw; tint = color; gl_Position = vec4(corner.xy, 0.0, 1.0); })"},
        {GL_FRAGMENT_SHADER, R"(#version 300 es
          precision highp float; uniform highp sampler2D picture; in vec2 uv; in vec4 tint; out vec4 result;
          void main() { result = texture(picture, uv) * tint; })"},
    };
    program = glCreateProgram();
    for (const auto& [stage, source] : stages) {
      const GLuint shader = glCreateShader(stage);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
    }
    glLinkProgram(program);
  }

  void UploadVertices() const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Corner), vertices.data(), GL_STREAM_DRAW);
    for (GLuint location : {0, 1}) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                            reinterpret_cast<void*>(location * sizeof(Vec4)));
    }
  }

  int spriteCount;
  SDL_Window* window;
  GLuint framebuffer = 0, picture = 0, program = 0, vertexArray = 0, buffer = 0;
  Vec2 toClipSpace, size;
  std::vector<Corner> vertices;
  int frame = 0;
};

void ThousandMovingSpritesAgainstBareGl(benchmark::State& state) {
  ReportRatio(
      state, 1.3,
      [] {
        Engine engine(kOffScreen);
        SceneDrawing scene;
        return MedianSeconds([&] { scene.DrawFrame(engine); }, 101);
      },
      [] {
        Engine engine(kOffScreen);
        Graphics::Get();  // makes the GL context, which the scene would make on its first frame
        BareDrawing bare;
        return MedianSeconds([&] { bare.DrawFrame(); }, 101);
      },
      3);
}
RATIO_BENCHMARK(ThousandMovingSpritesAgainstBareGl);

// A frame is drawn again only around what changed in it: one sprite that moves among a thousand that stay costs far
// less to draw than a thousand that move, though both frames are built whole.
void OneMovingSpriteAgainstAThousand(benchmark::State& state) {
  const auto framesWith = [](int moving) {
    return [moving] {
      Engine engine(kOffScreen);
      SceneDrawing scene(moving);
      return MedianSeconds([&] { scene.DrawFrame(engine); }, 101);
    };
  };
  ReportRatio(state, 0.1, framesWith(1), framesWith(kSpriteCount), 3);
}
RATIO_BENCHMARK(OneMovingSpriteAgainstAThousand);

// The whole of a window's frame: the game draws its sprites and shows them in the window, against bare GL drawing the
// same quads into the window's back buffer and swapping it; and the same with nothing to draw.
void WindowFrame(benchmark::State& state, int spriteCount, double aim) {
  try {
    VirtualDisplay::EnsureOne();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  ReportRatio(
      state, aim,
      [spriteCount] {
        Engine engine(kInAWindow);
        VsyncOff();
        SceneDrawing scene(spriteCount, spriteCount);
        for (int i = 0; i < kWindowWarmUpFrames; ++i) scene.ShowFrame(engine);
        return MedianSeconds([&] { scene.ShowFrame(engine); }, 101);
      },
      [spriteCount] {
        Engine engine(kInAWindow);
        VsyncOff();
        BareDrawing bare(spriteCount, true);
        for (int i = 0; i < kWindowWarmUpFrames; ++i) bare.DrawFrame();
        return MedianSeconds([&] { bare.DrawFrame(); }, 101);
      },
      3, true);
}

void ThousandMovingSpritesInAWindowAgainstBareGl(benchmark::State& state) { WindowFrame(state, kSpriteCount, 1.1); }
RATIO_BENCHMARK(ThousandMovingSpritesInAWindowAgainstBareGl);

void EmptyWindowFrameAgainstBareGl(benchmark::State& state) { WindowFrame(state, 0, 1.5); }
RATIO_BENCHMARK(EmptyWindowFrameAgainstBareGl);

}  // namespace
}  // namespace lf
