#include "platform/dos/ShortNames.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string_view>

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
std::string ShortNames::shortName(const std::string& hostName, int number) {
    std::size_t dot = hostName.rfind('.');
    if (dot == 0) dot = std::string::npos; // ".profile" has no extension
    const std::string base = hostName.substr(0, dot);
    std::string ext;
    if (dot != std::string::npos) {
        const std::string whole = filtered(hostName.substr(dot + 1), 4);
        ext = whole.size() > 3 ? whole.substr(0, 2) + "~" : whole;
    }
    const std::string tail = "~" + std::to_string(number);
    std::string head = filtered(base, 4);
    if (head.empty()) head = "_";
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : hostName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::uint32_t folded = (hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24)) & 0xFF;
    head += hex[(folded >> 4) & 15];
    head += hex[folded & 15];
    head.resize(std::min<std::size_t>(head.size(), 8 - tail.size()));
    return head + tail + (ext.empty() ? "" : "." + ext);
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
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) continue;
        for (int n = 1; n < 1000000; ++n) {
            const std::string candidate = shortName(sortedHostNames[i], n);
            if (taken.insert(candidate).second) {
                names[i] = candidate;
                break;
            }
        }
    }
    return names;
}
