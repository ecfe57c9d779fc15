#pragma once
// The few host operating-system calls the DOS layer needs and the standard
// library does not offer: access rights for this user, the program's own
// executable, the process working directory, and what an error number means
// to a DOS program.

#include <string>

// How the DOS layer treats a failed host call.
enum class HostFailure {
    None,     // no error
    ReadOnly, // the medium refuses writing (a write-protected diskette)
    Device,   // the device failed to read or write
    Plain,    // anything else: missing file, permission, full disk
};

class HostOs {
  public:
    // True when the owner's write bit is set: what DOS shows as the
    // read-only attribute being clear, whoever runs the program.
    static bool writable(const std::string& hostPath);
    // Host path of the running executable, empty if unknown.
    static std::string executablePath();
    // The process working directory, empty if unknown.
    static std::string workingDirectory();
    // The error number of the last failed host call.
    static int lastError();
    static void clearError();
    static HostFailure classify(int errorNumber);
};
