#include "platform/window/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/draw/map_drawing.h"
#include "platform/draw/scene_drawing.h"
#include "platform/draw/widget_drawing.h"
#include "platform/engine/application.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/input.h"
#include "platform/engine/mouse_wheel.h"
#include "platform/engine/screen.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"

namespace Engine {

struct GameWindow::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::string clipboard;  // the engine's clipboard as last handed to the system

  uint32_t audio = 0;

  ~Sdl() {
    if (audio != 0) SDL_CloseAudioDevice(audio);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    // All of it, the system bus connections it opened for the input method
    // and the screen saver included.
    SDL_Quit();
  }
};

namespace {

// The keys the game reads, from the window's key codes.
// The desktop pointer's button number (0 primary, 1 secondary, 2 middle).
int GameWindowMouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

KeyCode KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_a: return KeyCode::A;
    case SDLK_d: return KeyCodes::D;
    case SDLK_s: return KeyCodes::S;
    case SDLK_w: return KeyCodes::W;
    case SDLK_c: return KeyCode::C;
    case SDLK_v: return KeyCode::V;
    case SDLK_x: return KeyCode::X;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RGUI: return KeyCode::RightCommand;
    case SDLK_LGUI: return KeyCode::LeftCommand;
    default: return KeyCode::None;
  }
}

// FNV-1a over the pixels: tells a changed picture from the one shown.
uint64_t HashOf(const std::vector<uint32_t>& pixels) {
  uint64_t h = 1469598103934665603ull;
  for (const uint32_t p : pixels) {
    h ^= p;
    h *= 1099511628211ull;
  }
  return h;
}

// `top` over `bottom`, both premultiplied ARGB.
uint32_t Over(uint32_t top, uint32_t bottom) {
  const uint32_t a = top >> 24;
  if (a == 255) return top;
  if (a == 0) return bottom;
  const uint32_t keep = 255 - a;
  auto channel = [&](int shift) {
    const uint32_t t = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
    return std::min<uint32_t>(255, t + (b * keep + 127) / 255) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// The scene under the UI: what each scene camera (a camera of no UI root,
// drawing to the screen) sees of the loaded scenes' objects, the lowest
// depth first. Where no camera sees anything (a scene of no renderers) the
// background stays as it was.
// The cameras that draw the scene to the screen (no UI root's, none that
// draws into a texture), the lowest depth first.
std::vector<Ref<Camera>> SceneCameras() {
  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& camera : Camera::allCameras()) {
    if (!camera->isActiveAndEnabled() || camera->targetTexture) continue;
    if (camera->GetComponent<Widgets::UiCamera>() || camera->GetComponentInParent<Widgets::UiRoot>(true)) continue;
    cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  return cameras;
}

void DrawSceneUnderTheUi(int width, int height, std::vector<uint32_t>& screen) {
  const std::vector<Ref<Camera>> cameras = SceneCameras();
  if (cameras.empty()) return;
  std::vector<Ref<SceneObject>> roots;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    const Scene scene = SceneManager::GetSceneAt(i);
    if (!scene.isLoaded()) continue;
    for (const Ref<SceneObject>& root : scene.GetRootSceneObjects()) {
      if (root && !root->GetComponent<Widgets::UiRoot>()) roots.push_back(root);
    }
  }
  for (const Ref<SceneObject>& root : SceneManager::DontDestroyOnLoadScene().GetRootSceneObjects()) {
    if (root && !root->GetComponent<Widgets::UiRoot>()) roots.push_back(root);
  }
  Widgets::MapDrawing drawing(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 1.0f);
  for (const Ref<Camera>& camera : cameras) Widgets::DrawSceneThroughCamera(drawing, *camera.Get(), roots);
  for (const Ref<Camera>& camera : cameras) Widgets::DrawDebugLinesThroughCamera(drawing, *camera.Get());
  if (drawing.shapeCount() == 0) return;
  const std::vector<uint32_t> pixels = drawing.Pixels();
  if (pixels.size() == screen.size()) screen = pixels;
}

}  // namespace

bool GameWindow::ShowsOnScreen(const char* driver, const char* asked) {
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  if (asked == nullptr) return false;
  // The setting may list several drivers, comma-separated.
  const std::string list = std::string(",") + asked + ",";
  return list.find("," + name + ",") != std::string::npos;
}

GameWindow::GameWindow() : sdl_(std::make_unique<Sdl>()), shown_(std::make_unique<Widgets::Drawing>()) {}

GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& error) {
  if (settings.width <= 0 || settings.height <= 0) {
    error = "the window needs a size above zero";
    return nullptr;
  }
  // Without a runtime folder no Wayland server can be reached, and its
  // library would say so on standard error: it is not tried then.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // Where no display server answers, the video library falls back to a
  // driver that shows nothing; a window there could never be seen or
  // closed, so the run would wait for ever. Only one asked for by name
  // (SDL_VIDEODRIVER, as a test on a virtual screen may) is taken.
  if (const char* driver = SDL_GetCurrentVideoDriver(); !GameWindow::ShowsOnScreen(driver, std::getenv("SDL_VIDEODRIVER"))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* display = std::getenv("DISPLAY");
    error = std::string("no display: ") +
            (display && *display ? "none answers at DISPLAY=" + std::string(display) : std::string("DISPLAY is not set")) +
            "; run without --window to play headless";
    return nullptr;
  }
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->width_ = settings.width;
  w->height_ = settings.height;
  // Scaled down, never up, to fit the display's usable area.
  double fit = 1.0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    fit = std::min({1.0, static_cast<double>(usable.w) / settings.width, static_cast<double>(usable.h) / settings.height});
  }
  w->windowWidth_ = std::max(1, static_cast<int>(std::lround(settings.width * fit)));
  w->windowHeight_ = std::max(1, static_cast<int>(std::lround(settings.height * fit)));
  w->sdl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     w->windowWidth_, w->windowHeight_, SDL_WINDOW_SHOWN);
  if (w->sdl_->window == nullptr) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    return nullptr;
  }
  // The picture is drawn on the processor already: the window only copies it
  // (scaled when the display is smaller), which needs no graphics driver.
  w->sdl_->renderer = SDL_CreateRenderer(w->sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (w->sdl_->renderer == nullptr) {
    error = std::string("the window cannot be drawn into: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  w->sdl_->texture = SDL_CreateTexture(w->sdl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       settings.width, settings.height);
  if (w->sdl_->texture == nullptr) {
    error = std::string("the window's picture cannot be made: ") + SDL_GetError();
    return nullptr;
  }
  // Sound where there is a device; a window without one plays in silence.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device != 0) {
      w->sdl_->audio = device;
      w->audioRate_ = have.freq;
      SDL_PauseAudioDevice(device, 0);
    }
  }
  SDL_StartTextInput();
  Screen::SetResolution(settings.width, settings.height, false);
  Display::SetSystemSize(settings.width, settings.height);
  return w;
}

Vector2 GameWindow::ToScreen(int windowX, int windowY) const {
  // The game may lower its rendering resolution (a graphics option): the
  // window goes on showing the whole screen, whatever its size now.
  const float w = static_cast<float>(std::max(1, Screen::width()));
  const float h = static_cast<float>(std::max(1, Screen::height()));
  const float sx = windowWidth_ > 0 ? w / static_cast<float>(windowWidth_) : 1.0f;
  const float sy = windowHeight_ > 0 ? h / static_cast<float>(windowHeight_) : 1.0f;
  return {(static_cast<float>(windowX) + 0.5f) * sx, h - (static_cast<float>(windowY) + 0.5f) * sy};
}

void GameWindow::PumpEvents() {
  // What the game copied goes to the system's clipboard.
  if (Clipboard::text() != sdl_->clipboard) {
    sdl_->clipboard = Clipboard::text();
    SDL_SetClipboardText(sdl_->clipboard.c_str());
  }
  // A wheel turn's drag moves on one step a frame, so the toolkit sees it
  // begin, move and end like a finger's; a turn a view zoomed with (the
  // map's camera took it in the frame it came) scrolls nothing.
  switch (wheelStep_) {
    case WheelStep::Begin:
      if (MouseWheel::Taken()) {
        wheelStep_ = WheelStep::None;
        break;
      }
      Input::BeginTouch(1, wheelAt_);
      wheelStep_ = WheelStep::Move;
      break;
    case WheelStep::Move:
      wheelAt_.y += wheelBy_;
      Input::MoveTouch(1, wheelAt_);
      wheelStep_ = WheelStep::End;
      break;
    case WheelStep::End:
      Input::EndTouch(1, wheelAt_);
      wheelStep_ = WheelStep::None;
      break;
    case WheelStep::None:
      break;
  }

  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit(0);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit(0);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::RaiseApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::RaiseApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) shownHash_ = 0;  // shown again at the next picture
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The desktop pointer too, for the tools that read the mouse itself.
        if (const int button = GameWindowMouseButtonOf(e.button.button); button >= 0) Mouse::PressButton(button);
        Mouse::MoveTo(ToScreen(e.button.x, e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          Input::BeginTouch(0, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        Mouse::MoveTo(ToScreen(e.motion.x, e.motion.y));
        if (pressed_) Input::MoveTouch(0, ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (const int button = GameWindowMouseButtonOf(e.button.button); button >= 0) Mouse::ReleaseButton(button);
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          pressed_ = false;
          Input::EndTouch(0, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEWHEEL: {
        // Steps away from the player count up: the tools read them as the
        // wheel axis, a map zooms with them, and else they scroll.
        const int turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (turn != 0) Mouse::Scroll(static_cast<float>(turn));
        if (pressed_ || wheelStep_ != WheelStep::None || turn == 0) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        wheelAt_ = ToScreen(x, y);
        // A turn away from the player moves the content up, as a finger
        // pushing it up would.
        wheelBy_ = static_cast<float>(-turn) * 60.0f;
        wheelStep_ = WheelStep::Begin;
        MouseWheel::Turn(wheelAt_, static_cast<float>(turn));
        break;
      }
      case SDL_TEXTINPUT:
        Input::SetCompositionString("");
        Input::TypeText(e.text.text);
        break;
      case SDL_TEXTEDITING:
        Input::SetCompositionString(e.edit.text);
        break;
      case SDL_KEYDOWN: {
        const KeyCode key = KeyOf(e.key.keysym.sym);
        if (key == KeyCode::None || e.key.repeat != 0) {
          // A held key repeats what it edits, as a phone's keyboard does.
          if (e.key.repeat != 0 && key == KeyCode::Backspace) Input::TypeText("\b");
          break;
        }
        if (key == KeyCode::V && (SDL_GetModState() & KMOD_CTRL) != 0) {
          if (char* text = SDL_GetClipboardText()) {
            sdl_->clipboard = text;
            Clipboard::text(sdl_->clipboard);
            SDL_free(text);
          }
        }
        Input::PressKey(key);
        if (key == KeyCode::Backspace) Input::TypeText("\b");
        break;
      }
      case SDL_KEYUP: {
        const KeyCode key = KeyOf(e.key.keysym.sym);
        if (key != KeyCode::None) Input::ReleaseKey(key);
        break;
      }
      default:
        break;
    }
  }
}

std::optional<std::pair<int, int>> GameWindow::WindowPointOf(std::string_view path) const {
  return WindowPointOf(SceneObject::Find(path));
}

std::optional<std::pair<int, int>> GameWindow::WindowPointOf(const Ref<SceneObject>& o) const {
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  Ref<Camera> cam = Widgets::UiCamera::FindCameraForLayer(o->layer());
  // An object of the scene (a home-base module, a map object): where the
  // topmost scene camera that draws its layer shows it, as it is drawn.
  bool sceneCamera = false;
  if (!cam) {
    for (const Ref<Camera>& scene : SceneCameras()) {
      if (((scene->cullingMask >> o->layer()) & 1) != 0) cam = scene;
    }
    sceneCamera = static_cast<bool>(cam);
  }
  if (!cam) return std::nullopt;
  const Vector3 screen = cam->WorldToScreenPoint(o->transform()->position());
  // Behind a scene camera: not shown.
  if (sceneCamera && !(screen.z > 0)) return std::nullopt;
  const float w = static_cast<float>(std::max(1, Screen::width()));
  const float h = static_cast<float>(std::max(1, Screen::height()));
  if (screen.x < 0 || screen.y < 0 || screen.x >= w || screen.y >= h) return std::nullopt;
  const int x = static_cast<int>(screen.x * static_cast<float>(windowWidth_) / w);
  const int y = static_cast<int>((h - screen.y) * static_cast<float>(windowHeight_) / h);
  return std::make_pair(x, y);
}

Widgets::Drawing GameWindow::DrawScreen() {
  const int width = std::max(1, Screen::width());
  const int height = std::max(1, Screen::height());
  std::vector<uint32_t> screen(static_cast<size_t>(width) * static_cast<size_t>(height));
  const Color bg = Widgets::Drawing::kBackground;
  const uint32_t background = 0xFF000000u | (static_cast<uint32_t>(std::lround(bg.r * 255)) << 16) |
                              (static_cast<uint32_t>(std::lround(bg.g * 255)) << 8) |
                              static_cast<uint32_t>(std::lround(bg.b * 255));
  std::fill(screen.begin(), screen.end(), background);
  DrawSceneUnderTheUi(width, height, screen);

  // The roots by their cameras' depth, the lowest first; a root with
  // several cameras is drawn once, at its lowest.
  std::vector<Ref<Widgets::UiCamera>> cameras = Widgets::UiCamera::list();
  std::reverse(cameras.begin(), cameras.end());
  std::vector<Ref<SceneObject>> roots;
  for (const Ref<Widgets::UiCamera>& cam : cameras) {
    Ref<Widgets::UiRoot> root = cam->GetComponentInParent<Widgets::UiRoot>(true);
    if (!root || !root->isActiveAndEnabled()) continue;
    Ref<SceneObject> o = root->sceneObject();
    if (std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
  }
  for (const Ref<SceneObject>& o : roots) {
    Ref<Widgets::UiRoot> root = o->GetComponent<Widgets::UiRoot>();
    const Vector2 size = root->activeSize();
    if (!(size.y > 0)) continue;
    // Where the root's camera draws: its viewport (the safe area on a
    // notched screen), the whole screen by default.
    Rect view(0, 0, static_cast<float>(width), static_cast<float>(height));
    if (Ref<Widgets::UiCamera> ui = root->uiCamera(); ui && ui->camera()) {
      const Rect r = ui->camera()->pixelRect();
      if (r.width > 0 && r.height > 0) view = r;
    }
    const float scale = view.height / size.y;
    const Widgets::Drawing layer = Widgets::Drawing::DrawClear(o, scale);
    // Centred on the viewport, rows counted from the screen's top; nothing
    // of it outside the viewport.
    const int vx0 = std::max(0, static_cast<int>(std::lround(view.x)));
    const int vx1 = std::min(width, static_cast<int>(std::lround(view.xMax())));
    const int vy0 = std::max(0, static_cast<int>(std::lround(static_cast<float>(height) - view.yMax())));
    const int vy1 = std::min(height, static_cast<int>(std::lround(static_cast<float>(height) - view.y)));
    const int ox = static_cast<int>(std::lround(view.x + (view.width - static_cast<float>(layer.width())) / 2));
    const int oy = static_cast<int>(
        std::lround(static_cast<float>(height) - view.yMax() + (view.height - static_cast<float>(layer.height())) / 2));
    const std::vector<uint32_t>& px = layer.Pixels();
    for (int y = 0; y < layer.height(); ++y) {
      const int sy = y + oy;
      if (sy < vy0 || sy >= vy1) continue;
      for (int x = 0; x < layer.width(); ++x) {
        const int sx = x + ox;
        if (sx < vx0 || sx >= vx1) continue;
        uint32_t& d = screen[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)];
        d = Over(px[static_cast<size_t>(y) * static_cast<size_t>(layer.width()) + static_cast<size_t>(x)], d);
      }
    }
  }
  return Widgets::Drawing::FromPixels(width, height, std::move(screen));
}

void GameWindow::Present(double maxPerSecond) {
  const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
  if (lastDrawn_ >= 0 && maxPerSecond > 0 && now - lastDrawn_ < 1.0 / maxPerSecond) return;
  lastDrawn_ = now;
  Widgets::Drawing picture = DrawScreen();
  if (picture.width() != width_ || picture.height() != height_) {
    // The screen's size changed: a picture of the new size, shown in the same window.
    SDL_Texture* texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             picture.width(), picture.height());
    if (texture == nullptr) return;
    SDL_DestroyTexture(sdl_->texture);
    sdl_->texture = texture;
    width_ = picture.width();
    height_ = picture.height();
    shownHash_ = 0;
  }
  const uint64_t hash = HashOf(picture.Pixels());
  if (hash == shownHash_ && presented_ > 0) return;
  shownHash_ = hash;
  SDL_UpdateTexture(sdl_->texture, nullptr, picture.Pixels().data(), width_ * 4);
  SDL_RenderClear(sdl_->renderer);
  SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr);
  SDL_RenderPresent(sdl_->renderer);
  *shown_ = std::move(picture);
  ++presented_;
}

void GameWindow::PlaySound() {
  const SDL_AudioDeviceID device = sdl_->audio;
  if (device == 0 || audioRate_ <= 0) return;
  const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
  const double since = lastSound_ < 0 ? 0.0 : std::min(0.25, now - lastSound_);
  lastSound_ = now;
  const auto frames = static_cast<size_t>(since * audioRate_);
  if (frames == 0) return;
  const uint32_t frameBytes = 2 * sizeof(float);
  if (SDL_GetQueuedAudioSize(device) > static_cast<uint32_t>(audioRate_ / 4) * frameBytes) return;
  std::vector<float> mix(2 * frames, 0.0f);
  AudioMixer::Mix(mix, audioRate_);
  for (float& v : mix) v = std::clamp(v, -1.0f, 1.0f);
  SDL_QueueAudio(device, mix.data(), static_cast<uint32_t>(mix.size() * sizeof(float)));
}

const Widgets::Drawing& GameWindow::Shown() const { return *shown_; }

}  // namespace Engine
