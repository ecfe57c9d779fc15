#pragma once
// The two kinds of path a user gives: a host path, as a Linux user types it
// (/home/me/games), and a DOS path on the drives of the drive table
// (C:\GAMES, \GAMES, GAMES). What is stored and handed to DOS programs is
// the DOS kind; a host path is turned into the DOS name on the drive that
// holds it here (and by Dos::dosPathOf), and a DOS path back into its host
// file by Dos::hostPath, and nowhere else.

#include <string>

class PathKinds {
  public:
    // Where a DOS path is asked for: a text that is an absolute host path,
    // beginning with '/' (or "~/", the user's home) and holding no
    // backslash. A DOS path may use '/' too, but one that begins with it
    // means the root of the current drive, which a user who types a host
    // path does not mean.
    static bool isHostPath(const std::string& text);
    // On a command line, where the user works in the host's shell: any
    // text without a drive letter and without a backslash, relative ones
    // included.
    static bool isHostArgument(const std::string& text);
    // True for a name earlier versions wrote: a host directory followed by
    // DOS names after a backslash ("/home/me/desk\ICONS\X.ICN").
    static bool isHostAndDosName(const std::string& text);
    // The DOS form of a path a user typed or an earlier version stored: a
    // host path (or a host directory and DOS names) becomes the DOS name on
    // the drive that holds it, with short names for long or lower-case
    // names; a DOS path stays as it is. Empty when no drive holds a host
    // path.
    static std::string dosForm(const std::string& text);
    // The same for a command-line argument (isHostArgument): a relative
    // host path is taken from the start directory.
    static std::string dosFormOfArgument(const std::string& argument,
                                         const std::string& startDirectory);
    // A host path made whole against the start directory, "." and ".."
    // settled, without a final slash.
    static std::string absoluteHost(const std::string& path, const std::string& startDirectory);
};
