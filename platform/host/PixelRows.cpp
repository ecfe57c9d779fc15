/*
 * Turns colour numbers into 32-bit pixels through tables that setColours() fills, so that call
 * comes before convert(). convert() first hands the row to convertShuffled(), which does blocks of
 * sixteen on x86 with SSSE3 at factor 1 or 2 and returns how many pixels it wrote. A plain table
 * loop then finishes the rest, or the whole row when that count is 0.
 */
#include "platform/host/PixelRows.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TOVANDEL_SHUFFLE 1
#endif

void PixelRows::setColours(const std::array<std::uint32_t, colourCount>& colours) {
    colours_ = colours;
    for (int c = 0; c < colourCount; ++c) {
        const std::uint32_t both[2] = {colours[c], colours[c]};
        std::memcpy(&doubled_[c], both, sizeof doubled_[c]);
    }
    // The byte shuffle picks from 16 entries, so the arrow's colours 16 and 17 stay out. A colour
    // of 0x00C08040 puts 0x40 in bytes_[0], 0x80 in bytes_[1] and 0xC0 in bytes_[2].
    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 4; ++k)
            bytes_[k][c] = std::uint8_t(colours[c] >> (8 * k)); // the byte order of the host
}

void PixelRows::convert(const std::uint8_t* in, int count, int factor, std::uint32_t* out) const {
    int x = convertShuffled(in, count, factor, out);
    out += x * factor;
    if (factor == 1) {
        for (; x < count; ++x)
            *out++ = colours_[in[x]];
    } else if (factor == 2) {
        for (; x < count; ++x, out += 2)
            std::memcpy(out, &doubled_[in[x]], sizeof doubled_[0]);
    } else {
        for (; x < count; ++x)
            for (int k = 0; k < factor; ++k)
                *out++ = colours_[in[x]];
    }
}

#ifdef TOVANDEL_SHUFFLE
namespace {

bool canShuffle() {
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
}

// Needs canShuffle() to have said yes, and tables aligned to 16 bytes for the loads below. Returns
// a multiple of 16, stopping early at a block with an arrow colour.
__attribute__((target("ssse3"))) int shuffled(const std::uint8_t* in, int count, int factor,
                                              std::uint32_t* out,
                                              const std::array<std::uint8_t, 16>* bytes) {
    const __m128i table0 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[0].data()));
    const __m128i table1 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[1].data()));
    const __m128i table2 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[2].data()));
    const __m128i table3 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes[3].data()));
    const __m128i screenColours = _mm_set1_epi8(15);
    auto* to = reinterpret_cast<__m128i*>(out);
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        const __m128i colour = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        // The arrow's colours are not in the tables: its pixels go one by one.
        if (_mm_movemask_epi8(_mm_cmpgt_epi8(colour, screenColours)) != 0) break;
        const __m128i b0 = _mm_shuffle_epi8(table0, colour);
        const __m128i b1 = _mm_shuffle_epi8(table1, colour);
        const __m128i b2 = _mm_shuffle_epi8(table2, colour);
        const __m128i b3 = _mm_shuffle_epi8(table3, colour);
        // Bytes 0 and 1 of a pixel are paired, and so are 2 and 3; the 16-bit unpack then joins
        // the pairs, so pixels[0] holds pixels 0 to 3 and pixels[3] holds 12 to 15.
        const __m128i low01 = _mm_unpacklo_epi8(b0, b1), high01 = _mm_unpackhi_epi8(b0, b1);
        const __m128i low23 = _mm_unpacklo_epi8(b2, b3), high23 = _mm_unpackhi_epi8(b2, b3);
        const __m128i pixels[4] = {
            _mm_unpacklo_epi16(low01, low23), _mm_unpackhi_epi16(low01, low23),
            _mm_unpacklo_epi16(high01, high23), _mm_unpackhi_epi16(high01, high23)};
        for (const __m128i& four : pixels) {
            if (factor == 1) {
                _mm_storeu_si128(to++, four);
            } else {
                // Four pixels A B C D go out as A A B B, then C C D D.
                _mm_storeu_si128(to++, _mm_unpacklo_epi32(four, four));
                _mm_storeu_si128(to++, _mm_unpackhi_epi32(four, four));
            }
        }
    }
    return x;
}

} // namespace

int PixelRows::convertShuffled(const std::uint8_t* in, int count, int factor,
                               std::uint32_t* out) const {
    if ((factor != 1 && factor != 2) || !canShuffle()) return 0;
    int done = 0;
    // A block with the arrow in it goes pixel by pixel; the shuffle goes on after it.
    while (done + 16 <= count) {
        // With count 40 and an arrow colour among pixels 16 to 31, this call returns 16, the loop
        // below does 16 to 31, and the last 8 are left to convert().
        done += shuffled(in + done, count - done, factor, out + done * factor, bytes_.data());
        if (done + 16 > count) break;
        for (int x = done; x < done + 16; ++x)
            for (int k = 0; k < factor; ++k)
                out[x * factor + k] = colours_[in[x]];
        done += 16;
    }
    return done;
}
#else
int PixelRows::convertShuffled(const std::uint8_t*, int, int, std::uint32_t*) const {
    return 0;
}
#endif
