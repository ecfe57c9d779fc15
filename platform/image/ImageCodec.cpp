/*
 * Passes each picture call to the function last given to use(), held in one shared Library.
 */
#include "platform/image/ImageCodec.h"

namespace {
// Constant-initialised: a program may decode during static initialisation.
struct Library {
    ImageCodec::Decode decode = nullptr;
    ImageCodec::SavePng savePng = nullptr;
};
constinit Library library{};
} // namespace

void ImageCodec::use(Decode decode, SavePng savePng) {
    library = Library{decode, savePng};
}

bool ImageCodec::decode(const std::string& hostPath, RgbImage& image, int svgWidth) {
    // A null pointer ends the call here with false, before image is touched.
    return library.decode && library.decode(hostPath, image, svgWidth);
}

bool ImageCodec::savePng(const std::string& hostPath, const RgbImage& image) {
    return library.savePng && library.savePng(hostPath, image);
}
