#include "tools/tovimport/ExecLine.h"

#include <cstring>

namespace {

// Field codes: %f %F %u %U (files and URLs), %i (the icon), %c (the name), %k
// (the entry's file) and the deprecated %d %D %n %N %v %m.
bool isFieldCode(char c) {
    return std::strchr("fFuUickdDnNvm", c) != nullptr;
}

// Drops the field codes of an unquoted word and turns %% into %. A word that
// was nothing but a field code vanishes (dropped = true).
std::string withoutFieldCodes(const std::string& word, bool& dropped) {
    std::string out;
    bool removedAny = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '%' && i + 1 < word.size()) {
            const char code = word[i + 1];
            if (code == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (isFieldCode(code)) {
                removedAny = true;
                ++i;
                continue;
            }
        }
        out += word[i];
    }
    dropped = removedAny && out.empty();
    return out;
}

} // namespace

bool ExecLine::split(const std::string& exec, std::vector<std::string>& words) {
    std::vector<std::string> out;
    std::string word;
    bool inWord = false, quoted = false;
    auto finish = [&] {
        if (!inWord) return;
        // Quoting is undone before the field codes are dealt with, so a
        // quoted %% is a % too.
        bool dropped = false;
        std::string done = withoutFieldCodes(word, dropped);
        if (!dropped) out.push_back(done);
        word.clear();
        inWord = false;
    };
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                if (i + 1 >= exec.size()) return false;
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n') {
            finish();
        } else if (c == '"') {
            quoted = inWord = true;
        } else {
            inWord = true;
            word += c;
        }
    }
    if (quoted) return false;
    finish();
    if (out.empty() || out.front().empty()) return false;
    words = std::move(out);
    return true;
}

std::string ExecLine::shellQuoted(const std::string& word) {
    if (word.empty()) return "''";
    bool plain = true;
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_@%+=:,./-", c)))
            plain = false;
    if (plain) return word;
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ExecLine::shellCommand(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        out += shellQuoted(w);
    }
    return out;
}
