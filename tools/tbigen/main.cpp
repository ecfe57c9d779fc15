// tbigen VERSION PICTURE.txt OUTPUT: turns the readable form of a shipped
// picture into its 515-byte file. Run by the build; writes host files.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "iconfile/IconFile.h"
#include "tools/tbigen/PictureText.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tbigen VERSION PICTURE.txt OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "tbigen: cannot read " << argv[2] << "\n";
        return 1;
    }
    IconPixels pixels{};
    std::string error;
    if (!PictureText::parse(in, pixels, error)) {
        std::cerr << argv[2] << ": " << error << "\n";
        return 1;
    }
    const IconBytes bytes = IconFile::encode(pixels, std::atoi(argv[1]));
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.close();
    if (!out) {
        std::cerr << "tbigen: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
