/*
 * Runs the game in an SDL window: Open builds the window, renderer, painter and sound, then Run
 * repeats events, one runtime step, drawing and sound until a quit is requested. Draw fills list_
 * with what the frame shows, and the next frame's clicks, keys and screenshots are resolved
 * against that same list, so input meets what the player last saw. Vibrations and due reminders
 * arrive through callbacks that note a shake or queue a toast for Draw to show. The destructor
 * undoes all this, also after an Open that failed halfway.
 */
#include "apps/velmora/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <iostream>
#include <memory>

#include "apps/velmora/game_session.h"
#include "apps/velmora/options.h"
#include "apps/velmora/player_buttons.h"
#include "apps/velmora/quit_signals.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/vibration.h"
#include "engine/platform/clipboard.h"
#include "engine/render/canvas_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/pointer_input.h"
#include "engine/render/sound_output.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "native/desktop/desktop_activity.h"

namespace velmora::app {
namespace {

using Clock = std::chrono::steady_clock;

// The frame length aimed at when the renderer does not wait for the display; with vsync,
// presenting sets the pace.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestStep = 0.1;  // a stall is not played as a jump
constexpr int kSmallestWidth = 90;
constexpr int kSmallestHeight = 160;
constexpr double kToastSeconds = 4;
constexpr double kLongestShake = 0.4;
// The widest sideways swing, in canvas units; the vertical swing is 0.4 of it.
constexpr float kShakeUnits = 14;

// The desktop's own clipboard while the window is open (what the game copies
// can be pasted elsewhere); the last text is also kept, so it outlives the window.
class DesktopClipboard : public engine::Clipboard {
 public:
  // Calls the base class by name, so the game's earlier text is kept here without overwriting what
  // the desktop's clipboard holds at start.
  explicit DesktopClipboard(std::string text) { engine::Clipboard::SetText(std::move(text)); }
  std::string GetText() const override {
    if (SDL_HasClipboardText() == SDL_TRUE) {
      if (char* text = SDL_GetClipboardText()) {
        // SDL hands over ownership of this buffer, so it is copied and released with SDL_free, not
        // with free or delete.
        std::string copy = text;
        SDL_free(text);
        return copy;
      }
    }
    return engine::Clipboard::GetText();
  }
  void SetText(std::string text) override {
    // A refusal is logged and no more: the text is still kept below, and GetText falls back to it
    // when the desktop has none.
    if (SDL_SetClipboardText(text.c_str()) != 0)
      engine::LogWarning(std::string("Window: the desktop's clipboard refused the text (") +
                         SDL_GetError() + ")");
    engine::Clipboard::SetText(std::move(text));
  }
};

// The first window size: the asked one, kept between the smallest useful
// size and the display, with the canvas's aspect when it must shrink.
void FitWindowSize(int& width, int& height) {
  const int askedWidth = width, askedHeight = height;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (width > usable.w || height > usable.h)) {
    // One factor for both sides keeps the aspect: 1080 x 1920 asked on a usable 1920 x 960 gives
    // min(1.78, 0.5) = 0.5, so 540 x 960.
    const double fit =
        std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
  }
  // The smallest size is applied last, so it wins over the display's size and, on a tiny display,
  // over the aspect.
  width = std::max(width, kSmallestWidth);
  height = std::max(height, kSmallestHeight);
  if (width != askedWidth || height != askedHeight)
    engine::LogWarning("Window: " + std::to_string(askedWidth) + " x " +
                       std::to_string(askedHeight) + " does not fit (the display, or the " +
                       "smallest useful size); opened at " + std::to_string(width) + " x " +
                       std::to_string(height));
}

std::string ScreenshotName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp takes 15 characters and its terminator, well within the buffer.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("Screenshot-") + stamp + ".png";
}

// Holds references to the session's runtime and to the options, so both must outlive it. Open must
// have succeeded before Run, which uses the renderer and sound without checking them.
class Window {
 public:
  Window(GameSession& session, const Options& options)
      : runtime_(session.runtime()), options_(options) {}
  ~Window() {
    // The game keeps what was copied last, in memory, once the window is gone.
    if (window_) {
      // Must come before SDL is shut down, because the desktop clipboard's GetText asks SDL. The
      // plain clipboard that takes over needs no window.
      auto plain = std::make_unique<engine::Clipboard>();
      plain->SetText(runtime_.clipboard().GetText());
      runtime_.SetClipboard(std::move(plain));
    }
    // The listener set in Open captures this window, so it must be gone before the window is; the
    // same holds for the reminder callback below.
    engine::Vibration::SetListener(nullptr);
    if (auto* activity = dynamic_cast<DesktopActivity*>(runtime_.nativeActivity()))
      activity->onReminderDue = nullptr;
    // The painter was built on the renderer, so it goes before the renderer, and the renderer
    // before its window.
    sound_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // False (logged) when no window can be opened.
  bool Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own quit signals stay
    // The desktop's screen saver follows its own setting unless the game asks the
    // screen to stay awake (ApplySleepTimeout).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      engine::LogWarning(std::string("Window: no display (") + SDL_GetError() +
                         "); playing in the terminal instead");
      return false;
    }
    // Without a display SDL may still start a video driver that shows nothing (it draws
    // into memory): the player would face an empty terminal and a game nobody can see.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      engine::LogWarning("Window: no display (only SDL's " + driver +
                         " video driver, which shows nothing); playing in the terminal instead");
      return false;
    }
    int width = options_.width, height = options_.height;
    FitWindowSize(width, height);
    window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      engine::LogWarning(std::string("Window: cannot open one (") + SDL_GetError() +
                         "); playing in the terminal instead");
      return false;
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    // Asks for vsync first, then accepts whatever renderer SDL can offer.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      engine::LogWarning(std::string("Window: no renderer (") + SDL_GetError() +
                         "); playing in the terminal instead");
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read back from the renderer itself, since the fallback may lack vsync. Run relies on this to
    // know whether it must pace the frames.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Log(std::string("Window: ") + std::to_string(width) + " x " + std::to_string(height) +
                ", drawn by the " + (info.name ? info.name : "?") + " renderer");
    runtime_.SetClipboard(std::make_unique<DesktopClipboard>(runtime_.clipboard().GetText()));
    painter_ = std::make_unique<engine::Painter>(renderer_, runtime_.resources());
    sound_ = std::make_unique<engine::SoundOutput>(runtime_.resources());
    // Just notes start and length; Shake works out the movement as each frame is drawn. A new
    // vibration replaces one still running.
    engine::Vibration::SetListener([this](double seconds) {
      shakeStart_ = Seconds();
      shakeLength_ = std::min(seconds, kLongestShake);
    });
    if (auto* activity = dynamic_cast<DesktopActivity*>(runtime_.nativeActivity()))
      activity->onReminderDue = [this](const NotificationStore::Entry& due) {
        toasts_.push_back(due.text);
      };
    toast_.fontSize = 38;
    toast_.color = engine::Color::White();
    toast_.alignment = engine::TextAnchor::MiddleCenter;
    toast_.resizeTextForBestFit = true;
    toast_.resizeTextMinSize = 20;
    return true;
  }

  int Run() {
    std::string why;
    if (!StartGame(runtime_, options_.startScreen, why)) {
      std::cerr << "velmora: " << why << "\n";
      return 1;
    }
    // Taken after StartGame, so the time spent starting is not counted in the first step.
    Clock::time_point last = Clock::now();
    while (!runtime_.quitRequested()) {
      const Clock::time_point frameStart = Clock::now();
      HandleEvents();
      if (const int signal = QuitSignal()) {
        PauseAndQuit(runtime_);
        return QuitStatus(signal);
      }
      // An event may have asked to quit; leaving here keeps the game from being stepped and drawn
      // once more.
      if (runtime_.quitRequested()) break;
      const double dt =
          std::clamp(std::chrono::duration<double>(frameStart - last).count(), 0.0, kLongestStep);
      last = frameStart;
      // The speed applies after the clamp, so a stall of 3 s at speed 2 advances the game by 0.1 x
      // 2 = 0.2 s.
      runtime_.Step(dt * options_.speed);
      ApplySleepTimeout();
      Draw();
      sound_->Sync(runtime_);
      if (!vsync_) {
        const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
        // Sleeps for the rest of the frame: after 5 ms of work, 11.67 ms remain, cut to 11 whole
        // milliseconds. A frame that took longer is not followed by a sleep.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
      }
    }
    return 0;
  }

 private:
  // The game's screen-sleep time-out: "never sleep" keeps the screen saver
  // away; any other value leaves it to the desktop (which has no per-program
  // time-out to set).
  void ApplySleepTimeout() {
    const bool awake = runtime_.sleepTimeout() == engine::Runtime::kNeverSleep;
    // Called every frame, so SDL is told just when the wish changes.
    if (awake == keptAwake_) return;
    keptAwake_ = awake;
    if (awake)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }

  double Seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

  // Worked out afresh from the output size at each call, so drawing and pointer input follow a
  // resize at once.
  engine::CanvasView View() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return engine::CanvasView::Fit(w, h);
  }

  // A window point in the canvas (the output may have more pixels than the window).
  engine::Vec2 ToCanvas(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in window units while the view is in output pixels. With a 400-wide
    // window and an 800-wide output, x = 100 becomes 200 before the view maps it. The lower bound
    // of 1 avoids dividing by zero.
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return View().ToCanvas({static_cast<float>(x) * ow / std::max(ww, 1),
                            static_cast<float>(y) * oh / std::max(wh, 1)});
  }

  void HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          PauseAndQuit(runtime_);
          return;
        case SDL_WINDOWEVENT:
          OnWindowEvent(e.window);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT)
            pointer_.Press(list_, ToCanvas(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          pointer_.Move(ToCanvas(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) OnRelease(e.button.x, e.button.y);
          break;
        case SDL_MOUSEWHEEL: {
          // The pointer's position is asked for separately, as the scroll goes to what lies under
          // it.
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          // With reversed scrolling SDL reports the opposite signs; this turns them back, so the
          // list gets one convention.
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          pointer_.Wheel(
              list_, ToCanvas(x, y),
              {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
          break;
        }
        case SDL_TEXTINPUT:
          // Text that arrives while no field is being typed into is dropped.
          if (engine::InputField* field = typing_.get()) field->Type(e.text.text);
          break;
        case SDL_KEYDOWN:
          OnKey(e.key);
          break;
        default:
          break;
      }
    }
  }

  void OnWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        PauseAndQuit(runtime_);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // paused_ makes the calls pair up: a repeated minimise, or a restore without one before
        // it, does not reach the runtime.
        if (!paused_) runtime_.SetPaused(paused_ = true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (paused_) runtime_.SetPaused(paused_ = false);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // A window the player resizes keeps the canvas's portrait aspect.
        if (SDL_GetWindowFlags(window_) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED))
          break;
        // The height leads and the width follows: 1280 high gives 720 wide.
        const int width = std::max(kSmallestWidth, w.data2 * 9 / 16);
        // Setting the size raises this event again. The tolerance of a fiftieth of the width
        // absorbs rounding, and the second event, finding the aspect right, ends the exchange.
        if (std::abs(width - w.data1) > w.data1 / 50) SDL_SetWindowSize(window_, width, w.data2);
        break;
      }
      default:
        break;
    }
  }

  void OnRelease(int x, int y) {
    engine::Selectable* released = pointer_.Release(list_, ToCanvas(x, y));
    // A release that yields no widget changes nothing; a field being typed into keeps its focus.
    if (!released) return;
    if (auto* button = dynamic_cast<engine::Button*>(released)) {
      if (typing_) StopTyping();  // a tap elsewhere leaves the text field (its caret goes)
      button->Press();
    } else if (auto* field = dynamic_cast<engine::InputField*>(released)) {
      // Moving from one field to another takes the focus from the old one first; clicking the same
      // field again keeps it.
      if (typing_ && typing_.get() != field) StopTyping();
      typing_ = field;
      field->SetFocused(true);
      SDL_StartTextInput();
    }
  }

  void OnKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode k = key.keysym.sym;
    if (engine::InputField* field = typing_.get()) {
      if (!field->CanBeOperated()) {
        // The field can no longer be used, so typing ends and this key goes on to its ordinary
        // meaning below.
        StopTyping();
      } else if (k == SDLK_BACKSPACE) {
        field->Backspace();
        return;
      } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
        // Typing ends before Submit, so whatever the submit sets off no longer finds the field in
        // focus.
        StopTyping();
        field->Submit();
        return;
      } else if (k != SDLK_ESCAPE && k != SDLK_F11 && k != SDLK_F12) {
        // Without this return, typing a space would also press Next, and typing "1" would pick an
        // answer.
        return;  // the text arrives as text input
      } else {
        // Esc, F11 and F12 leave the field and then also do their usual work below, so Esc presses
        // the back key as well.
        StopTyping();
      }
    }
    // A held Enter or digit thus counts as a single press and does not run through several lines.
    if (key.repeat && k != SDLK_BACKSPACE) return;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE) {
      if (engine::Button* b = SkipOrNext(list_)) b->Press();
    } else if ((k >= SDLK_1 && k <= SDLK_4) || (k >= SDLK_KP_1 && k <= SDLK_KP_4)) {
      // SDL's keypad codes lie far above the character codes, so one comparison tells the two rows
      // apart. Either "3" gives index 2, ignored when fewer than three answers show.
      const size_t index = static_cast<size_t>(k >= SDLK_KP_1 ? k - SDLK_KP_1 : k - SDLK_1);
      const auto answers = ShownAnswers(list_);
      if (index < answers.size()) answers[index]->Press();
    } else if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
      runtime_.PressBackKey();
    } else if (k == SDLK_F11) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (k == SDLK_F12) {
      Screenshot();
    }
  }

  void StopTyping() {
    if (engine::InputField* field = typing_.get()) field->SetFocused(false);
    typing_ = nullptr;
    SDL_StopTextInput();
  }

  void Screenshot() {
    const engine::CanvasView view = View();
    // Renders the last drawn list a second time at the window's output size, without the shake but
    // with a toast that was on it.
    engine::Offscreen shot(view.outputWidth, view.outputHeight, runtime_.resources());
    shot.Draw(list_);
    const auto path = runtime_.dataFolder() / ScreenshotName();
    std::string why;
    if (shot.SavePng(path, why)) {
      engine::Log("Window: screenshot saved: " + path.string());
      toasts_.push_back("Screenshot saved: " + path.filename().string());
    } else {
      engine::LogWarning("Window: screenshot not saved: " + why);
    }
  }

  // The canvas offset of the vibration's shake now.
  engine::Vec2 Shake() const {
    const double t = Seconds() - shakeStart_;
    if (shakeStart_ < 0 || t < 0 || t > shakeLength_) return {};
    // The swing fades evenly to nothing: 0.1 s into a 0.4 s shake the factor is 0.75, so the
    // sideways peak is 14 x 0.75 = 10.5 units. Different rates for the two axes, 25 and 19 swings
    // a second, keep the path from being a straight line.
    const float fade = static_cast<float>(1 - t / shakeLength_);
    return {kShakeUnits * fade * static_cast<float>(std::sin(t * 2 * 3.14159265 * 25)),
            kShakeUnits * 0.4f * fade * static_cast<float>(std::cos(t * 2 * 3.14159265 * 19))};
  }

  // The reminder (or note) shown at the top, if any.
  void AddToast() {
    const double now = Seconds();
    // Time counts from when a toast is first drawn, not from when it was queued, so toasts that
    // arrive together are shown one after another, each for its full time.
    if (toastShownAt_ >= 0 && now - toastShownAt_ > kToastSeconds) {
      toasts_.pop_front();
      toastShownAt_ = -1;
    }
    if (toasts_.empty()) return;
    if (toastShownAt_ < 0) toastShownAt_ = now;
    toast_.text = toasts_.front();
    engine::DrawItem panel;
    panel.kind = engine::DrawItem::Kind::Fill;
    panel.ui = true;
    panel.centre = {0, 820};
    panel.size = {980, 150};
    panel.tint = {0.12f, 0.1f, 0.16f, 0.88f};
    list_.items.push_back(panel);
    engine::DrawItem label = panel;
    label.kind = engine::DrawItem::Kind::Text;
    // The list item keeps a pointer to toast_, not a copy, so the text must stay unchanged until
    // the list has been painted.
    label.text = &toast_;
    label.size = {920, 130};
    label.tint = engine::Color::White();
    list_.items.push_back(label);
  }

  void Draw() {
    engine::BuildDrawList(runtime_, list_);
    // Appended after the frame's own items, so the toast is drawn over them.
    AddToast();
    painter_->Paint(list_, View(), Shake());
    SDL_RenderPresent(renderer_);
  }

  engine::Runtime& runtime_;
  const Options& options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool keptAwake_ = false;  // the screen saver is held off for the game
  std::unique_ptr<engine::Painter> painter_;
  std::unique_ptr<engine::SoundOutput> sound_;
  // What the last Draw showed. It is empty until the first frame is drawn, so earlier clicks have
  // nothing to hit.
  engine::DrawList list_;
  engine::PointerInput pointer_;
  // The field that receives the keyboard, or null. StopTyping clears it together with the field's
  // focus and SDL's text input, so the three stay in step.
  engine::Ref<engine::InputField> typing_;
  bool paused_ = false;
  Clock::time_point started_ = Clock::now();
  // In Seconds() time; negative until the first vibration, which Shake takes as no movement.
  double shakeStart_ = -1;
  double shakeLength_ = 0;
  std::deque<std::string> toasts_;
  // When the front toast was first drawn, or -1 while none is being timed; a value of 0 or more
  // implies that toasts_ is not empty.
  double toastShownAt_ = -1;
  engine::Text toast_;
};

}  // namespace

int PlayInWindow(GameSession& session, const Options& options, bool& noDisplay) {
  noDisplay = false;
  Window window(session, options);
  if (!window.Open()) {
    // The status 0 means nothing here: the caller must look at noDisplay first. Leaving the scope
    // lets the destructor clear away what Open had set up.
    noDisplay = true;
    return 0;
  }
  return window.Run();
}

}  // namespace velmora::app
