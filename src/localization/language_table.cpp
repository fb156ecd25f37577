// The language table's positions, their fields and English defaults.

#include "src/localization/language_manager.h"

namespace velmora {
namespace {

// The index in this array is the element's position in every language's XML table, and Fields()
// must follow the same order. Removing a line in the middle would still compile, because the array
// would be filled up with a null at its end, but each later text would move to the wrong field. A
// null marks a position that is read past, and it must stay so the positions after it keep their
// numbers. Being constexpr, the array is ready before the strings below are built from it.
constexpr std::array<const char*, LanguageManager::kPositions> kDefaults = {
    "Sound ON",                                                     // 0 soundOn
    "Sound OFF",                                                    // 1 soundOff
    "Languages",                                                    // 2 languages
    "Rate App",                                                     // 3 rate
    "Set name",                                                     // 4 setName
    nullptr,                                                        // 5, not shown
    nullptr,                                                        // 6, not shown
    "Choose story language:",                                       // 7 chooseLanguage
    "Insert name:",                                                 // 8 insertName
    "THE END",                                                      // 9 end
    "MORE GAMES",                                                   // 10 moreGames
    "WATCH VIDEO",                                                  // 11 watchVideo
    "Chapter",                                                      // 12 chapter
    "To be continue...",                                            // 13 toBeContinue
    "Chapter unlocked.",                                            // 14 chapterUnlocked
    "New chapter available",                                        // 15 updatePopUp
    nullptr,                                                        // 16, not shown
    "Complete all previous chapters!",                              // 17 completPrevious
    "Settings",                                                     // 18 settings
    "Hairstyles",                                                   // 19 hairStyles
    "Hair colours",                                                 // 20 hairColours
    "Hair accessories",                                             // 21 hairAccessories
    "Eye colours",                                                  // 22 eyeColours
    "Outfits",                                                      // 23 outfits
    "CHOOSE A CHAPTER",                                             // 24 chooseChapter
    "CHOOSE A CHAPTER",                                             // 25 contentText
    "Vibration ON",                                                 // 26 vibrateOn
    "Vibration OFF",                                                // 27 vibrateOff
    "Bug fixed",                                                    // 28 bugFixed
    "Report a problem",                                             // 29 reportProblem
    "TRAILER",                                                      // 30 trailer
    "PLAY",                                                         // 31 play
    "How to Change Language",                                       // 32 changeLang
    "How to Auto Update Games",                                     // 33 autoUpdate
    "How to clear cache memory to download update",                 // 34 clearCache
    "How to manually update apps",                                  // 35 manualUpdate
    "How to fix the missing update button",                         // 36 missingUpdate
    "How to see new chapter release date",                          // 37 newChapter
    "Top Comments",                                                 // 38 topComments
    "Post",                                                         // 39 post
    "Classic",                                                      // 40 classic
    "Ombre",                                                        // 41 ombre
    "Do you want to turn on Ad Personalization?",                   // 42 adsQuestion
    "Yes, continue playing",                                        // 43 yesContinue
    "No, exit the app",                                             // 44 noExit
    "No Internet connection!\nPlease turn on your data or WiFi.",   // 45 noInternet
    "Exit the app",                                                 // 46 exit
    "SHOP",                                                         // 47 shop
    nullptr,                                                        // 48, not shown
    nullptr,                                                        // 49, not shown
    nullptr,                                                        // 50, not shown
    nullptr,                                                        // 51, not shown
    nullptr,                                                        // 52, not shown
    nullptr,                                                        // 53, not shown
    nullptr,                                                        // 54, not shown
    "UNLOCK ITEM",                                                  // 55 unlockItem
    "Read chapter instantly by purchasing a fast pass",             // 56 fastPass
    "BUY",                                                          // 57 buy
    "Free in",                                                      // 58 freeIn
    "Thanks for updating the game! Here's your reward!",            // 59 rewardText
    "Loyalty Award",                                                // 60 loyalty
    "day(s)",                                                       // 61 days
    "Unable to connect to server, please check your system time.",  // 62 serverError
    "TODAY'S TASK",                                                 // 63 dailyTaskHeader
    "resets in",                                                    // 64 dailyTaskReset
    "COMPLETE DAILY TASKS TO EARN FREE COINS",                      // 65 dailyTaskTip
    nullptr,                                                        // 66, not shown
    nullptr,                                                        // 67, not shown
    nullptr,                                                        // 68, not shown
    "SHOP NOW",                                                     // 69 shopnow
    "Limited Edition",                                              // 70 limitedEdition
    nullptr,                                                        // 71, not shown
    nullptr,                                                        // 72, not shown
    nullptr,                                                        // 73, not shown
    nullptr,                                                        // 74, not shown
};

}  // namespace

// Each string starts as English, so the texts can be shown before any table is loaded, and they
// stay English if the first load fails. The index given here must be the position the field has in
// Fields(), since ResetForTests copies the default of that position back. With a wrong index the
// text at program start and the text after a reset would differ. Strings built during static
// initialisation in other source files have no fixed order relative to these, so such code should
// not read them.
std::string LanguageManager::soundOn = kDefaults[0];
std::string LanguageManager::soundOff = kDefaults[1];
std::string LanguageManager::languages = kDefaults[2];
std::string LanguageManager::rate = kDefaults[3];
std::string LanguageManager::setName = kDefaults[4];
// The index jumps from 4 to 7 because positions 5 and 6 are null. Building a std::string from a
// null pointer is undefined behaviour, so only positions with a text may be used here.
std::string LanguageManager::chooseLanguage = kDefaults[7];
std::string LanguageManager::insertName = kDefaults[8];
std::string LanguageManager::end = kDefaults[9];
std::string LanguageManager::moreGames = kDefaults[10];
std::string LanguageManager::watchVideo = kDefaults[11];
std::string LanguageManager::chapter = kDefaults[12];
std::string LanguageManager::toBeContinue = kDefaults[13];
std::string LanguageManager::chapterUnlocked = kDefaults[14];
std::string LanguageManager::updatePopUp = kDefaults[15];
// Position 16 is null and has no string, hence the step from 15 to 17.
std::string LanguageManager::completPrevious = kDefaults[17];
std::string LanguageManager::settings = kDefaults[18];
std::string LanguageManager::hairStyles = kDefaults[19];
std::string LanguageManager::hairColours = kDefaults[20];
std::string LanguageManager::hairAccessories = kDefaults[21];
std::string LanguageManager::eyeColours = kDefaults[22];
std::string LanguageManager::outfits = kDefaults[23];
// This text and the next are the same in English but come from two positions, 24 and 25, so a
// table can translate them differently. Neither may be dropped in favour of the other without
// leaving its position in place.
std::string LanguageManager::chooseChapter = kDefaults[24];
std::string LanguageManager::contentText = kDefaults[25];
// Language_Options shows either this text or the next on one label, depending on the vibration
// switch, as it does with positions 0 and 1 for sound.
std::string LanguageManager::vibrateOn = kDefaults[26];
std::string LanguageManager::vibrateOff = kDefaults[27];
std::string LanguageManager::bugFixed = kDefaults[28];
std::string LanguageManager::reportProblem = kDefaults[29];
std::string LanguageManager::trailer = kDefaults[30];
std::string LanguageManager::play = kDefaults[31];
// Positions 32 to 37 are the texts of the FAQ labels in Language_Options. A language change alone
// does not rewrite those labels; they take these values when the FAQ is opened.
std::string LanguageManager::changeLang = kDefaults[32];
std::string LanguageManager::autoUpdate = kDefaults[33];
std::string LanguageManager::clearCache = kDefaults[34];
std::string LanguageManager::manualUpdate = kDefaults[35];
std::string LanguageManager::missingUpdate = kDefaults[36];
std::string LanguageManager::newChapter = kDefaults[37];
std::string LanguageManager::topComments = kDefaults[38];
std::string LanguageManager::post = kDefaults[39];
std::string LanguageManager::classic = kDefaults[40];
std::string LanguageManager::ombre = kDefaults[41];
// Positions 42 to 46 are the five texts that KeepsItsDirection names, so RefreshTexts leaves them
// unshaped in right-to-left languages. A further text for that panel has to be added to that check
// as well, or it will be shaped like the rest.
std::string LanguageManager::adsQuestion = kDefaults[42];
std::string LanguageManager::yesContinue = kDefaults[43];
std::string LanguageManager::noExit = kDefaults[44];
// The English default holds a line break. RefreshTexts copies a table's text without treating
// escapes, so a translation that should break needs a real line break in its XML entry.
std::string LanguageManager::noInternet = kDefaults[45];
std::string LanguageManager::exit = kDefaults[46];
std::string LanguageManager::shop = kDefaults[47];
// Seven null positions, 48 to 54, lie between this text and the one before it.
std::string LanguageManager::unlockItem = kDefaults[55];
std::string LanguageManager::fastPass = kDefaults[56];
std::string LanguageManager::buy = kDefaults[57];
std::string LanguageManager::freeIn = kDefaults[58];
std::string LanguageManager::rewardText = kDefaults[59];
std::string LanguageManager::loyalty = kDefaults[60];
std::string LanguageManager::days = kDefaults[61];
std::string LanguageManager::serverError = kDefaults[62];
std::string LanguageManager::dailyTaskHeader = kDefaults[63];
std::string LanguageManager::dailyTaskReset = kDefaults[64];
std::string LanguageManager::dailyTaskTip = kDefaults[65];
// Positions 66 to 68 are null, so the index goes from 65 to 69.
std::string LanguageManager::shopnow = kDefaults[69];
// This is the last position with a field, yet a table needs the four entries after it too. With 71
// entries all fields are filled, but position 71 is missing, so RefreshTexts logs the error and a
// right-to-left language is left unshaped.
std::string LanguageManager::limitedEdition = kDefaults[70];
// No table position writes this text, so RefreshTexts neither translates nor shapes it.
// ResetForTests repeats the same literal, and the two have to be changed together.
std::string LanguageManager::noVideoAvailable = "No Video Available!";

// Returns the constant array itself, not a copy, so the reference stays valid for the whole run.
// Callers must check for null before making a string from an entry.
const std::array<const char*, LanguageManager::kPositions>& LanguageManager::Defaults() {
  return kDefaults;
}

// Gives RefreshTexts and ResetForTests one way to reach every table text by number. The array is
// constant but the strings it points to are not: writing through a pointer changes the text that
// all screens read. A new text needs four matching changes: its declaration in the class, its
// English default, its definition above, and its pointer here in place of the null at that
// position.
const std::array<std::string*, LanguageManager::kPositions>& LanguageManager::Fields() {
  // Built once and shared by later calls. It stores only addresses, so it never has to be rebuilt
  // when the language changes. As with the defaults, an omitted line would not fail to compile:
  // the fields after it would take their neighbours' texts and the last place would become null.
  // The position numbers beside the nulls are there to check the count against.
  static const std::array<std::string*, kPositions> fields = {
      &LanguageManager::soundOn,
      &LanguageManager::soundOff,
      &LanguageManager::languages,
      &LanguageManager::rate,
      &LanguageManager::setName,
      nullptr,  // 5
      nullptr,  // 6
      &LanguageManager::chooseLanguage,
      &LanguageManager::insertName,
      &LanguageManager::end,
      &LanguageManager::moreGames,
      &LanguageManager::watchVideo,
      &LanguageManager::chapter,
      &LanguageManager::toBeContinue,
      &LanguageManager::chapterUnlocked,
      &LanguageManager::updatePopUp,
      nullptr,  // 16
      &LanguageManager::completPrevious,
      &LanguageManager::settings,
      &LanguageManager::hairStyles,
      &LanguageManager::hairColours,
      &LanguageManager::hairAccessories,
      &LanguageManager::eyeColours,
      &LanguageManager::outfits,
      &LanguageManager::chooseChapter,
      &LanguageManager::contentText,
      &LanguageManager::vibrateOn,
      &LanguageManager::vibrateOff,
      &LanguageManager::bugFixed,
      &LanguageManager::reportProblem,
      &LanguageManager::trailer,
      &LanguageManager::play,
      &LanguageManager::changeLang,
      &LanguageManager::autoUpdate,
      &LanguageManager::clearCache,
      &LanguageManager::manualUpdate,
      &LanguageManager::missingUpdate,
      &LanguageManager::newChapter,
      &LanguageManager::topComments,
      &LanguageManager::post,
      &LanguageManager::classic,
      &LanguageManager::ombre,
      &LanguageManager::adsQuestion,
      &LanguageManager::yesContinue,
      &LanguageManager::noExit,
      &LanguageManager::noInternet,
      &LanguageManager::exit,
      &LanguageManager::shop,
      nullptr,  // 48
      nullptr,  // 49
      nullptr,  // 50
      nullptr,  // 51
      nullptr,  // 52
      nullptr,  // 53
      nullptr,  // 54
      &LanguageManager::unlockItem,
      &LanguageManager::fastPass,
      &LanguageManager::buy,
      &LanguageManager::freeIn,
      &LanguageManager::rewardText,
      &LanguageManager::loyalty,
      &LanguageManager::days,
      &LanguageManager::serverError,
      &LanguageManager::dailyTaskHeader,
      &LanguageManager::dailyTaskReset,
      &LanguageManager::dailyTaskTip,
      nullptr,  // 66
      nullptr,  // 67
      nullptr,  // 68
      &LanguageManager::shopnow,
      &LanguageManager::limitedEdition,
      nullptr,  // 71
      nullptr,  // 72
      nullptr,  // 73
      nullptr,  // 74
  };
  return fields;
}

}  // namespace velmora
