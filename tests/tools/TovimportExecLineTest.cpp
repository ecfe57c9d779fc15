// How tovimport reads the Exec line of a desktop entry: field codes and
// quoting, and the words the shell hands the program.

#include <gtest/gtest.h>

#include "support/ScratchFolder.h"
#include "support/WholeFile.h"
#include "tools/tovimport/ExecLine.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks ExecLine in both directions: split turns an Exec line into words, and shellCommand quotes
// those words again for the shell. The first test feeds what split returns straight into
// shellCommand and compares both with a table; the second lets the real shell run the quoted
// command and reads back what arrived.
TEST(ExecLine, FieldCodesGoQuotingIsUndoneAndTheShellGetsTheSameWords) {
    struct Case {
        const char* exec;
        std::vector<std::string> words;
        const char* shell;
    };
    // A word that is only a code, like %F, vanishes, while --file=%f stays as --file=. Quotes do
    // not end a word, so FOO=a""b becomes FOO=ab.
    const Case cases[] = {
        {"editor %F", {"editor"}, "editor"},
        {"viewer --new %u --icon-less %i %c %k",
         {"viewer", "--new", "--icon-less"},
         "viewer --new --icon-less"},
        {"app --file=%f", {"app", "--file="}, "app --file="},
        {"\"/opt/My App/run\" --title \"two words\"",
         {"/opt/My App/run", "--title", "two words"},
         "'/opt/My App/run' --title 'two words'"},
        {"sh -c \"echo \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"",
         {"sh", "-c", "echo \"hi\" $HOME \\ `x`"},
         "sh -c 'echo \"hi\" $HOME \\ `x`'"},
        {"printf 100%% \"it's\"", {"printf", "100%", "it's"}, "printf 100% 'it'\\''s'"},
        {"env FOO=a\"\"b  tool", {"env", "FOO=ab", "tool"}, "env FOO=ab tool"},
        {"  spaced   out  ", {"spaced", "out"}, "spaced out"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        ASSERT_TRUE(ExecLine::split(c.exec, words)) << c.exec;
        EXPECT_EQ(words, c.words) << c.exec;
        EXPECT_EQ(ExecLine::shellCommand(words), c.shell) << c.exec;
    }
    for (const char* bad : {"", "   ", "%f %U", "app \"open quote", "app \"ends in \\"}) {
        // The preset word shows that a refused line leaves the caller's vector as it was.
        std::vector<std::string> words{"untouched"};
        EXPECT_FALSE(ExecLine::split(bad, words)) << bad;
        EXPECT_EQ(words, std::vector<std::string>{"untouched"});
    }
}

// What the shell makes of a quoted command is what the words were.
TEST(ExecLine, TheShellHandsTheProgramExactlyTheWords) {
    const fs::path dir = makeScratchFolder();
    // printf repeats its format for each further argument, so every word lands in its own
    // brackets, the empty one as [].
    const std::vector<std::string> words{"printf", "[%s]\\n", "two words", "it's",
                                         "$HOME",  "*",       "a\"b",      ""};
    // The redirection is added after quoting, or the shell would pass it to printf as words.
    const std::string command =
        ExecLine::shellCommand(words) + " > '" + (dir / "out.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string got = readWholeFile(dir / "out.txt");
    EXPECT_EQ(got, "[two words]\n[it's]\n[$HOME]\n[*]\n[a\"b]\n[]\n");
    fs::remove_all(dir);
}

} // namespace
