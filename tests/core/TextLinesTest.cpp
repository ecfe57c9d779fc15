#include "core/TextLines.h"

#include <gtest/gtest.h>

#include "core/TempDrive.h"
#include "core/TextFile.h"

namespace {

class TextLinesTest : public TempDrive {};

// The lines a whole read gives are the lines TextFile::readLine gives, one
// by one, for line ends of both kinds, a lone carriage return, an empty
// line, a last line without its line feed and a line longer than a line
// may be.
TEST_F(TextLinesTest, GivesTheLinesTheStreamReaderGives) {
    const std::string texts[] = {
        "",
        "one\r\ntwo\nthree",
        "\r\n\r\n",
        "a\rb\r\n\r\r\n",
        std::string(5000, 'x') + "\r\nnext\r\n",
        std::string(4096, 'y') + "\r\n" + std::string(4095, 'z') + "\r\n",
    };
    for (const std::string& text : texts) {
        put("T.TXT", text);
        std::vector<std::string> stream, whole;
        TextFile reader;
        DosFile* file = TextFile::openRead("D:\\T.TXT");
        for (reader.readLine(file); !reader.atEnd(); reader.readLine(file))
            stream.push_back(reader.fullLine());
        TextFile::close(file);
        TextLines lines;
        file = Dos::open("D:\\T.TXT", "rb");
        ASSERT_TRUE(lines.read(file));
        Dos::close(file);
        for (std::string line; lines.next(line);)
            whole.push_back(line);
        EXPECT_EQ(whole, stream) << text.substr(0, 20);
        EXPECT_EQ(lines.empty(), text.empty());
    }
}

} // namespace
