#pragma once
// Building blocks of the authored screens: interface rectangles on the
// 1080 x 1920 reference canvas, labels, buttons wired to actions, the panel
// animators, the navigation canvas with its transition cover, and the
// persistent services every screen expects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/media/sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class InputField;
class Runtime;
class Text;
}  // namespace engine

namespace velmora::screens {

// The reference canvas every screen is laid out on (centre at 0, 0; y up).
inline constexpr engine::Vec2 kScreen{1080, 1920};

// ---- Interface elements --------------------------------------------------------------
// A rectangle at anchored position `at` (its centre, relative to the parent's) of `size`.
engine::GameObject* Rect(engine::GameObject* parent, std::string name, engine::Vec2 at,
                         engine::Vec2 size);
engine::Image* Picture(engine::GameObject* parent, std::string name, engine::Vec2 at,
                       engine::Vec2 size, engine::Color color = engine::Color::White());
// A label; a word the screens write themselves ("Home") is shown in the
// chosen language (InterfaceWords), and again in the new one when the player
// changes it (InterfaceWord).
engine::Text* Label(engine::GameObject* parent, std::string name, engine::Vec2 at,
                    engine::Vec2 size, std::string text, int fontSize = 40);
// The interface picture `name` from "Velmora/UI/": its "_RTL" twin when the
// chosen language is written right to left and the art has one; null when
// the picture is not shipped.
engine::SpritePtr InterfaceSprite(std::string_view name);
// Shows the interface picture `name` on `image` (untinted, so the art's own
// colours show); the image keeps its plain colour when the picture is not
// shipped. Answers `image`.
engine::Image* Dress(engine::Image* image, std::string_view name);
// A full-screen "Backdrop" behind what is built next under `parent`: the
// menus' light background picture.
engine::Image* Backdrop(engine::GameObject* parent);
// The interface's button picture nearest in shape to `size`
// ("Button_Shape<r>": r its width over its height in tenths).
std::string ButtonShape(engine::Vec2 size);
// Where a button's label goes: clear of the button picture's rounded ends.
engine::Vec2 ButtonLabelSize(engine::Vec2 buttonSize);
// A button with a background picture and a child "Text" label (none for an
// empty label). The picture is the button picture of its shape (ButtonShape);
// Dress it to give it another.
engine::Button* MakeButton(engine::GameObject* parent, std::string name, engine::Vec2 at,
                           engine::Vec2 size, std::string label, std::function<void()> onClick,
                           std::string listenerName);

// Every button of the screen just built clicks when it is pressed: Next and
// skip ("ButtonNext", "ButtonEOL") with the next-line click, the answers
// ("Answer…") with the choice click, every other one with the interface
// click. The click comes after the button's own listeners, so their numbers
// stay; a button that already clicks is left as it is.
void AddClickSounds(engine::Runtime& runtime);

// The panel picture for a card of `size`: "Panel" for a tall card,
// "Panel_PopUp" for one about as tall as it is wide or wider (the art's own
// shapes, so its title band and heart keep their depth).
std::string PanelPicture(engine::Vec2 size);
// A card's title, centred in the title band its panel picture draws at its
// top.
engine::Text* CardTitle(engine::GameObject* card, std::string name, std::string text, int fontSize);

// Makes `field`'s label show what is typed as every interface text shows:
// right-to-left scripts joined and in reading order (the field keeps the
// letters as typed). Answers `field`.
engine::InputField* ShapeWhatIsTyped(engine::InputField* field);

// ---- Animators ------------------------------------------------------------------------
// Timed events of one state: at `time` seconds, `method` with `arg`.
struct TimedEvent {
  float time;
  std::string method;
  engine::MessageArg arg;
};
// "Closed" -> "Open" on "IsOpen" -> "Close" when it turns false -> "Closed",
// with events in the opening and closing clips and what they show.
engine::ControllerPtr PanelController(float openSeconds, float closeSeconds,
                                      std::vector<TimedEvent> openEvents,
                                      std::vector<TimedEvent> closeEvents,
                                      engine::OpenCloseLook look = engine::OpenCloseLook::Grow());
engine::Animator* AddPanelAnimator(engine::GameObject* object, engine::ControllerPtr controller);
// "idle" until the trigger fires, then the clip "triggered" of `seconds`.
engine::ControllerPtr TriggerController(std::string name, std::string trigger, std::string idle,
                                        std::string triggered, float seconds);
// A clip that plays once when the object is shown and then calls `endEvent`.
engine::ControllerPtr OneShotController(float seconds, std::string endEvent);

// A panel that is hidden while closed: its closing clip ends by hiding it
// (the event "PanelClosed"), and it takes taps only while open. Open it
// with MenuManager::PlayOpenSingleAnimatonReal, which shows it first.
// Starts hidden.
engine::Animator* ClosingPanel(engine::GameObject* panel, engine::OpenCloseLook look);

// ---- Shared prefabs ---------------------------------------------------------------------
// A burst of particles under `parent` that plays once for `seconds` at
// `rate` particles a second and then goes by itself. Each particle is the
// interface picture `picture`, `particleSize` canvas units across, in its own
// colours (without a picture, a small light square).
engine::GameObject* ParticleBurst(engine::GameObject* parent, std::string name, engine::Vec2 size,
                                  double seconds, float rate, std::string_view picture = {},
                                  float particleSize = 14);
// The coin burst (a short fall of coins that goes by itself), registered
// with Prefabs on first use; answers its prefab name.
const char* CoinBurstPrefab();

// ---- Navigation -------------------------------------------------------------------------
// The root "Canvas" with MenuManager and ScenaControler, its full-screen
// child "Panel", and (unless `withCover` is false) "Panel/TransitionCover".
// Build the screen's own objects under "Panel" before the cover is added
// (AddTransitionCover) so the cover is drawn on top.
engine::GameObject* NavigationCanvas(engine::Runtime& runtime);
engine::GameObject* AddTransitionCover(engine::GameObject* canvas);
// "Canvas/Panel/ButtonMainMenu": back to the main menu through the cover.
engine::Button* AddHomeButton(engine::GameObject* canvas);
// The root "Aplikacija" with the application object.
engine::GameObject* ApplicationObject(engine::Runtime& runtime);

// ---- Persistent services --------------------------------------------------------------
// The sound manager, the ad and analytics gateway, the language tables and
// the network probe, created once per run (screens opened directly, as tests do, get them too).
void EnsureServices(engine::Runtime& runtime);

// ---- Small screen behaviours ------------------------------------------------------------
// A stage prop that hides itself when its clip ends ("Hide").
class StageProp : public engine::Component {
 public:
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
};

}  // namespace velmora::screens
