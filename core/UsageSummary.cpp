/*
 * Turns the log into totals of runs and time for each title, for all time and for the last week.
 * readFile cuts the file into whole lines for addText, which hands them to addLine; there parse
 * takes a line apart from its right end, and the result goes into the tally of its title or into
 * the count of skipped lines. The sorted periods are built when they are asked for, and adding a
 * line marks them as out of date. Launch times and the present are both local calendar seconds, so
 * they can be compared without a time zone.
 */
#include "core/UsageSummary.h"

#include <algorithm>
#include <ctime>

#include "core/DeskFiles.h"
#include "core/StateDirectory.h"
#include "platform/dos/Dos.h"

namespace {

constexpr std::string_view elapsedWords = "    Elapsed Time:  ";
constexpr std::size_t dateColumns = 24;   // "Sun Jan 03 01:49:24 2027"
constexpr std::size_t titleColumns = 25;  // padded with blanks up to here

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // The year is taken to begin in March, which puts the leap day at its end; January and
    // February belong to the year before.
    year -= month <= 2;
    // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the division round
    // down.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m:
    // for April, 155 / 5 = 31.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The last number moves day 0 to 1970-01-01: that date has era 4 and day 135080 of it, and
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// Two digits (the first may be a blank where the date pads the day).
bool twoDigits(std::string_view text, std::size_t at, int& value, bool blankFirst = false) {
    // The caller must make sure that both places lie within the text.
    const char first = text[at], second = text[at + 1];
    if (!digit(second) || !(digit(first) || (blankFirst && first == ' '))) return false;
    value = (first == ' ' ? 0 : (first - '0') * 10) + (second - '0');
    return true;
}

int indexOf(std::string_view word, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (word == names[i]) return i;
    return -1;
}

// "Www Mmm dd hh:mm:ss yyyy" as local calendar seconds.
bool parseDate(std::string_view date, std::int64_t& when) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The date must be exactly dateColumns long, as parse cuts it; the fixed places up to 23 are
    // read without a size test.
    if (date[3] != ' ' || date[7] != ' ' || date[10] != ' ' || date[13] != ':' ||
        date[16] != ':' || date[19] != ' ')
        return false;
    // The weekday must be a known name but takes no part in the result.
    if (indexOf(date.substr(0, 3), days, 7) < 0) return false;
    const int month = indexOf(date.substr(4, 3), months, 12);
    int day = 0, hour = 0, minute = 0, second = 0, high = 0, low = 0;
    if (month < 0 || !twoDigits(date, 8, day, true) || !twoDigits(date, 11, hour) ||
        !twoDigits(date, 14, minute) || !twoDigits(date, 17, second) ||
        !twoDigits(date, 20, high) || !twoDigits(date, 22, low))
        return false;
    // A second of 60 is let through for a leap second.
    if (day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return false;
    // The year is read as two pairs: "2027" gives 20 * 100 + 27.
    const std::int64_t days1970 =
        daysFromCivil(high * 100 + low, static_cast<unsigned>(month + 1), static_cast<unsigned>(day));
    when = days1970 * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

// "h:mm:ss", the hours of any width.
bool parseElapsed(std::string_view text, std::int64_t& seconds) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    // The colons are looked for from the end, since the width of the hours varies; "0:00:00" is
    // the shortest form.
    if (text.size() < 7 || text[text.size() - 3] != ':' || text[text.size() - 6] != ':')
        return false;
    const std::size_t hoursEnd = text.size() - 6;
    // Twelve digits of hours, times 3600, stay far within 64 bits.
    if (hoursEnd > 12) return false;
    std::int64_t hours = 0;
    for (std::size_t i = 0; i < hoursEnd; ++i) {
        if (!digit(text[i])) return false;
        hours = hours * 10 + (text[i] - '0');
    }
    int minutes = 0, rest = 0;
    // In "12:05:09" hoursEnd is 2, so the minutes are read at 3 and the seconds at 6.
    if (!twoDigits(text, hoursEnd + 1, minutes) || !twoDigits(text, hoursEnd + 4, rest) ||
        minutes > 59 || rest > 59)
        return false;
    seconds = hours * 3600 + minutes * 60 + rest;
    return true;
}

} // namespace

bool UsageSummary::parse(std::string_view text, Line& line) {
    // The last occurrence is taken, as a title may hold the same words.
    const std::size_t words = text.rfind(elapsedWords);
    // The title fills at least 25 columns and the date 24, so the words cannot begin before column
    // 49. This also keeps the subtractions below from wrapping.
    if (words == std::string_view::npos || words < titleColumns + dateColumns) return false;
    if (!parseDate(text.substr(words - dateColumns, dateColumns), line.launch)) return false;
    if (!parseElapsed(text.substr(words + elapsedWords.size()), line.seconds)) return false;
    // The date is found by counting back from the words, so a title longer than 25 columns is kept
    // whole: with 30, the words begin at 54 and the date at 30.
    std::string_view title = text.substr(0, words - dateColumns);
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    // A view into the caller's text, valid no longer than that text.
    line.title = title;
    return true;
}

void UsageSummary::addLine(std::string_view text) {
    // Counts refused lines too, so lines() includes skipped().
    ++lines_;
    Line line;
    if (!parse(text, line)) {
        ++skipped_;
        return;
    }
    auto found = tallies_.find(line.title);
    if (found == tallies_.end()) found = tallies_.emplace(std::string(line.title), Tally{}).first;
    Tally& tally = found->second;
    ++tally.runs;
    tally.seconds += line.seconds;
    // A launch exactly weekSeconds ago is out and one at now_ is in. One dated later than now_
    // counts for all time but not for the week.
    if (line.launch > now_ - weekSeconds && line.launch <= now_) {
        ++tally.weekRuns;
        tally.weekSeconds += line.seconds;
    }
    sorted_ = false;
}

void UsageSummary::addText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A CR before the line end stays in the line; parseElapsed drops it.
        const std::string_view line = text.substr(0, end);
        // A blank line (the last line end of a file, a stray empty line) is
        // no line of the log.
        if (!line.empty() && line != "\r") addLine(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

bool UsageSummary::readFile(const std::string& path) {
    DosFile* file = Dos::open(path, "rb");
    if (!file) return false;
    // In large pieces: a log of a million lines is read in a few dozen.
    std::string buffer, carried;
    buffer.resize(1 << 20);
    for (;;) {
        const std::size_t got = Dos::read(buffer.data(), buffer.size(), file);
        if (got == 0) break;
        std::string_view piece(buffer.data(), got);
        const std::size_t lastEnd = piece.rfind('\n');
        if (lastEnd == std::string_view::npos) {
            // A piece without a line end is the middle of a long line and is kept until its end
            // comes.
            carried.append(piece);
            continue;
        }
        carried.append(piece.substr(0, lastEnd + 1));
        addText(carried);
        // The start of the next line is copied, because the next read overwrites the buffer.
        // Pieces "ab\ncd" and "ef\n" thus give the lines "ab" and "cdef".
        carried.assign(piece.substr(lastEnd + 1));
    }
    // A last line without a line end is still given to addLine; if it was cut short, parse refuses
    // it and it counts as skipped.
    addText(carried);
    Dos::closeAfterReading(file);
    return true;
}

bool UsageSummary::readLog(const Desk& desk) {
    return readFile(StateDirectory::forLaunch(desk) + DeskFiles::usageLog);
}

void UsageSummary::sort() {
    if (sorted_) return;
    // Both periods are built anew from the tallies; adding to the former totals would count runs
    // twice.
    all_ = {};
    week_ = {};
    for (const auto& [title, tally] : tallies_) {
        all_.programs.push_back({title, tally.runs, tally.seconds});
        all_.runs += tally.runs;
        all_.seconds += tally.seconds;
        if (tally.weekRuns == 0) continue;
        week_.programs.push_back({title, tally.weekRuns, tally.weekSeconds});
        week_.runs += tally.weekRuns;
        week_.seconds += tally.weekSeconds;
    }
    const auto moreFirst = [](const Program& a, const Program& b) {
        if (a.seconds != b.seconds) return a.seconds > b.seconds;
        if (a.runs != b.runs) return a.runs > b.runs;
        // Titles are unique here, so this last test settles every tie and the order does not
        // depend on that of the hash table.
        return a.title < b.title;
    };
    std::sort(all_.programs.begin(), all_.programs.end(), moreFirst);
    std::sort(week_.programs.begin(), week_.programs.end(), moreFirst);
    sorted_ = true;
}

// The reference is to a member that is rebuilt when lines were added before the next call, so its
// contents can change under the caller.
const UsageSummary::Period& UsageSummary::allTime() {
    sort();
    return all_;
}

const UsageSummary::Period& UsageSummary::lastWeek() {
    sort();
    return week_;
}

std::int64_t UsageSummary::localNow() {
    const std::time_t now = Dos::time();
    std::tm local{};
    // Copied at once, since localtime returns storage that a later call may overwrite.
    if (const std::tm* converted = std::localtime(&now)) local = *converted;
    // The tm years count from 1900 and its months from 0.
    return daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) *
               86400 +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::string UsageSummary::timeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const std::int64_t rest = seconds % 3600;
    const auto two = [](std::int64_t value) {
        return (value < 10 ? "0" : "") + std::to_string(value);
    };
    // 3725 seconds leave a rest of 125 after the hour and give "1:02:05".
    return std::to_string(seconds / 3600) + ":" + two(rest / 60) + ":" + two(rest % 60);
}
