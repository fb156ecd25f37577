/*
 * Pairs the option panel's labels with the language texts, in two groups. The main group is
 * rewritten on each language change; the FAQ group is only bound and registered at setup, and is
 * written when FAQOpened runs. The lists are built anew on each call and hold pointers into this
 * object, so they must not outlive it.
 */
#include "src/localization/language_options.h"

#include "src/audio/sound_manager.h"
#include "src/localization/language_manager.h"

namespace velmora {

std::vector<LanguageBase::LabelText> Language_Options::Labels() {
  using L = LanguageManager;
  // The label names differ from some text names, as with report and reportProblem. The sound and
  // vibration texts are picked from the switches as the list is built, so a list kept across a
  // toggle would show the old state.
  return {
      {&languages, "languages", &L::languages},
      {&rate, "rate", &L::rate},
      {&setName, "setName", &L::setName},
      {&settings, "settings", &L::settings},
      {&report, "report", &L::reportProblem},
      {&sound, "sound", SoundManager::soundOn ? &L::soundOn : &L::soundOff},
      {&vibration, "vibration", SoundManager::vibrateOn ? &L::vibrateOn : &L::vibrateOff},
  };
}

std::vector<LanguageBase::LabelText> Language_Options::FaqLabels() {
  using L = LanguageManager;
  return {
      {&changeLanguage, "changeLanguage", &L::changeLang},
      {&autoUpdate, "autoUpdate", &L::autoUpdate},
      {&clearCache, "clearCache", &L::clearCache},
      {&manualUpdate, "manualUpdate", &L::manualUpdate},
      {&updateFix, "updateFix", &L::missingUpdate},
      {&newChapter, "newChapter", &L::newChapter},
  };
}

void Language_Options::SetList() {
  BindAndRegister(Labels());
  BindAndRegister(FaqLabels());
}

void Language_Options::OnLanguageChange() { BindAndShow(Labels()); }

void Language_Options::FAQOpened() {
  // One list serves both steps: binding comes first so that labels left unset are found before
  // they are written.
  const auto faq = FaqLabels();
  Bind(faq);
  Write(faq);
}

bool Language_Options::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = Language_Options;
  static constexpr engine::Method<Self> kMethods[] = {
      {"FAQOpened", [](Self& self, const engine::MessageArg&) { self.FAQOpened(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) ||
         LanguageBase::ReceiveMessage(method, arg);
}

}  // namespace velmora
