#include "platform/os/HostText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

const std::string& HostText::terminalCharset() {
    static const std::string charset = [] {
        // A locale of its own, read from the environment: the program's
        // locale, in which the C library folds case, stays as it is.
        const locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (user == static_cast<locale_t>(nullptr)) return std::string("ANSI_X3.4-1968");
        const char* name = nl_langinfo_l(CODESET, user);
        std::string found = name && *name ? name : "ANSI_X3.4-1968";
        freelocale(user);
        return found;
    }();
    return charset;
}

std::string HostText::fromSingleByte(const std::string& text, const char* from,
                                     const std::string& to, char fallback) {
    std::string out;
    const iconv_t converter = iconv_open(to.c_str(), from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (unsigned char c : text)
            out += c < 128 ? static_cast<char>(c) : fallback;
        return out;
    }
    // One character at a time: a character the target lacks stops the
    // converter there, and the fallback takes its place.
    for (char c : text) {
        char in[1] = {c};
        char converted[16];
        char* inAt = in;
        char* outAt = converted;
        std::size_t inLeft = 1, outLeft = sizeof converted;
        if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            out += fallback;
            iconv(converter, nullptr, nullptr, nullptr, nullptr); // a fresh state
            continue;
        }
        out.append(converted, static_cast<std::size_t>(outAt - converted));
    }
    iconv_close(converter);
    return out;
}
