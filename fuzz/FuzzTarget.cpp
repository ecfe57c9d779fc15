// The libFuzzer harness of one reader; the build makes one program per reader
// and names the reader in TOVANDEL_FUZZ_READER. A broken promise of the
// reader is a finding like a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzReaders.h"
#include "iconfile/IconPictures.h"
#include "icons/ChooserListing.h"
#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "platform/graphics/GraphicsMachine.h"
#include "platform/host/HostMachine.h"
#include "platform/mouse/MouseMachine.h"
#include "platform/pcx/PcxMachine.h"
#include "ui/WindowStack.h"

// libFuzzer owns main; this is the top it hands over, once before the
// first input: the machines the readers run on, for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static BiosMachine bios;
    static DosMachine dos;
    static GraphicsMachine graphics;
    static MouseMachine mouse;
    static HostMachine host;
    static PcxMachine pcx;
    static IconPictures iconPictures;
    static ChooserListing chooserListing;
    static WindowStack windows;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzReader* reader = FuzzReaders::find(TOVANDEL_FUZZ_READER);
    if (!reader || !reader->entry(data, size)) std::abort();
    return 0;
}
