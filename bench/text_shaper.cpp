// Cost of preparing right-to-left lines: TextShaper::Fix against the bare
// FriBidi calls it is built on (UTF-8 in, embedding levels, joining, shaping,
// reordering, UTF-8 out), on the same typical story and interface lines.

#include "src/localization/text_shaper.h"

#include <benchmark/benchmark.h>
#include <fribidi.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Dialogue, narration and interface lines of 40 to 120 characters, some with
// digits, Latin names and vowel marks.
const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = {
      "مرحبا بك في الفصل 3 من قصة Velmora الجديدة، استعدي لمفاجأة كبيرة",
      "لقد انتظرتك طويلا عند المقهى، هل نسيت موعدنا في الساعة 8 مساء؟",
      "قالت سارة وهي تبتسم: لا أصدق أنك جئت حقا إلى الحفلة الليلة!",
      "رسالة جديدة من Adam: أين أنت الآن؟ الجميع ينتظرونك منذ 20 دقيقة",
      "اختاري فستانا جميلا للسهرة، فالليلة ستكون مختلفة عن كل الليالي السابقة",
      "يفتح الفصل التالي بعد 7 أيام، أو يمكنك استخدام التذكرة السريعة مقابل 50 قطعة نقدية",
      "كان المطر يهطل بغزارة حين وصلت إلى باب الشقة رقم 12 في الطابق الثالث",
      "هل تريدين الذهاب معي إلى معرض Paris للفنون يوم السبت القادم؟",
      "أحيانا يكون الصمت أبلغ من أي كلام، لكن قلبي لا يستطيع الانتظار أكثر من ذلك",
      "أكملي المهمة اليومية لتحصلي على 10 قطع نقدية مجانية قبل منتصف الليل",
      "تقييمك للإطلالة: 4 من 5 نجوم، أحسنت الاختيار هذه المرة يا عزيزتي",
      "لم يكن لدي أي فكرة عن السر الذي يخفيه Daniel عني منذ سنوات طويلة",
      "هل أنت متأكدة؟ لا يمكن التراجع عن هذا القرار أبدا",
      "عندما فتحت الرسالة الأخيرة من Lucas، وجدت صورة قديمة لنا معا في حديقة المدينة عام 2019، "
      "فامتلأت عيناي بالدموع",
      "قَالَ بِهُدُوءٍ: سَأَنْتَظِرُكِ هُنَا حَتَّى تَعُودِي، مَهْمَا طَالَ الْوَقْتُ",
  };
  return lines;
}

// The library calls alone, with buffers sized once, as a caller would write
// them when it needs nothing beyond what FriBidi does.
class BareFribidi {
 public:
  explicit BareFribidi(std::size_t maxBytes)
      : text_(maxBytes),
        types_(maxBytes),
        brackets_(maxBytes),
        levels_(maxBytes),
        joining_(maxBytes),
        utf8_(maxBytes * 4 + 1) {}

  std::string Run(const std::string& line) {
    constexpr FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    const FriBidiStrIndex len =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                   static_cast<FriBidiStrIndex>(line.size()), text_.data());
    fribidi_get_bidi_types(text_.data(), len, types_.data());
    fribidi_get_bracket_types(text_.data(), len, types_.data(), brackets_.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), len, &base,
                                            levels_.data()) == 0) {
      return line;
    }
    fribidi_get_joining_types(text_.data(), len, joining_.data());
    fribidi_join_arabic(types_.data(), len, levels_.data(), joining_.data());
    fribidi_shape(flags, levels_.data(), len, joining_.data(), text_.data());
    if (fribidi_reorder_line(flags, types_.data(), len, 0, base, levels_.data(), text_.data(),
                             nullptr) == 0) {
      return line;
    }
    const FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text_.data(), len, utf8_.data());
    return std::string(utf8_.data(), static_cast<std::size_t>(bytes));
  }

 private:
  std::vector<FriBidiChar> text_;
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiBracketType> brackets_;
  std::vector<FriBidiLevel> levels_;
  std::vector<FriBidiArabicProp> joining_;
  std::vector<char> utf8_;
};

void BM_BareFribidi(benchmark::State& state) {
  const auto& lines = Lines();
  std::size_t longest = 0;
  for (const auto& line : lines) longest = std::max(longest, line.size());
  BareFribidi bare(longest);
  for (auto _ : state) {
    for (const auto& line : lines) benchmark::DoNotOptimize(bare.Run(line));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_BareFribidi);

// As the game calls it for story and interface texts.
void BM_TextShaperFix(benchmark::State& state) {
  const auto& lines = Lines();
  for (auto _ : state) {
    for (const auto& line : lines) {
      benchmark::DoNotOptimize(velmora::TextShaper::Fix(line, false, false));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_TextShaperFix);

// The one-argument form: vowel marks dropped, Arabic-Indic digits.
void BM_TextShaperFixDefaults(benchmark::State& state) {
  const auto& lines = Lines();
  for (auto _ : state) {
    for (const auto& line : lines) benchmark::DoNotOptimize(velmora::TextShaper::Fix(line));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_TextShaperFixDefaults);

}  // namespace
