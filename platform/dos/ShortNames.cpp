#include "platform/dos/ShortNames.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>

namespace {

bool validChar(unsigned char c) {
    if (c >= 0x80) return false;
    if (std::isalnum(c)) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

bool validPart(const std::string& part, std::size_t maxLength) {
    if (part.empty() || part.size() > maxLength) return false;
    for (char c : part)
        if (!validChar(static_cast<unsigned char>(c))) return false;
    return true;
}

// Spaces and dots vanish from short names; other characters DOS refuses
// become '_'.
std::string filtered(const std::string& text, std::size_t maxLength) {
    std::string out;
    for (char c : text) {
        if (out.size() == maxLength) break;
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == '.') continue;
        out += validChar(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return out;
}

} // namespace

std::string ShortNames::upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Called for every entry of a directory that is searched: no copies.
bool ShortNames::sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ShortNames::isValid(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return validPart(name, 8);
    if (name.find('.', dot + 1) != std::string::npos) return false;
    return validPart(name.substr(0, dot), 8) && validPart(name.substr(dot + 1), 3);
}

// The head of a short name is the first four characters of the name and two
// hex digits of a hash of the whole host name, so that a directory of long
// names stays readable and a file keeps its short name when other files come
// and go beside it: a desk that stored "D:\\ICON3F~1.ICN" in a page file
// finds the same file tomorrow. Only names whose heads collide are told
// apart by their number, in host byte order.
//
// An extension longer than three characters keeps its first two and a '~',
// so "x.icnx" never passes for an .ICN file.
namespace {

// The head (at most six characters) and extension every short form of a
// long name is made of.
struct Form {
    std::string head;
    std::string ext;
};

Form formOf(const std::string& hostName) {
    std::size_t dot = hostName.rfind('.');
    if (dot == 0) dot = std::string::npos; // ".profile" has no extension
    const std::string base = hostName.substr(0, dot);
    Form form;
    if (dot != std::string::npos) {
        const std::string whole = filtered(hostName.substr(dot + 1), 4);
        form.ext = whole.size() > 3 ? whole.substr(0, 2) + "~" : whole;
    }
    form.head = filtered(base, 4);
    if (form.head.empty()) form.head = "_";
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : hostName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::uint32_t folded = (hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24)) & 0xFF;
    form.head += hex[(folded >> 4) & 15];
    form.head += hex[folded & 15];
    return form;
}

// The head as the form of a number of that many digits keeps it.
std::string headFor(const Form& form, std::size_t digits) {
    return form.head.substr(0, 8 - (digits + 1));
}

std::string numbered(const Form& form, int number) {
    const std::string digits = std::to_string(number);
    return headFor(form, digits.size()) + "~" + digits + (form.ext.empty() ? "" : "." + form.ext);
}

} // namespace

std::string ShortNames::shortName(const std::string& hostName, int number) {
    return numbered(formOf(hostName), number);
}

std::vector<std::string> ShortNames::assign(const std::vector<std::string>& sortedHostNames) {
    std::vector<std::string> names(sortedHostNames.size());
    std::set<std::string> taken;
    // Valid names first, so a short name never takes a name that a host
    // file already carries.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!isValid(sortedHostNames[i])) continue;
        const std::string name = upper(sortedHostNames[i]);
        if (taken.insert(name).second) names[i] = name;
    }
    // Each long name takes the lowest number still free for its short form.
    // The forms of numbers with as many digits differ in the number alone:
    // every name with the same head for that many digits and the same
    // extension runs through the same ones, and the numbers below the one
    // the last of them took are all taken. The next such name starts there,
    // so a directory of thousands of alike names is not counted through from
    // 1 for each.
    std::unordered_map<std::string, int> nextNumber; // by head, extension and digits
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) continue;
        const Form form = formOf(sortedHostNames[i]);
        for (int digits = 1, low = 1; digits <= 6 && names[i].empty(); ++digits, low *= 10) {
            const std::string stem =
                headFor(form, std::size_t(digits)) + '.' + form.ext + '~' + std::to_string(digits);
            int& n = nextNumber.try_emplace(stem, low).first->second;
            for (; n < low * 10; ++n) {
                std::string candidate = numbered(form, n);
                if (taken.insert(candidate).second) {
                    names[i] = std::move(candidate);
                    ++n;
                    break;
                }
            }
        }
    }
    return names;
}
