#include "platform/dos/ShortNames.h"

#include <algorithm>
#include <cctype>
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

// A host name as the short-name rule sees it: upper case, without blanks,
// and where its base ends.
struct Shape {
    std::string name;       // upper case, blanks out, leading dots out when the tail is long
    std::size_t base = 0;   // characters before the first dot
    bool firstDot = false;  // there is a dot after the base
    bool made = false;      // it needs a made-up name
};

Shape shapeOf(const std::string& hostName) {
    Shape shape;
    for (char c : hostName) {
        if (c == ' ') {
            shape.made = true;
            continue;
        }
        shape.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::size_t dot = shape.name.find('.');
    if (dot != std::string::npos && shape.name.size() - dot > 4) {
        // More than three characters after the first dot.
        shape.made = true;
        const std::size_t first = shape.name.find_first_not_of('.');
        shape.name.erase(0, first == std::string::npos ? shape.name.size() : first);
        dot = shape.name.find('.');
    }
    shape.firstDot = dot != std::string::npos;
    shape.base = shape.firstDot ? dot : shape.name.size();
    if (shape.base > 8) shape.made = true;
    return shape;
}

struct Made {
    std::string head;  // what comes before the tilde
    int number = 0;
    std::string shown; // the whole name
};

std::string digitsOf(int number) {
    return std::to_string(number);
}

// Whether a made name counts against a new one: their first characters up
// to the tilde (or as many as the new name keeps before a number of the
// made name's length) are the same.
bool sameHead(const Shape& shape, const Made& made) {
    const std::size_t numberSize = 1 + digitsOf(made.number).size();
    const std::size_t keeps = std::min<std::size_t>(shape.base, 8);
    std::size_t count = made.head.size();
    if (keeps > numberSize && keeps - numberSize > count) count = keeps - numberSize;
    return shape.name.compare(0, count, made.shown, 0, count) == 0;
}

// The names made so far in one directory: by head, the highest number of
// each count of digits, so that a directory of thousands of alike names
// is not searched through for each.
class MadeNames {
  public:
    int next(const Shape& shape) const {
        int highest = 0;
        // A new name whose first characters hold a tilde may meet a made
        // name beyond its head: only those need the whole list.
        if (shape.name.find('~') != std::string::npos) {
            for (const Made& made : all_)
                if (sameHead(shape, made)) highest = std::max(highest, made.number);
            return highest + 1;
        }
        const std::size_t longest = std::min<std::size_t>(shape.base, 7);
        for (std::size_t h = 0; h <= longest; ++h) {
            const auto found = byHead_.find(shape.name.substr(0, h));
            if (found == byHead_.end()) continue;
            for (const Made& made : found->second)
                if (sameHead(shape, made)) highest = std::max(highest, made.number);
        }
        return highest + 1;
    }
    void add(const Made& made) {
        std::vector<Made>& same = byHead_[made.head];
        const std::size_t digits = digitsOf(made.number).size();
        auto it = std::find_if(same.begin(), same.end(), [&](const Made& m) {
            return digitsOf(m.number).size() == digits;
        });
        if (it == same.end())
            same.push_back(made);
        else
            it->number = std::max(it->number, made.number);
        all_.push_back(made);
    }

  private:
    std::unordered_map<std::string, std::vector<Made>> byHead_;
    std::vector<Made> all_;
};

std::string madeName(const Shape& shape, int number, std::string& head) {
    const std::string digits = digitsOf(number);
    std::size_t keep = shape.base;
    if (keep + digits.size() + 1 > 8) keep = 8 - digits.size() - 1;
    head = shape.name.substr(0, keep);
    std::string name = head + "~" + digits;
    if (shape.firstDot) {
        const std::string ext = shape.name.substr(shape.name.rfind('.') + 1, 3);
        if (!ext.empty()) name += "." + ext;
    }
    return name;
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

bool ShortNames::keepsItsName(const std::string& hostName) {
    return !hostName.empty() && !shapeOf(hostName).made;
}

std::vector<std::string> ShortNames::assign(const std::vector<std::string>& listedHostNames) {
    std::vector<std::string> names;
    names.reserve(listedHostNames.size());
    std::unordered_map<std::string, bool> shown; // every name given so far
    MadeNames made;
    for (const std::string& host : listedHostNames) {
        const Shape shape = shapeOf(host);
        std::string name;
        if (!shape.made) {
            name = shape.name;
            // A name an earlier one already shows under is made up instead.
            if (shown.count(name)) name.clear();
        }
        if (name.empty()) {
            const int number = made.next(shape);
            std::string head;
            name = madeName(shape, number, head);
            made.add(Made{head, number, name});
        }
        shown.emplace(name, true);
        names.push_back(std::move(name));
    }
    return names;
}
