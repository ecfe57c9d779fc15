#include "tools/tovimport/ButtonTitle.h"

namespace {

// Where a name longer than the room is cut: at the last blank that fits or
// before or just after the last hyphen that does, whichever keeps more;
// npos for none.
std::size_t wordEnd(const std::string& text, std::size_t room) {
    std::size_t cut = std::string::npos;
    for (std::size_t i = 1; i <= room && i < text.size(); ++i)
        if (text[i] == ' ' || text[i] == '-' || (text[i - 1] == '-' && i > 1)) cut = i;
    return cut;
}

} // namespace

std::string ButtonTitle::shortened(const std::string& name, std::size_t room) {
    std::string text;
    // Blanks of any kind count as one; a title is one line.
    for (char c : name) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (blank && (text.empty() || text.back() == ' ')) continue;
        text += blank ? ' ' : c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.size() <= room) return text;
    const std::size_t cut = wordEnd(text, room);
    std::string out = cut == std::string::npos ? text.substr(0, room) : text.substr(0, cut);
    // An aside cut open ("ImageMagick (color") goes as a whole.
    const std::size_t open = out.rfind('(');
    if (open != std::string::npos && out.find(')', open) == std::string::npos && open > 0)
        out.resize(open);
    // A word that ends in a separator of its own ("Foo -") loses it.
    while (!out.empty() && (out.back() == ' ' || out.back() == '-' || out.back() == ',' ||
                            out.back() == ':' || out.back() == '('))
        out.pop_back();
    return out;
}
