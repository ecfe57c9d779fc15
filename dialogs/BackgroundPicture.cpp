#include "dialogs/BackgroundPicture.h"

#include "platform/graphics/Graphics.h"
#include "platform/pcx/Pcx.h"

// A background picture that is there but cannot be shown (not a picture,
// or one larger than the bounds) is told once in a run; the desk goes on
// without it. A missing file stays unsaid, as it always was.
bool BackgroundPicture::toTell(const std::string& file, int result) {
    if (result != PcxFormatError || told_ == file) return false;
    told_ = file;
    return true;
}

bool BackgroundPicture::draw(const std::string& file) {
    PcxHeader header;
    const int read = Pcx::readHeader(file, header);
    if (read != PcxSuccess) return toTell(file, read);
    const int w = header.xMax - header.xMin;
    const int h = header.yMax - header.yMin;
    const int maxy = Graphics::maxY();
    const int px = w >= 640 ? 0 : (640 - w) / 2;
    const int py = maxy > h ? (maxy - h) / 2 : 0;
    return toTell(file, Pcx::display(file, px, py));
}
