#pragma once
// The main menu's hidden test menu (HelpTest, src/app/help_test.h): the
// switch "TestON" (shown to testers only) opens the panels under "MainMenu":
//
//   TestBackdrop     the dimmed menu behind the panels
//   TestChapter      "<", the chapter ("Text", HelpTest), ">"
//   TestCoshka       scene buttons "0" .. "11", each labelled by its first child
//   TestCoshkaItems  story-item buttons "0" .. "17"
//   TestTools        reset, screenshot, test topic, snippets, rigs, daily reward
//   TestON           the switch

namespace engine {
class GameObject;
}

namespace velmora::screens {

void AddTesterMenu(engine::GameObject* menu);

}  // namespace velmora::screens
