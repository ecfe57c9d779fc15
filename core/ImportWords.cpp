/*
 * Loads the importer's list once, in the constructor, into a map from page, title and program to
 * words; lookups afterwards touch no file. Loading and lookup build their keys with the same
 * function, so they agree on what counts as the same button.
 */
#include "core/ImportWords.h"

#include <algorithm>
#include <vector>

#include "core/DeskFiles.h"
#include "core/TabFields.h"
#include "platform/bios/CodePageLetters.h"
#include "platform/dos/Dos.h"

namespace {
// Lives as long as the program, so a lookup that finds nothing can still return a reference.
const std::vector<std::string> none;
} // namespace

// Only the page is folded to upper case; title and program must match exactly. The tabs keep the
// parts apart, so "AB" with "C" differs from "A" with "BC".
std::string ImportWords::keyOf(const std::string& page, const std::string& title,
                               const std::string& program) {
    return CodePageLetters::upper(page) + '\t' + title + '\t' + program;
}

std::string ImportWords::joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (w.empty()) continue;
        if (!out.empty()) out += ';';
        out += w;
    }
    return out;
}

std::vector<std::string> ImportWords::splitWords(const std::string& field) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= field.size()) {
        // Without a further semicolon the end is the field's size. "a;;b" gives "a" and "b": the
        // empty piece from 2 to 2 is skipped, and the position then reaches 5, past the size of 4,
        // which ends the loop.
        const std::size_t end = std::min(field.find(';', at), field.size());
        if (end > at) out.push_back(field.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The item lines: "I", key, page, title, path, program, icon, password,
// key letter, flags, file name and the words.
ImportWords::ImportWords(const std::string& deskDir) {
    DosFile* file = Dos::open(deskDir + DeskFiles::importList, "rb");
    if (!file) return;
    std::string text;
    std::vector<char> block(16 * 1024);
    for (std::size_t got; (got = Dos::read(block.data(), block.size(), file)) > 0;)
        text.append(block.data(), got);
    Dos::closeAfterReading(file);
    for (const std::string& line : TabFields::lines(text)) {
        if (line.compare(0, 2, "I\t") != 0) continue;
        const std::vector<std::string> f = TabFields::split(line);
        // The words are at index 11, so a line needs at least 12 fields.
        if (f.size() <= wordsField) continue;
        std::vector<std::string> words = splitWords(f[wordsField]);
        // A later line with the same key replaces the words of an earlier one.
        if (!words.empty()) words_[keyOf(f[2], f[3], f[5])] = std::move(words);
    }
}

const std::vector<std::string>& ImportWords::of(const std::string& page, const std::string& title,
                                                const std::string& program) const {
    const auto found = words_.find(keyOf(page, title, program));
    return found == words_.end() ? none : found->second;
}
