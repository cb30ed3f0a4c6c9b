#include "questions/xlsx_dates.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tallerion {

namespace {

NumberLook BuiltInLook(int id) {
  // Office's built-in formats: 14..17 and 22 dates, 18..21 and 45..47 times; 27..36 and 50..58
  // the East Asian dates.
  if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
    return NumberLook::Date;
  if (id == 22)
    return NumberLook::DateTime;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
    return NumberLook::Time;
  return NumberLook::Number;
}

// Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
void CivilFromDays(long long days, long long& year, unsigned& month, unsigned& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned mp = (5 * day_of_year + 2) / 153;
  day = day_of_year - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<long long>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

NumberLook LookOfFormat(std::string_view code) {
  bool date = false;
  bool time = false;
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (quoted) {
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the next character is shown as it is
    } else if (c == '[') {
      // [Red], [$-40E] and the like say nothing of dates; [h] and [mm] are elapsed time.
      const std::size_t end = code.find(']', i);
      const std::string_view inside =
          code.substr(i + 1, end == code.npos ? code.npos : end - i - 1);
      if (!inside.empty() && (inside[0] == 'h' || inside[0] == 'H' || inside[0] == 'm' ||
                              inside[0] == 'M' || inside[0] == 's' || inside[0] == 'S')) {
        time = true;
      }
      if (end == code.npos)
        break;
      i = end;
    } else if (c == ';') {
      break;  // the look of positive numbers is enough
    } else if (c == 'y' || c == 'Y' || c == 'd' || c == 'D') {
      date = true;
    } else if (c == 'h' || c == 'H' || c == 's' || c == 'S') {
      time = true;
    } else if (c == 'm' || c == 'M') {
      date = date || !time;  // "m" is a month unless it follows an hour
    }
  }
  if (code == "General" || code == "@")
    return NumberLook::Number;
  if (date && time)
    return NumberLook::DateTime;
  if (date)
    return NumberLook::Date;
  return time ? NumberLook::Time : NumberLook::Number;
}

void XlsxStylesReader::Start(std::string_view name, const XmlAttributes& attributes) {
  const auto id = [&] {
    int value = -1;
    const std::string_view text = attributes.Get("numFmtId").value_or("");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  if (name == "numFmt") {
    custom_.emplace_back(id(), std::string(attributes.Get("formatCode").value_or("")));
  } else if (name == "cellXfs") {
    in_cell_styles_ = true;
  } else if (name == "xf" && in_cell_styles_) {
    formats_.push_back(id());
  }
}

void XlsxStylesReader::End(std::string_view name) {
  if (name == "cellXfs")
    in_cell_styles_ = false;
}

NumberLook XlsxStylesReader::LookOf(std::size_t style) const {
  if (style >= formats_.size())
    return NumberLook::Number;
  const int id = formats_[style];
  for (const auto& [custom_id, code] : custom_) {
    if (custom_id == id)
      return LookOfFormat(code);
  }
  return BuiltInLook(id);
}

std::string SerialAsDate(double serial, NumberLook look, bool from_1904) {
  char text[48];
  if (look == NumberLook::Number || !std::isfinite(serial) || serial < 0 || serial > 2958466) {
    return {};
  }
  auto days = static_cast<long long>(std::floor(serial));
  auto seconds = static_cast<long long>(std::llround((serial - std::floor(serial)) * 86400));
  if (seconds >= 86400) {
    ++days;
    seconds -= 86400;
  }
  // Days since 1970-01-01: Excel's day 1 is 1900-01-01 and it counts a 29 February 1900 that
  // never was, so from day 61 on its days are counted from 1899-12-30.
  long long since_1970 = from_1904 ? days - 24107 : (days >= 61 ? days - 25569 : days - 25568);
  long long year = 0;
  unsigned month = 0;
  unsigned day = 0;
  CivilFromDays(since_1970, year, month, day);
  const int hours = static_cast<int>(seconds / 3600);
  const int minutes = static_cast<int>(seconds / 60 % 60);
  const int rest = static_cast<int>(seconds % 60);
  if (look == NumberLook::Time) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
  } else if (look == NumberLook::Date || seconds == 0) {
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", year, month, day);
  } else {
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02d:%02d:%02d", year, month, day, hours,
                  minutes, rest);
  }
  return text;
}

}  // namespace tallerion
