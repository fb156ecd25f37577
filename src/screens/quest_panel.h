#pragma once
// The daily quest on the main menu: a button with the time check's two
// indicators (the quest is done and waits for its claim / it is claimed)
// and the quest panel it opens.
//
//   Canvas/MainMenu/QuestButton         Icon, Label, Complete, Claimed
//   Canvas/QuestPanel/Card              Header, ButtonClose, Picture, Title, Description,
//                                       Progress/Fill, Progress/Text, Reward, ButtonGo,
//                                       ButtonClaim, Claimed, Reset, Timer, Tip

namespace engine {
class GameObject;
}

namespace velmora::screens {

class ScreenTexts;

// Builds both under the main menu `menu` and its `canvas` (after the
// chapter list, whose time check carries the indicators, and the shell,
// whose shop pays the claim); `texts` makes them follow the language.
void AddQuestPanel(engine::GameObject* canvas, engine::GameObject* menu, ScreenTexts* texts);

}  // namespace velmora::screens
