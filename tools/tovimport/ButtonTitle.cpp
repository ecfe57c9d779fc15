#include "tools/tovimport/ButtonTitle.h"

std::string ButtonTitle::shortened(const std::string& name) {
    std::string text;
    // Blanks of any kind count as one; a title is one line.
    for (char c : name) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (blank && (text.empty() || text.back() == ' ')) continue;
        text += blank ? ' ' : c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.size() <= capacity) return text;
    const std::size_t cut = text.rfind(' ', capacity);
    std::string out =
        cut == std::string::npos || cut == 0 ? text.substr(0, capacity) : text.substr(0, cut);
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
