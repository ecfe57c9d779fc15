/*
 * Generates sets of desktop entries with PNG icons, times the import of each set and compares it
 * with other programs reading the same entries. For each count, run calls measure, which writes
 * the data, runs the programs in turn, checks their output and hands back the times or a failure
 * text. The medians become table rows, and those of the first two counts also show whether the
 * time grows in line with the number of entries. The PNG helpers build the icons byte by byte,
 * without an image library.
 */
#include "bench/ImportRows.h"

#include "bench/ChildProcess.h"
#include "bench/Statistics.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The CRC that PNG chunks carry, computed bit by bit from the lowest bit up, starting with all
// ones and inverted at the end.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, the order PNG uses for lengths, sizes and CRCs and zlib for its
// checksum.
void putBig(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the CRC covers the type and the data. type must have
// four characters.
void chunk(std::string& png, const char* type, const std::string& data) {
    putBig(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    putBig(png, crc32(typed));
}

// A square PNG of one colour, its pixels in one stored (uncompressed)
// deflate block: what any PNG reader reads.
std::string flatPng(int side, std::uint32_t rgb) {
    // Each row is a filter byte 0 (no filter) and four bytes per pixel: red, green, blue and an
    // opaque alpha, for which the -1 stands. A side of 48 gives 48 * (1 + 192) = 9264 bytes.
    std::string raw;
    for (int y = 0; y < side; ++y) {
        raw += '\0';
        for (int x = 0; x < side; ++x)
            for (const int shift : {16, 8, 0, -1})
                raw.push_back(shift < 0 ? '\xFF' : static_cast<char>(rgb >> shift));
    }
    // Adler-32 of the uncompressed bytes, which ends the zlib stream; 65521 is the largest prime
    // below 65536.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // Two bytes of zlib header, then the byte that marks a stored block as the last one.
    std::string z = "\x78\x01\x01";
    // A stored block gives its length in 16 bits, so raw may have 65,535 bytes at most, which
    // allows sides up to 127. The length goes low byte first and is followed by its complement:
    // 9264 is 0x2430, written 30 24 CF DB.
    const auto n = static_cast<std::uint16_t>(raw.size());
    const auto notN = static_cast<std::uint16_t>(~n);
    for (const std::uint16_t half : {n, notN}) {
        z.push_back(static_cast<char>(half & 0xFF));
        z.push_back(static_cast<char>(half >> 8));
    }
    z += raw;
    putBig(z, (b << 16) | a);
    std::string header;
    putBig(header, static_cast<std::uint32_t>(side));
    putBig(header, static_cast<std::uint32_t>(side));
    // 8 bits per sample, colour type 6 (RGB with alpha), then the default compression, filter and
    // no interlacing. The explicit length keeps the zero bytes, at which a plain literal would
    // end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1A\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

// A file that cannot be opened gives an empty string, so the checks in measure then fail instead
// of passing on old text.
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string thousands(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 3000 has three left after
        // the first digit and becomes 3,000. Position 0 is excluded, or 300 would start with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

bool haveRofi() {
    return ChildProcess::run(ProcessSpec({"sh", "-c", "command -v rofi"})).status == 0;
}

} // namespace

void ImportRows::writeEntries(const fs::path& data, int count) {
    const char* categories[] = {"AudioVideo", "Development", "Education", "Game",
                                "Graphics",   "Network",     "Office",    "Science",
                                "Settings",   "System",      "Utility",   ""};
    const char* words[] = {"Alpha", "Beta",  "Gamma", "Delta", "Echo",   "Foxtrot", "Golf",
                           "Hotel", "India", "Kilo",  "Lima",  "Mike",   "Nova",    "Oscar",
                           "Papa",  "Romeo", "Tango", "Umbra", "Victor", "Zulu"};
    fs::create_directories(data / "applications");
    fs::create_directories(data / "icons/hicolor/48x48/apps");
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const char* category = categories[i % 12];
        // 7 and 3 share no factor with 20, so both walks pass through all the words, and the
        // number keeps the names unique: entry 1 is "Hotel Delta 1". Every twelfth entry has the
        // empty category and gets no Categories line.
        std::ofstream(data / "applications" / ("app" + n + ".desktop"))
            << "[Desktop Entry]\nType=Application\nName=" << words[i * 7 % 20] << " "
            << words[i * 3 % 20] << " " << n << "\nExec=true --app " << n << " %U\nIcon=icon" << n
            << "\n"
            << (*category ? std::string("Categories=") + category + ";\n" : std::string());
        // The multiplier is odd, so its low 24 bits give a different colour for each i below 2^24,
        // and no two icons of a set are alike.
        std::ofstream(data / "icons/hicolor/48x48/apps" / ("icon" + n + ".png"), std::ios::binary)
            << flatPng(48, static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF);
    }
}

// Points the data, configuration and cache directories into root, so that the applications of the
// host stay out. measure relies on this when it expects the listing to find exactly count entries.
std::vector<std::string> ImportRows::environment(const fs::path& root) const {
    return {"XDG_DATA_DIRS=" + (root / "data").string(),
            "XDG_DATA_HOME=" + (root / "home/.local/share").string(),
            "XDG_CONFIG_HOME=" + (root / "home/.config").string(),
            "XDG_CACHE_HOME=" + (root / "home/.cache").string(), "HOME=" + (root / "home").string(),
            "TOVANDEL_DRIVES=C=/", "LANG=C.UTF-8"};
}

// The import, the listing and rofi taking turns, after one untimed round.
ImportRows::Timed ImportRows::measure(int count, bool withRofi) const {
    Timed t;
    const fs::path root = paths_.work / ("import" + std::to_string(count));
    fs::remove_all(root);
    writeEntries(root / "data", count);
    fs::create_directories(root / "home");
    const fs::path desk = root / "DESK", out = root / "out.txt";
    // All programs write to the same out.txt, so the output of one has to be read before the next
    // one starts.
    auto spec = [&](std::vector<std::string> argv) {
        ProcessSpec s(std::move(argv));
        for (const std::string& e : environment(root))
            s.with(e);
        return s.into(out.string());
    };
    const ProcessSpec import = spec({(paths_.bin / "tovimport").string(), "apps", desk.string()});
    const ProcessSpec listing = spec({(paths_.bench / "glib_listing").string()});
    const ProcessSpec rofi =
        spec({(paths_.bench / "first_pixels").string(), "rofi", "-show", "drun", "-show-icons"});
    const std::string added = std::to_string(count) + " added",
                      unchanged = std::to_string(count) + " unchanged";
    // Round 0 runs and is checked like the others, but its times are dropped; repetitions_ rounds
    // are kept.
    for (int round = 0; round <= repetitions_ && t.failure.empty(); ++round) {
        // Removing the desk makes the first import of a round add all entries. The sync comes
        // before the timed run so that files still waiting to be written do not slow it.
        fs::remove_all(desk);
        fs::create_directories(desk);
        ChildProcess::run(ProcessSpec({"sync"}));
        ProcessResult r = ChildProcess::run(import);
        if (r.status != 0 || slurp(out).find(added) == std::string::npos) {
            t.failure = "tovimport (fresh): " + slurp(out);
            break;
        }
        if (round > 0) t.fresh.push_back(r.wallSeconds);
        // Depends on the import just before: the desk now holds all entries, so they must be
        // reported as unchanged.
        r = ChildProcess::run(import);
        if (r.status != 0 || slurp(out).find(unchanged) == std::string::npos) {
            t.failure = "tovimport (again): " + slurp(out);
            break;
        }
        if (round > 0) t.again.push_back(r.wallSeconds);
        r = ChildProcess::run(listing);
        if (r.status != 0 || std::atoi(slurp(out).c_str()) != count) {
            t.failure = "glib_listing: " + slurp(out);
            break;
        }
        if (round > 0) t.listing.push_back(r.wallSeconds);
        if (!withRofi) continue;
        r = ChildProcess::run(rofi);
        if (r.status != 0) {
            t.failure = "rofi: " + slurp(out);
            break;
        }
        // Takes the seconds that first_pixels printed, not the wall time of the run, which also
        // includes ending rofi.
        if (round > 0) t.rofi.push_back(std::atof(slurp(out).c_str()));
    }
    // Reached after a failure as well; the failure text has already been read from out.txt by
    // then.
    fs::remove_all(root);
    return t;
}

void ImportRows::run(ResultTable& table) {
    const bool rofi = haveRofi() && std::getenv("DISPLAY");
    const std::string glib = " (GLib: g_app_info_get_all of the same entries)";
    std::array<double, 3> fresh{};
    std::array<double, 3> listing{};
    const std::array<int, 3> counts{300, 3000, 5000};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int n = counts[i];
        // rofi takes part at the largest count alone, the one its row below is about.
        const Timed t = measure(n, rofi && n == 5000);
        const std::string what = "tovimport apps, fresh desk, " + thousands(n) +
                                 " entries with 48 × 48 PNG icons";
        if (!t.failure.empty()) {
            // Stops at the first failure, since the rows per entry at the end need the medians of
            // both 300 and 3,000.
            table.failed("9", what, t.failure);
            return;
        }
        fresh[i] = Statistics::median(t.fresh);
        listing[i] = Statistics::median(t.listing);
        ResultRow r;
        r.item = "9";
        r.measure = what;
        r.figure = ResultTable::milliseconds(fresh[i]);
        r.baseline = ResultTable::milliseconds(listing[i]) + glib;
        r.ratio = fresh[i] / listing[i];
        table.add(r);
        // r is reused: the second row keeps the item and the GLib baseline and replaces the
        // measure, figure and ratio.
        const double again = Statistics::median(t.again);
        r.measure = "the same import run again (changes nothing), " + thousands(n) + " entries";
        r.figure = ResultTable::milliseconds(again);
        r.ratio = again / listing[i];
        table.add(r);
        if (n == 5000) {
            ResultRow against;
            against.item = "9";
            against.measure = "tovimport apps, fresh desk, 5,000 entries, against rofi";
            if (t.rofi.empty()) {
                against.note = "rofi is not installed (or no display): apt-get install rofi";
                against.figure = ResultTable::milliseconds(fresh[i]);
            } else {
                const double shown = Statistics::median(t.rofi);
                against.figure = ResultTable::milliseconds(fresh[i]);
                against.baseline = ResultTable::milliseconds(shown) +
                                   " (rofi -show drun -show-icons, to its first pixels)";
                against.ratio = fresh[i] / shown;
                against.target = "≤ 2.00";
                against.met = against.ratio <= 2.0;
            }
            table.add(against);
        }
    }
    // Linear: an entry costs the same at 3,000 as at 300. The start of the
    // program (the same whatever the count) is left out by taking the
    // difference of the two runs as what the 2,700 entries more cost.
    const double each300 = fresh[0] / 300, each3000 = fresh[1] / 3000;
    const double marginal = (fresh[1] - fresh[0]) / 2700;
    ResultRow r;
    r.item = "9";
    r.measure = "time per entry: the 2,700 entries from 300 to 3,000, against an entry of the 300";
    r.figure = ResultTable::microseconds(marginal);
    r.baseline = ResultTable::microseconds(each300) + " (300 entries: the run / 300)";
    r.ratio = marginal / each300;
    r.target = "≤ 1.30";
    r.met = r.ratio <= 1.3;
    table.add(r);
    // Here the start of the program is included and weighs more on the 300, which lowers the
    // ratio: 0.11 / 0.2 = 0.55 in the same example. The baseline is kept from the row before.
    r.measure = "time per entry at 3,000 against at 300 (each run / its entries)";
    r.figure = ResultTable::microseconds(each3000);
    r.ratio = each3000 / each300;
    r.target = "≤ 1.30";
    r.met = r.ratio <= 1.3;
    table.add(r);
}
