// The blog screen ("BlogScene"): the heroine's blog as a phone would show
// it. The list scrolls below the header, clipped to its viewport; a post opens in the full
// view over it; a post the story has just unlocked is presented by the
// new-post pop-up first.
//
//   Canvas
//     Panel
//       BlogList/Content            one entry per post, named by its id
//         <id>                      Picture, Title, Excerpt, Date, Likes/Count,
//                                   Comments/Count, Notif/Count
//       Header                      BlogName, Author
//       ButtonMainMenu              home
//       ButtonStory                 back to the story
//       Preview                     TopBar/ButtonClose, TopBar/Title,
//                                   View/Content: Title, Cover, Likes/Count, Text,
//                                   TopComments, Comments (one view per comment)
//       NewPostPopUp/Card           Picture, Title, Text, ButtonOpen
//       TransitionCover

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/app/menu_manager.h"
#include "src/blog/blog_list_item.h"
#include "src/blog/blog_manager.h"
#include "src/blog/blog_preview.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/playback/scena_controler.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/shell.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using screens::Dress;
using screens::kScreen;
using screens::Label;
using screens::MakeButton;
using screens::Picture;
using screens::Rect;

// The list's top edge is worked out from kHeaderHeight, so a taller header pushes the list down by
// itself. The labels in the header and the round of buttons beside them use fixed offsets and have
// to be moved by hand.
constexpr float kHeaderHeight = 250;
constexpr float kListWidth = 1000;
// Across the 1000 units of an entry: a margin of 24, the picture (390), a gap of 22, the text
// column (540) and a margin of 24. Widening the picture eats into that gap, because the text
// column is placed from the opposite edge.
constexpr Vec2 kEntry{kListWidth, 330};
constexpr Vec2 kEntryPicture{390, 260};
constexpr float kViewWidth = 980;

const Color kPage{0.99f, 0.97f, 0.93f, 1};
const Color kRose{0.78f, 0.34f, 0.48f, 1};
const Color kInk{0.23f, 0.14f, 0.21f, 1};
const Color kMuted{0.48f, 0.4f, 0.45f, 1};
const Color kDim{0.08f, 0.06f, 0.1f, 0.6f};

// Sets all three properties on every call, so leaving out the style puts a label back to Normal.
// The label is handed back so that a call can wrap Label() and be stored in one expression.
engine::Text* Styled(engine::Text* label, engine::TextAnchor anchor, Color color,
                     engine::FontStyle style = engine::FontStyle::Normal) {
  label->alignment = anchor;
  label->color = color;
  label->fontStyle = style;
  return label;
}

// A small count with its icon in front ("Likes/Count").
engine::Text* Counter(GameObject* parent, const std::string& name, const std::string& icon, Vec2 at,
                      int fontSize = 30) {
  // Returns the number's text, not the holder, because the number is what the callers store and
  // update later. The icon covers x from -84 to -36 and the number starts at -30, so a wider icon
  // would run into the digits.
  GameObject* holder = Rect(parent, name, at, {170, 56});
  Dress(Picture(holder, "Icon", {-60, 0}, {48, 48}, kRose), icon)->raycastTarget = false;
  return Styled(Label(holder, "Count", {30, 0}, {120, 56}, "0", fontSize),
                engine::TextAnchor::MiddleLeft, kInk, engine::FontStyle::Bold);
}

// ---- The list's entry (the template) -------------------------------------------------------

// Right-to-left languages read the entry from the right: the picture goes there.
float Mirror() {
  // The sign is read while an entry is being built. An entry that already exists keeps its side
  // after a change of language until it is built again. The header and the full view do not use
  // it.
  return LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage) ? -1.0f : 1.0f;
}

// BlogManager receives this function as its blogTemplate, so a template here is a builder and not
// a hidden object to copy. The entry starts with empty texts and the plain name "Entry"; the id
// and the post's data are put in afterwards.
GameObject* BuildEntry(GameObject* list) {
  // A local object that lasts until the return. It stays first so that the components added below,
  // and the fields set on them, fall within its scope.
  engine::ActivationBatch batch(list->runtime());
  GameObject* entry = Dress(Picture(list, "Entry", {}, kEntry), "Blog_Entry")->gameObject();
  auto* item = entry->AddComponent<BlogListItem>();
  const float m = Mirror();
  // Centre of the picture, measured from the entry's centre: -500 + 24 + 195 = -281, which covers
  // x from -476 to -86. With a right-to-left language the sign flips and the centre lands on 281.
  const float left = m * (-kEntry.x / 2 + 24 + kEntryPicture.x / 2);
  item->blogPreview = Picture(entry, "Picture", {left, 16}, kEntryPicture, {0.9f, 0.86f, 0.86f, 1});
  item->blogPreview->raycastTarget = false;
  // The date stands under the picture and shares its centre. The picture's lower edge is at 16 -
  // 130 = -114 and the date's upper edge at -165 + 26 + 20 = -119, which leaves 5 units between
  // them.
  item->dateCreated =
      Styled(Label(entry, "Date", {left, -kEntry.y / 2 + 26}, {kEntryPicture.x, 40}, "", 26),
             engine::TextAnchor::MiddleCenter, kMuted);
  // 270 is half the 540 width of the title and the excerpt, so this is the column's centre: 500 -
  // 24 - 270 = 206, or -206 when mirrored. Change the three numbers together.
  const float textX = m * (kEntry.x / 2 - 24 - 270);
  item->title = Styled(Label(entry, "Title", {textX, 100}, {540, 100}, "", 38),
                       engine::TextAnchor::MiddleLeft, kInk, engine::FontStyle::Bold);
  item->content = Styled(Label(entry, "Excerpt", {textX, -10}, {540, 120}, "", 30),
                         engine::TextAnchor::UpperLeft, kMuted);
  // Both offsets carry the sign m, so the likes come first in reading order either way: centres 36
  // and 246 from the left, or -36 and -246 when mirrored. Inside a counter the icon stays left of
  // the number.
  item->likeCount = Counter(entry, "Likes", "Icon_Heart", {textX - m * 170, -120});
  item->commCount = Counter(entry, "Comments", "Icon_Comment", {textX + m * 40, -120});
  // Centred 30 units in from the upper corner on the text's side. With a half size of 32 it sticks
  // out of the entry by 2 units on both edges.
  GameObject* badge = Picture(entry, "Notif", {m * (kEntry.x / 2 - 30), kEntry.y / 2 - 30},
                              {64, 64}, {0.85f, 0.2f, 0.3f, 1})
                          ->gameObject();
  Dress(badge->GetComponent<engine::Image>(), "Badge");
  item->notifCount =
      Styled(Label(badge, "Count", {}, {64, 64}, "", 30), engine::TextAnchor::MiddleCenter,
             Color::White(), engine::FontStyle::Bold);
  // The item gets the badge object as well as its number, so it can show and hide the whole badge.
  // It starts hidden, and an entry with nothing to announce needs no extra step.
  item->notifHolder = badge;
  badge->SetActive(false);
  // The listener holds a Ref and tests it before use, so a click that arrives after the item is
  // gone does nothing. The Button sits on the entry itself, which makes the whole card open the
  // post.
  Ref<BlogListItem> ref = item;
  entry->AddComponent<engine::Button>()->onClick.AddListener(
      [ref] {
        if (ref) ref->OpenThis();
      },
      engine::ListenerState::RuntimeOnly, "BlogListItem.OpenThis");
  return entry;
}

// ---- The full view --------------------------------------------------------------------------

GameObject* BuildComment(GameObject* container) {
  // Used as the preview's commTemplate, with the comment column as its container. Author and text
  // start on the same spot with starting heights of 44 and 40; no stacking is done at this point.
  engine::ActivationBatch batch(container->runtime());
  GameObject* view =
      Picture(container, "Comment", {}, {kViewWidth - 40, 120}, {1, 1, 1, 0.9f})->gameObject();
  auto* control = view->AddComponent<CommentControl>();
  control->author = Styled(Label(view, "Author", {0, 0}, {kViewWidth - 100, 44}, "", 30),
                           engine::TextAnchor::MiddleLeft, kRose, engine::FontStyle::Bold);
  control->content = Styled(Label(view, "Text", {0, 0}, {kViewWidth - 100, 40}, "", 30),
                            engine::TextAnchor::UpperLeft, kInk);
  return view;
}

// Parts that the preview fills are stored in its fields here. View is built before TopBar, and
// that order lets the bar cover posts scrolled up beneath it.
BlogPreview* BuildPreview(GameObject* panel) {
  GameObject* preview = Picture(panel, "Preview", {}, kScreen, kPage)->gameObject();
  auto* view = preview->AddComponent<BlogPreview>();

  // The scrolled column, below the top bar (which is drawn over it).
  const float viewTop = kScreen.y / 2 - 170;
  // The height works out as kScreen.y - 170: the column starts right below the bar and ends at the
  // screen's bottom edge. If the bar's height changes, the 170 in viewTop must change with it.
  GameObject* viewport =
      Rect(preview, "View", {-kViewWidth / 2, viewTop}, {kViewWidth, viewTop + kScreen.y / 2});
  // With the pivot in the top-left corner, the position given above is that corner and not the
  // centre. RectMask then clips the post to this rectangle.
  viewport->transform().pivot = {0, 1};
  viewport->AddComponent<engine::RectMask>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  // The height starts at 0. Because the pivot is at the top, any height set later extends
  // downwards and the start of the post stays in place. Children measure x from the left edge,
  // hence mid = 490 for centred parts.
  GameObject* content = Rect(viewport, "Content", {}, {kViewWidth, 0});
  content->transform().pivot = {0, 1};
  scroll->content = content;
  view->scrollView = scroll;
  const float mid = kViewWidth / 2;
  view->title = Styled(Label(content, "Title", {mid, 0}, {kViewWidth - 40, 60}, "", 50),
                       engine::TextAnchor::MiddleLeft, kInk, engine::FontStyle::Bold);
  view->blogCover = Picture(content, "Cover", {mid, 0}, {900, 600});
  view->blogCover->raycastTarget = false;
  GameObject* likesRow = Rect(content, "LikesRow", {mid, 0}, {kViewWidth - 40, 60});
  // -(980 - 40) / 2 + 85 = -385. The counter is 170 wide, so its left edge meets the row's left
  // edge at -470, in line with the title and the text.
  view->likes = Counter(likesRow, "Likes", "Icon_Heart", {-(kViewWidth - 40) / 2 + 85, 0}, 34);
  view->content = Styled(Label(content, "Text", {mid, 0}, {kViewWidth - 40, 60}, "", 36),
                         engine::TextAnchor::UpperLeft, kInk);
  engine::Text* header = Styled(Label(content, "TopComments", {mid, 0}, {kViewWidth - 40, 70},
                                      LanguageManager::topComments, 38),
                                engine::TextAnchor::MiddleLeft, kRose, engine::FontStyle::Bold);
  view->commHeader = header->gameObject();
  GameObject* comments = Rect(content, "Comments", {mid, 0}, {kViewWidth, 0});
  // Unlike the column around it, this pivot is in the middle of the top edge, so a comment at x =
  // 0 is centred. At 940 wide it leaves 20 units on both sides.
  comments->transform().pivot = {0.5f, 1};
  view->commContent = comments;
  view->commTemplate = BuildComment;

  GameObject* bar =
      Dress(Picture(preview, "TopBar", {0, kScreen.y / 2 - 85}, {kScreen.x, 170}, kRose),
            "Blog_Header")
          ->gameObject();
  // The animator has to exist before the close button is made, since the listener keeps a Ref to
  // it. Closing plays that animation through MenuManager and does not switch the object off
  // directly.
  engine::Animator* animator = screens::ClosingPanel(preview, engine::OpenCloseLook::FadeAndGrow());
  Ref<engine::Animator> ref = animator;
  engine::Button* close = MakeButton(
      bar, "ButtonClose", {-440, 0}, {160, 110}, "",
      [ref] {
        if (ref) MenuManager::PlayStopSingleAnimaton(ref.get());
      },
      "BlogPreview.Close");
  // The button has an empty caption, so this icon is its face. It is taken out of raycasts so that
  // a tap on it goes to the button behind.
  Dress(Picture(close->gameObject(), "Icon", {}, {80, 80}), "Icon_Back")->raycastTarget = false;
  Styled(Label(bar, "Title", {60, 0}, {760, 110}, LanguageManager::post, 48),
         engine::TextAnchor::MiddleCenter, Color::White(), engine::FontStyle::Bold);
  return view;
}

// ---- The new-post pop-up ----------------------------------------------------------------------

GameObject* BuildNewPostPopUp(GameObject* panel, BlogManager* manager) {
  // The fields are split between two owners: the picture belongs to the NewPostPopUp component,
  // the title and the text to the manager's nbd. The manager must therefore exist before this
  // runs.
  GameObject* popUp = Picture(panel, "NewPostPopUp", {}, kScreen, kDim)->gameObject();
  auto* show = popUp->AddComponent<NewPostPopUp>();
  GameObject* card =
      Dress(Picture(popUp, "Card", {0, 40}, {900, 1180}, kPage), "Panel")->gameObject();
  Dress(Picture(card, "Icon", {0, 520}, {110, 110}), "Icon_Blog")->raycastTarget = false;
  show->blogPreview = Picture(card, "Picture", {0, 180}, {780, 520}, {0.9f, 0.86f, 0.86f, 1});
  show->blogPreview->raycastTarget = false;
  manager->nbd.title = Styled(Label(card, "Title", {0, -160}, {800, 110}, "", 46),
                              engine::TextAnchor::MiddleCenter, kInk, engine::FontStyle::Bold);
  manager->nbd.content = Styled(Label(card, "Text", {0, -290}, {780, 130}, "", 32),
                                engine::TextAnchor::UpperCenter, kMuted);
  Ref<BlogManager> ref = manager;
  engine::Button* open = MakeButton(
      card, "ButtonOpen", {0, -480}, {260, 110}, "",
      [ref] {
        if (ref) ref->SetOpened();
      },
      "BlogManager.SetOpened");
  Dress(open->gameObject()->GetComponent<engine::Image>(), "Button_Next");
  Dress(Picture(open->gameObject(), "Icon", {}, {80, 80}), "Icon_Book")->raycastTarget = false;
  // The animator is not kept here, in contrast to the preview: this pop-up's button calls
  // BlogManager::SetOpened and does not play a closing animation itself.
  screens::ClosingPanel(popUp, engine::OpenCloseLook::FadeAndGrow());
  return popUp;
}

}  // namespace

// Builds the whole screen from the back to the front, since parts added later to the same parent
// are drawn over earlier ones. BlogManager is added early because the steps after it fill its
// fields.
void BuildBlogScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  GameObject* canvas = screens::NavigationCanvas(runtime);
  // The panel comes with the navigation canvas. The result is used straight away, so
  // NavigationCanvas has to supply a child called "Panel".
  GameObject* panel = canvas->Find("Panel", true);
  panel->AddComponent<engine::Image>()->color = kPage;
  Dress(panel->GetComponent<engine::Image>(), "Blog_Page");
  auto* manager = panel->AddComponent<BlogManager>();

  // The list: its top-left corner below the header; entries stack downwards.
  const float listTop = kScreen.y / 2 - kHeaderHeight - 30;
  GameObject* list =
      Rect(panel, "BlogList", {-kListWidth / 2, listTop}, {kListWidth, listTop + kScreen.y / 2});
  // Top-left pivot, as in the full view: the list's position is its corner, 280 units below the
  // screen's top edge, and its height of kScreen.y - 280 brings it down to the bottom edge.
  list->transform().pivot = {0, 1};
  list->AddComponent<engine::RectMask>();
  auto* scroll = list->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = Rect(list, "Content", {}, {kListWidth, 0});
  content->transform().pivot = {0, 1};
  scroll->content = content;
  // The manager needs both: the column that entries are put into and the function that builds one.
  // Content has no height until entries give it one.
  manager->blogList = content;
  manager->blogTemplate = BuildEntry;

  // The header.
  GameObject* header = Dress(Picture(panel, "Header", {0, kScreen.y / 2 - kHeaderHeight / 2},
                                     {kScreen.x, kHeaderHeight}, kRose),
                             "Blog_Header")
                           ->gameObject();
  Styled(Label(header, "BlogName", {0, 20}, {700, 90},
               StoryText::Prepare(GlobalVariables::strBlogName), 56),
         engine::TextAnchor::MiddleCenter, Color::White(), engine::FontStyle::Bold);
  Styled(Label(header, "Author", {0, -60}, {700, 60}, StoryText::Prepare("****"), 34),
         engine::TextAnchor::MiddleCenter, {1, 0.92f, 0.95f, 1});
  // The shared home button is adapted to this header: moved to the left end, its caption hidden,
  // an icon put in its place. It must still have a child named "Text" for the lookup to work.
  engine::Button* home = screens::AddHomeButton(canvas);
  home->transform().SetAnchoredPosition({-440, kScreen.y / 2 - 95});
  home->gameObject()->Find("Text")->SetActive(false);
  Dress(Picture(home->gameObject(), "Icon", {}, {80, 80}), "Icon_Home")->raycastTarget = false;
  // Looked up once, while building. If the canvas has no ScenaControler the Ref stays empty and
  // the story button does nothing.
  Ref<ScenaControler> navigation = canvas->GetComponent<ScenaControler>();
  MakeButton(
      panel, "ButtonStory", {440, kScreen.y / 2 - 95}, {160, 110}, "",
      [navigation] {
        if (navigation) navigation->GoToNextScene();
      },
      "ScenaControler.GoToNextScene");
  Dress(Picture(panel->Find("ButtonStory"), "Icon", {}, {80, 80}), "Icon_Book")->raycastTarget =
      false;

  // Preview first, pop-up second and cover third, so that the announcement of a new post lies over
  // an open post, and the cover over both.
  manager->preview = BuildPreview(panel);
  manager->newPostPopUp = BuildNewPostPopUp(panel, manager);
  GameObject* cover = screens::AddTransitionCover(canvas);
  manager->transitionCover = cover->GetComponent<engine::Animator>();
  screens::AddEscapeButton(canvas);
  screens::AddScreenFonts(canvas);
}

}  // namespace velmora
