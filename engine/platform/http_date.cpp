/*
 * Reads the three date forms used in HTTP headers into UTC instants, and writes the IMF-fixdate
 * form. A small reader moves through the text and turns inert at its first failure, so the form
 * parsers run straight through without checks and the caller tests the outcome once. Only then are
 * ranges, the calendar day and the weekday checked, so the fields must not be used before that
 * test.
 */
#include "engine/platform/http_date.h"

#include <date/date.h>

#include <array>

namespace engine {
namespace {

// Sunday comes first so that an index equals the library's C-style weekday number, which the final
// weekday check compares against.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Tried before the short names, because "Sun" would also match the start of "Sunday".
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads the value left to right; the first failure keeps its reason.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // An empty reason means no failure, so Fail must be given a non-empty text.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool AtEnd() const { return at_ == text_.size(); }
  // Gives a NUL at the end of the text, so callers can compare without a bounds check.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  void Literal(std::string_view expected) {
    if (!ok()) return;
    // The position never passes the end of the text, so substr does not throw; at the end it
    // yields an empty view, which does not match.
    if (text_.substr(at_, expected.size()) != expected)
      return Fail("expected \"" + std::string(expected) + "\" at position " + std::to_string(at_));
    at_ += expected.size();
  }
  int Digits(std::size_t n, const char* field) {
    if (!ok()) return 0;
    int value = 0;
    // Needs exactly `n` digits and moves on only when all are there. A further digit is left for
    // the next literal to reject: "123:" read as two digits fails at the '3'.
    for (std::size_t i = 0; i < n; ++i) {
      const char c = at_ + i < text_.size() ? text_[at_ + i] : '\0';
      if (c < '0' || c > '9') {
        Fail(std::string(field) + " must have " + std::to_string(n) + " digits");
        return 0;
      }
      value = value * 10 + (c - '0');
    }
    at_ += n;
    return value;
  }
  // The index of the name in `names` that the text continues with.
  template <std::size_t N>
  int Name(const std::array<std::string_view, N>& names, const char* field) {
    if (!ok()) return -1;
    for (std::size_t i = 0; i < N; ++i) {
      if (text_.substr(at_, names[i].size()) == names[i]) {
        at_ += names[i].size();
        return static_cast<int>(i);
      }
    }
    Fail(std::string("unknown ") + field);
    return -1;
  }
  void Fail(std::string why) {
    // Later failures are ignored, so the message names the place where reading first went wrong.
    if (ok()) error_ = std::move(why);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

// Weekday and month are indexes into the name tables, from 0, with -1 for not read; the day is the
// ordinary day of the month.
struct Fields {
  int weekday = -1;
  int day = 0, month = -1, year = 0;
  int hour = 0, minute = 0, second = 0;
};

void Time(Reader& r, Fields& f) {
  f.hour = r.Digits(2, "the hour");
  r.Literal(":");
  f.minute = r.Digits(2, "the minute");
  r.Literal(":");
  f.second = r.Digits(2, "the second");
}

// "Sun, 06 Nov 1994 08:49:37 GMT" after the weekday.
void ImfFixdate(Reader& r, Fields& f) {
  r.Literal(", ");
  f.day = r.Digits(2, "the day");
  r.Literal(" ");
  f.month = r.Name(kMonths, "month");
  r.Literal(" ");
  f.year = r.Digits(4, "the year");
  r.Literal(" ");
  Time(r, f);
  r.Literal(" GMT");
}

// "Sunday, 06-Nov-94 08:49:37 GMT" after the weekday.
void Rfc850(Reader& r, Fields& f, Instant reference) {
  r.Literal(", ");
  f.day = r.Digits(2, "the day");
  r.Literal("-");
  f.month = r.Name(kMonths, "month");
  r.Literal("-");
  const int yy = r.Digits(2, "the year");
  r.Literal(" ");
  Time(r, f);
  r.Literal(" GMT");
  const int now =
      static_cast<int>(date::year_month_day{std::chrono::floor<date::days>(reference)}.year());
  // The two digits first go into the reference's century, then drop back 100 years if that lies
  // more than 50 years ahead. With a reference in 2024, 94 gives 2094 and so 1994, while 74 gives
  // 2074 and stays.
  f.year = now - now % 100 + yy;
  if (f.year > now + 50) f.year -= 100;
}

// "Sun Nov  6 08:49:37 1994" after the weekday.
void Asctime(Reader& r, Fields& f) {
  r.Literal(" ");
  f.month = r.Name(kMonths, "month");
  r.Literal(" ");
  // A day below 10 is padded with a space instead of a zero, so a second space means that a single
  // digit follows.
  if (r.Peek() == ' ') {
    r.Literal(" ");
    f.day = r.Digits(1, "the day");
  } else {
    f.day = r.Digits(2, "the day");
  }
  r.Literal(" ");
  Time(r, f);
  r.Literal(" ");
  f.year = r.Digits(4, "the year");
}

}  // namespace

// `reference` matters only to the form with a two-digit year. `why` may be null and is written
// only on refusal.
std::optional<Instant> ParseHttpDate(std::string_view value, Instant reference, std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<Instant> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (value.empty()) return refuse("empty date");

  Reader r(value);
  Fields f;
  // The weekday tells the form: a long name is rfc850; a short one followed
  // by a comma is IMF-fixdate, by a space asctime.
  Reader longName(value);
  // A separate reader makes the attempt, so a miss leaves `r` clean for the short names. On a
  // match `r` takes over its position, just after the weekday.
  const int longDay = longName.Name(kLongDays, "weekday");
  if (longDay >= 0) {
    r = longName;
    f.weekday = longDay;
    Rfc850(r, f, reference);
  } else {
    f.weekday = r.Name(kDays, "weekday");
    // If the short weekday failed as well, the other branch is taken, but the reader is already
    // inert and the weekday error stands.
    if (r.ok() && r.Peek() == ' ')
      Asctime(r, f);
    else
      ImfFixdate(r, f);
  }
  if (!r.ok()) return refuse(r.error());
  if (!r.AtEnd()) return refuse("text after the date");

  if (f.hour > 23) return refuse("hour out of range");
  if (f.minute > 59) return refuse("minute out of range");
  if (f.second > 59) return refuse("second out of range");
  // The month index counts from 0 and the library from 1. A day of 0 or 31 November is caught by
  // the check that follows.
  const date::year_month_day ymd{date::year{f.year},
                                 date::month{static_cast<unsigned>(f.month + 1)},
                                 date::day{static_cast<unsigned>(f.day)}};
  if (!ymd.ok()) return refuse("no such day");
  const date::sys_days days{ymd};
  // 6 November 1994 was a Sunday, index 0, so "Mon, 06 Nov 1994 08:49:37 GMT" is refused.
  if (date::weekday{days}.c_encoding() != static_cast<unsigned>(f.weekday))
    return refuse("weekday does not match the date");
  return Instant(days) + std::chrono::hours(f.hour) + std::chrono::minutes(f.minute) +
         std::chrono::seconds(f.second);
}

// Flooring matters to the text: with milliseconds left in, %S would print them as decimals.
// 08:49:37.900 comes out as 08:49:37.
std::string FormatHttpDate(Instant instant) {
  return date::format("%a, %d %b %Y %H:%M:%S GMT",
                      std::chrono::floor<std::chrono::seconds>(instant));
}

}  // namespace engine
