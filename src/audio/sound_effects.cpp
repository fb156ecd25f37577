// The name tables and the per-effect operations behind them.

#include "src/audio/sound_manager.h"

namespace velmora {

// Each of these operations passes a child object's name to PlayEffect or StopEffect, which look it
// up in the map Awake filled from ChildNames. The name must match exactly: one that is not in the
// map finds no audio source and the call does nothing, without a log entry. A new story effect
// therefore needs its Play and Stop pair, a row in EffectTable and a child object of the same
// name. ChildNames then picks it up from the table by itself.
void SoundManager::PlayClock() { PlayEffect("Clock"); }
void SoundManager::StopClock() { StopEffect("Clock"); }
void SoundManager::PlayPhone() { PlayEffect("Phone"); }
void SoundManager::StopPhone() { StopEffect("Phone"); }
void SoundManager::PlayBell() { PlayEffect("Bell"); }
void SoundManager::StopBell() { StopEffect("Bell"); }
// Calling, Clock, Phone and Bell are the four effects that StopAllEffect ends, which also happens
// whenever a screen has loaded. The other effects get no stop there and need their own Stop call.
void SoundManager::PlayCalling() { PlayEffect("Calling"); }
void SoundManager::StopCalling() { StopEffect("Calling"); }
void SoundManager::PlayDoorNock() { PlayEffect("DoorNock"); }
void SoundManager::StopDoorNock() { StopEffect("DoorNock"); }
// The light knock has its own child and audio source, so StopDoorNock leaves it playing, and the
// two can sound together.
void SoundManager::PlayDoorNockLight() { PlayEffect("DoorNockLight"); }
void SoundManager::StopDoorNockLight() { StopEffect("DoorNockLight"); }
// Bell, DoorBell and DoorBells are three separate children. StopAllEffect reaches only Bell, so a
// ringing DoorBell is not cut off by a screen change.
void SoundManager::PlayDoorBell() { PlayEffect("DoorBell"); }
void SoundManager::StopDoorBell() { StopEffect("DoorBell"); }
void SoundManager::PlayDoorOpen() { PlayEffect("DoorOpen"); }
void SoundManager::StopDoorOpen() { StopEffect("DoorOpen"); }
void SoundManager::PlayWriteOnPaper() { PlayEffect("WriteOnPaper"); }
void SoundManager::StopWriteOnPaper() { StopEffect("WriteOnPaper"); }
void SoundManager::PlayPhoneSMS() { PlayEffect("PhoneSMS"); }
void SoundManager::StopPhoneSMS() { StopEffect("PhoneSMS"); }
void SoundManager::PlayKiss() { PlayEffect("Kiss"); }
void SoundManager::StopKiss() { StopEffect("Kiss"); }
void SoundManager::PlaySamar() { PlayEffect("Samar"); }
void SoundManager::StopSamar() { StopEffect("Samar"); }
void SoundManager::PlayPhotoCamera() { PlayEffect("PhotoCamera"); }
void SoundManager::StopPhotoCamera() { StopEffect("PhotoCamera"); }
void SoundManager::PlayPhoneEndCall() { PlayEffect("PhoneEndCall"); }
void SoundManager::StopPhoneEndCall() { StopEffect("PhoneEndCall"); }
void SoundManager::PlayDoorBoom() { PlayEffect("DoorBoom"); }
void SoundManager::StopDoorBoom() { StopEffect("DoorBoom"); }
void SoundManager::PlayGlassBroken() { PlayEffect("GlassBroken"); }
void SoundManager::StopGlassBroken() { StopEffect("GlassBroken"); }
void SoundManager::PlayThunderLight() { PlayEffect("ThunderLight"); }
void SoundManager::StopThunderLight() { StopEffect("ThunderLight"); }
void SoundManager::PlayWind() { PlayEffect("Wind"); }
void SoundManager::StopWind() { StopEffect("Wind"); }
void SoundManager::PlayAiWarning() { PlayEffect("AiWarning"); }
void SoundManager::StopAiWarning() { StopEffect("AiWarning"); }
void SoundManager::PlayDoorLock() { PlayEffect("DoorLock"); }
void SoundManager::StopDoorLock() { StopEffect("DoorLock"); }
void SoundManager::PlayCrunchingTwigs() { PlayEffect("CrunchingTwigs"); }
void SoundManager::StopCrunchingTwigs() { StopEffect("CrunchingTwigs"); }
void SoundManager::PlayCastSpell() { PlayEffect("CastSpell"); }
void SoundManager::StopCastSpell() { StopEffect("CastSpell"); }
void SoundManager::PlayBoxOpen() { PlayEffect("BoxOpen"); }
void SoundManager::StopBoxOpen() { StopEffect("BoxOpen"); }
void SoundManager::PlayPhoneVibration() { PlayEffect("PhoneVibration"); }
void SoundManager::StopPhoneVibration() { StopEffect("PhoneVibration"); }
void SoundManager::PlayShatterDeskGlass() { PlayEffect("ShatterDeskGlass"); }
void SoundManager::StopShatterDeskGlass() { StopEffect("ShatterDeskGlass"); }
void SoundManager::PlayOpenCloseDoor() { PlayEffect("OpenCloseDoor"); }
void SoundManager::StopOpenCloseDoor() { StopEffect("OpenCloseDoor"); }
// Names are compared whole, never by their beginning: the message "PlayOpenCloseDoor2" loses
// "Play" and finds the key "OpenCloseDoor2", not "OpenCloseDoor".
void SoundManager::PlayOpenCloseDoor2() { PlayEffect("OpenCloseDoor2"); }
void SoundManager::StopOpenCloseDoor2() { StopEffect("OpenCloseDoor2"); }
void SoundManager::PlaySeaWaves() { PlayEffect("SeaWaves"); }
void SoundManager::StopSeaWaves() { StopEffect("SeaWaves"); }
void SoundManager::PlayWalkOnSnow() { PlayEffect("WalkOnSnow"); }
void SoundManager::StopWalkOnSnow() { StopEffect("WalkOnSnow"); }
void SoundManager::PlayDoorBells() { PlayEffect("DoorBells"); }
void SoundManager::StopDoorBells() { StopEffect("DoorBells"); }
void SoundManager::PlayKeysFallTable() { PlayEffect("KeysFallTable"); }
void SoundManager::StopKeysFallTable() { StopEffect("KeysFallTable"); }
void SoundManager::PlayCheers() { PlayEffect("Cheers"); }
void SoundManager::StopCheers() { StopEffect("Cheers"); }
void SoundManager::PlayPolicePickUp() { PlayEffect("PolicePickUp"); }
void SoundManager::StopPolicePickUp() { StopEffect("PolicePickUp"); }
void SoundManager::PlayBookFall() { PlayEffect("BookFall"); }
void SoundManager::StopBookFall() { StopEffect("BookFall"); }
void SoundManager::PlayOwl() { PlayEffect("Owl"); }
void SoundManager::StopOwl() { StopEffect("Owl"); }
void SoundManager::PlayBark() { PlayEffect("Bark"); }
void SoundManager::StopBark() { StopEffect("Bark"); }
void SoundManager::PlayDogCrying() { PlayEffect("DogCrying"); }
void SoundManager::StopDogCrying() { StopEffect("DogCrying"); }
void SoundManager::PlayDogGrowling() { PlayEffect("DogGrowling"); }
void SoundManager::StopDogGrowling() { StopEffect("DogGrowling"); }
void SoundManager::PlaySlap() { PlayEffect("Slap"); }
void SoundManager::StopSlap() { StopEffect("Slap"); }
void SoundManager::PlayMartini() { PlayEffect("Martini"); }
void SoundManager::StopMartini() { StopEffect("Martini"); }
void SoundManager::PlayGunshot() { PlayEffect("Gunshot"); }
void SoundManager::StopGunshot() { StopEffect("Gunshot"); }
void SoundManager::PlaySiren() { PlayEffect("Siren"); }
void SoundManager::StopSiren() { StopEffect("Siren"); }
void SoundManager::PlayCar() { PlayEffect("Car"); }
void SoundManager::StopCar() { StopEffect("Car"); }
// The spelling "TireSqueel" is shared by the table key, the child object and the messages
// "PlayTireSqueel" and "StopTireSqueel"; changing it in one place alone breaks the lookup.
void SoundManager::PlayTireSqueel() { PlayEffect("TireSqueel"); }
void SoundManager::StopTireSqueel() { StopEffect("TireSqueel"); }
void SoundManager::PlayChildLaugh() { PlayEffect("ChildLaugh"); }
void SoundManager::StopChildLaugh() { StopEffect("ChildLaugh"); }
void SoundManager::PlayJumpWater() { PlayEffect("JumpWater"); }
void SoundManager::StopJumpWater() { StopEffect("JumpWater"); }
void SoundManager::PlaySafe() { PlayEffect("Safe"); }
void SoundManager::StopSafe() { StopEffect("Safe"); }
// "Waves" is a second name for the "SeaWaves" child. Both names work on one audio source, so
// SoundStopAction("Waves") also ends a sound begun with SoundAction("SeaWaves"). The table still
// holds "Waves" as a key of its own, so ChildNames lists it too.
void SoundManager::PlayWaves() { PlayEffect("SeaWaves"); }
void SoundManager::StopWaves() { StopEffect("SeaWaves"); }
void SoundManager::PlayWomenShoe1() { PlayEffect("WomenShoe1"); }
void SoundManager::StopWomenShoe1() { StopEffect("WomenShoe1"); }
void SoundManager::PlayScream() { PlayEffect("Scream"); }
void SoundManager::StopScream() { StopEffect("Scream"); }

// The interface sounds from here on have no row in EffectTable, so a story command cannot reach
// them: SoundAction("Click_Next") ends in the unknown-sound log. Their children are found only
// because ChildNames adds the names by hand. The three click pairs can be called by message
// through the method table in ReceiveMessage.
void SoundManager::PlayClickInterface() { PlayEffect("Click_Interface"); }
void SoundManager::StopClickInterface() { StopEffect("Click_Interface"); }
void SoundManager::PlayClickChoiceser() { PlayEffect("Click_Choiceser"); }
void SoundManager::StopClickChoiceser() { StopEffect("Click_Choiceser"); }
void SoundManager::PlayClickNext() { PlayEffect("Click_Next"); }
void SoundManager::StopClickNext() { StopEffect("Click_Next"); }
// Coin and Unlock have no Stop counterpart and no entry in ReceiveMessage, so they are started by
// direct calls; the message "PlayCoin" falls through to the base class.
void SoundManager::PlayCoin() { PlayEffect("Coin"); }
void SoundManager::PlayUnlock() { PlayEffect("Unlock"); }

// Maps the name used in story commands to its pair of operations. Three users depend on the keys:
// SoundAction and SoundStopAction look up the whole name, ReceiveMessage looks up what follows
// "Play" or "Stop", and ChildNames turns every key into a child to search for. The entries point
// to static functions, so they are called without a SoundManager object, and a missing one is
// dealt with further down in EffectSource.
const std::map<std::string, SoundManager::EffectEntry, std::less<>>& SoundManager::EffectTable() {
  // Built on the first call and kept for the rest of the program, so the returned reference and
  // iterators into it stay valid. std::less<> lets ReceiveMessage search with a string_view
  // without making a string first. Keys are unique: a second row with the same name would not add
  // a second effect.
  static const std::map<std::string, EffectEntry, std::less<>> table = {
      {"Clock", {&SoundManager::PlayClock, &SoundManager::StopClock}},
      {"Phone", {&SoundManager::PlayPhone, &SoundManager::StopPhone}},
      {"Bell", {&SoundManager::PlayBell, &SoundManager::StopBell}},
      {"Calling", {&SoundManager::PlayCalling, &SoundManager::StopCalling}},
      {"DoorNock", {&SoundManager::PlayDoorNock, &SoundManager::StopDoorNock}},
      {"DoorNockLight", {&SoundManager::PlayDoorNockLight, &SoundManager::StopDoorNockLight}},
      {"DoorBell", {&SoundManager::PlayDoorBell, &SoundManager::StopDoorBell}},
      {"DoorOpen", {&SoundManager::PlayDoorOpen, &SoundManager::StopDoorOpen}},
      {"WriteOnPaper", {&SoundManager::PlayWriteOnPaper, &SoundManager::StopWriteOnPaper}},
      {"PhoneSMS", {&SoundManager::PlayPhoneSMS, &SoundManager::StopPhoneSMS}},
      {"Kiss", {&SoundManager::PlayKiss, &SoundManager::StopKiss}},
      {"Samar", {&SoundManager::PlaySamar, &SoundManager::StopSamar}},
      {"PhotoCamera", {&SoundManager::PlayPhotoCamera, &SoundManager::StopPhotoCamera}},
      {"PhoneEndCall", {&SoundManager::PlayPhoneEndCall, &SoundManager::StopPhoneEndCall}},
      {"DoorBoom", {&SoundManager::PlayDoorBoom, &SoundManager::StopDoorBoom}},
      {"GlassBroken", {&SoundManager::PlayGlassBroken, &SoundManager::StopGlassBroken}},
      {"ThunderLight", {&SoundManager::PlayThunderLight, &SoundManager::StopThunderLight}},
      {"Wind", {&SoundManager::PlayWind, &SoundManager::StopWind}},
      {"AiWarning", {&SoundManager::PlayAiWarning, &SoundManager::StopAiWarning}},
      {"DoorLock", {&SoundManager::PlayDoorLock, &SoundManager::StopDoorLock}},
      {"CrunchingTwigs", {&SoundManager::PlayCrunchingTwigs, &SoundManager::StopCrunchingTwigs}},
      {"CastSpell", {&SoundManager::PlayCastSpell, &SoundManager::StopCastSpell}},
      {"BoxOpen", {&SoundManager::PlayBoxOpen, &SoundManager::StopBoxOpen}},
      {"PhoneVibration", {&SoundManager::PlayPhoneVibration, &SoundManager::StopPhoneVibration}},
      {"ShatterDeskGlass",
       {&SoundManager::PlayShatterDeskGlass, &SoundManager::StopShatterDeskGlass}},
      {"OpenCloseDoor", {&SoundManager::PlayOpenCloseDoor, &SoundManager::StopOpenCloseDoor}},
      {"OpenCloseDoor2", {&SoundManager::PlayOpenCloseDoor2, &SoundManager::StopOpenCloseDoor2}},
      {"SeaWaves", {&SoundManager::PlaySeaWaves, &SoundManager::StopSeaWaves}},
      {"WalkOnSnow", {&SoundManager::PlayWalkOnSnow, &SoundManager::StopWalkOnSnow}},
      {"DoorBells", {&SoundManager::PlayDoorBells, &SoundManager::StopDoorBells}},
      {"KeysFallTable", {&SoundManager::PlayKeysFallTable, &SoundManager::StopKeysFallTable}},
      {"Cheers", {&SoundManager::PlayCheers, &SoundManager::StopCheers}},
      {"PolicePickUp", {&SoundManager::PlayPolicePickUp, &SoundManager::StopPolicePickUp}},
      {"BookFall", {&SoundManager::PlayBookFall, &SoundManager::StopBookFall}},
      {"Owl", {&SoundManager::PlayOwl, &SoundManager::StopOwl}},
      {"Bark", {&SoundManager::PlayBark, &SoundManager::StopBark}},
      {"DogCrying", {&SoundManager::PlayDogCrying, &SoundManager::StopDogCrying}},
      {"DogGrowling", {&SoundManager::PlayDogGrowling, &SoundManager::StopDogGrowling}},
      {"Slap", {&SoundManager::PlaySlap, &SoundManager::StopSlap}},
      {"Martini", {&SoundManager::PlayMartini, &SoundManager::StopMartini}},
      {"Gunshot", {&SoundManager::PlayGunshot, &SoundManager::StopGunshot}},
      {"Siren", {&SoundManager::PlaySiren, &SoundManager::StopSiren}},
      {"Car", {&SoundManager::PlayCar, &SoundManager::StopCar}},
      {"TireSqueel", {&SoundManager::PlayTireSqueel, &SoundManager::StopTireSqueel}},
      {"ChildLaugh", {&SoundManager::PlayChildLaugh, &SoundManager::StopChildLaugh}},
      {"JumpWater", {&SoundManager::PlayJumpWater, &SoundManager::StopJumpWater}},
      {"Safe", {&SoundManager::PlaySafe, &SoundManager::StopSafe}},
      {"Waves", {&SoundManager::PlayWaves, &SoundManager::StopWaves}},
      {"WomenShoe1", {&SoundManager::PlayWomenShoe1, &SoundManager::StopWomenShoe1}},
      {"Scream", {&SoundManager::PlayScream, &SoundManager::StopScream}},
  };
  return table;
}

// Maps a music name from the story to the file name that SoundAction puts after projectName +
// "/Audio/". SoundAction searches the effects first, so a name present in both tables would play
// the effect and its music could not be reached. SoundStopAction does not look here: stopping
// "Cabin" is logged as unknown, and music ends by switching to another clip.
const std::map<std::string, std::string, std::less<>>& SoundManager::MusicTable() {
  // The lambda runs once, on the first call, so the map is filled completely before anyone can
  // read it.
  static const std::map<std::string, std::string, std::less<>> table = [] {
    std::map<std::string, std::string, std::less<>> t;
    // In these rows the story name and the file name are the same. "Silence" is an ordinary row as
    // well: it cross-fades to a clip file of that name, since PlayBackgroundMusic ignores a
    // request that has no clip.
    for (const char* name :
         {"MainTheme",     "ChineseRestaurant", "BrianOffice",   "Cabin",         "FireplaceSnow",
          "ForestSpring",  "ForestWinter",      "HappyMemories", "PeopleAndWind", "RomanticMood",
          "SadMemories",   "TenseMood",         "Silence",       "Poslasticara",  "Company",
          "StreetDay",     "HospitalRoom",      "Lakewaves",     "LunaPark",      "Revija",
          "VillageIndoor", "VillageOutdoor",    "Apartman",      "BeachDay",      "PhotoStudio"})
      t.emplace(name, name);
    // The one row whose file name differs: "LasVegas" loads projectName + "/Audio/LasVegasMusic".
    // emplace keeps an existing key, so adding "LasVegas" to the list above would make this line
    // do nothing.
    t.emplace("LasVegas", "LasVegasMusic");
    return t;
  }();
  return table;
}

// Lists the children that Awake searches for below the manager's object. A name left out here
// never enters the effect map, so its sound stays silent even if the child exists, and it is
// missing from Awake's warning as well.
const std::vector<std::string>& SoundManager::ChildNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // The map is sorted by key, so the effect names come out in alphabetical order, from
    // "AiWarning" to "WriteOnPaper", and not in the order the table is written. Awake's warning
    // names missing children in this order.
    for (const auto& [name, entry] : EffectTable()) n.push_back(name);
    // These five follow the sorted names in the order written. They must equal the strings passed
    // to PlayEffect above, including the underscore in "Click_Interface".
    for (const char* interface :
         {"Click_Interface", "Click_Choiceser", "Click_Next", "Coin", "Unlock"})
      n.push_back(interface);
    return n;
  }();
  return names;
}

}  // namespace velmora
