#pragma once
// The DOS services Tovandel relies on, played over the host file system.
//
// Drives A: to Z: map to host directories (TOVANDEL_DRIVES, default C: = /).
// Paths are DOS paths: an optional drive letter and colon, '\' or '/' as
// separators, '.' and '..', relative to the current drive and that drive's own
// current directory. Names resolve exactly, then without regard to case, then
// through the stable 8.3 short names that directory searches report.
//
// Every call that fails for a reason DOS would call critical (unmapped drive,
// read-only medium, I/O error) first calls the installed critical-error
// handler, then reports an ordinary failure, as DOS does when the handler
// answers "fail".
//
// The calls are made in Dos.cpp (drives, directories, the machine, the end),
// DosFileRequests.cpp (files), DosReplaceRequests.cpp (safe replacement and
// new files) and DosShareRequests.cpp (stamps, holds, locks, appends).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DosFile;
class FileSystem;

// Attribute bits of directory entries, as DOS reports them.
enum DosAttribute : std::uint8_t {
    AttrReadOnly = 0x01,
    AttrHidden = 0x02,
    AttrSystem = 0x04,
    AttrDirectory = 0x10,
    AttrArchive = 0x20,
};

// One directory search in progress (find first / find next).
struct DosFind {
    std::string name; // upper-case 8.3 name of the current match
    std::uint8_t attribute = 0;
    std::uint32_t size = 0;
    // Not a DOS attribute: the host lets the file be run as a program.
    bool executable = false;
    // Search state, owned by the layer.
    std::vector<std::string> names;
    std::vector<bool> executables;
    std::vector<std::uint8_t> attributes;
    std::vector<std::uint32_t> sizes;
    std::size_t next = 0;
};

// The critical-error handler (the stand-in for interrupt 24h). deviceWord: bit
// 15 clear for a disk error, low byte the drive number (0 = A). errorCode: the
// DOS critical-error code. The answer is ignored: the layer always fails the
// request. The program's top installs it, with whatever it notes the errors
// in; an empty one notes nothing.
using CriticalErrorHandler = std::function<int(std::uint16_t deviceWord, std::uint16_t errorCode)>;

class Dos {
  public:
    // --- drive table -----------------------------------------------------
    // Replaces the drive table from a setting such as "C=/;D=/srv/games".
    // An empty text restores the default (C: = /). Resets every drive's
    // current directory to its root and makes C: (or the first mapped
    // drive) current.
    static void configureDrives(const std::string& setting);
    // Host directory of a drive (0 = A), or empty when unmapped.
    static std::string driveRoot(int drive);

    // --- current drive and directory ----------------------------------------
    static int currentDrive();      // 0 = A
    static int setDrive(int drive); // selects a drive; returns logicalDrives()
    static int logicalDrives();     // 26
    [[nodiscard]] static bool changeDirectory(const std::string& path); // false on failure
    // Current directory of a drive in DOS form, "C:\HOME\ME" ("C:\" at the root);
    // drive -1 means the current drive. Empty for an unmapped drive.
    static std::string currentDirectory(int drive = -1);
    // The host path a DOS path names (resolving existing components), or
    // empty when its drive is unmapped.
    static std::string hostPath(const std::string& dosPath);
    // The host file a DOS path finally names, symbolic links followed; the
    // same as hostPath when nothing on the way is a link or it is missing.
    static std::string finalHostPath(const std::string& dosPath);
    // The DOS form of a host path on a mapped drive (the drive whose root is
    // the longest prefix), e.g. "/home/me/x" -> "C:\HOME\ME\X"; empty if none.
    static std::string dosPathOf(const std::string& hostPath);
    // The program's own path (argument 0) in DOS form.
    static std::string programPath();
    // Makes the directory of the program's own file current, on its drive,
    // as changing to the directory of programPath() would, without working
    // out the DOS names of the whole path and looking them up again.
    static void enterProgramDirectory();

    // On during a program's start: a directory's listing read moments after
    // the directory changed is kept for the names looked up next, until this
    // layer changes a directory or the start ends, where each file that is
    // not there would otherwise cost a reading of its directory.
    static void cacheStartLookups(bool on);
    // 0 while start lookups are not cached; otherwise the same number until
    // this layer changes something, the current directory changes or the
    // caching ends: what a program read by name meanwhile still holds.
    static unsigned startLookupGeneration();
    // While a program holds a directory (it alone changes it, under a lock
    // of its own, and knows its names from one listing), a name not there
    // exactly as spelt is missing there: it is not looked for in another
    // case. Each new file then costs no reading of the directory. False
    // when the directory is not found.
    [[nodiscard]] static bool holdDirectory(const std::string& directory, bool on);

    // --- files ----------------------------------------------------------
    // Modes "rt", "wt", "at", "rb", "wb" (and "r", "w", "a" as text), and
    // "r+b" ("r+", "r+t" as text): an existing file, neither created nor
    // cut, read and overwritten where it lies.
    // Text mode writes CR LF for LF and reads LF or CR LF as LF.
    // Returns null on failure.
    [[nodiscard]] static DosFile* open(const std::string& path, const char* mode);
    // False when what was written did not all reach the file.
    [[nodiscard]] static bool close(DosFile* file);
    // Closes a file that was only read: nothing of it can be lost.
    static void closeAfterReading(DosFile* file);
    static int getChar(DosFile* file); // -1 at end of file
    // The next line without its line feed, at most `keep` characters of it
    // (the rest up to the line feed is skipped); false at the end of the file.
    [[nodiscard]] static bool readLine(DosFile* file, std::string& line, std::size_t keep);
    [[nodiscard]] static bool putChar(int c, DosFile* file); // false when not written
    [[nodiscard]] static std::size_t read(void* buffer, std::size_t size, DosFile* file);
    [[nodiscard]] static std::size_t write(const void* buffer, std::size_t size, DosFile* file);
    [[nodiscard]] static long length(DosFile* file); // bytes, -1 on failure
    // To a byte offset from the start, as DOS's move-file-pointer call does;
    // false on failure.
    [[nodiscard]] static bool seek(DosFile* file, long offset);
    // True when the file is gone (a missing file too).
    [[nodiscard]] static bool remove(const std::string& path);
    // The same for a file this program itself writes under exactly that
    // name (its launch files): when no file lies there under the very
    // names given, nothing is looked for in another case (which would mean
    // reading the directory).
    [[nodiscard]] static bool removeAsNamed(const std::string& path);
    // True when a file of the program's own is missing: nothing lies under
    // the very names given, in a directory that is there. No other case of
    // the name is looked for.
    [[nodiscard]] static bool missingAsNamed(const std::string& path);
    [[nodiscard]] static bool rename(const std::string& from, const std::string& to);
    [[nodiscard]] static bool exists(const std::string& path);
    // Makes a new directory (its name a valid DOS name) and removes an empty
    // one, as DOS's mkdir and rmdir do. False on failure.
    [[nodiscard]] static bool makeDirectory(const std::string& path);
    [[nodiscard]] static bool removeDirectory(const std::string& path);
    // Creates a file that must not exist yet ("create new file"), for writing
    // in the mode given ("wt" or "wb"); null when it exists or cannot be made.
    [[nodiscard]] static DosFile* createNew(const std::string& path, const char* mode);

    // --- safe replacement ---------------------------------------------------
    // Opens ("wt" or "wb") a scratch file of this process beside the file the
    // path names; commitReplace flushes it to the disk and puts it in place
    // of the file in one step, so the file is at every moment either the old
    // or the new one. An existing file keeps its host name, its permissions
    // and its symbolic link; a new file needs a valid DOS name (validNewName).
    // A read-only file is refused. Null on failure.
    [[nodiscard]] static DosFile* openReplace(const std::string& path, const char* mode);
    // Closes a file from openReplace. When `complete` the new content takes
    // the file's place (true); otherwise, or when that fails, the scratch
    // file goes and the old file stays as it was (false).
    [[nodiscard]] static bool commitReplace(DosFile* file, bool complete);
    // Replacements committed between these two are not flushed to the disk
    // (no fsync): they are hand-over files, read by the next program within
    // moments and then deleted, and replace in one step as ever.
    // A program saving many files at once uses the same pair and then one
    // flushDisk for them all.
    static void beginReplacingWithoutSync();
    static void endReplacingWithoutSync();
    // Makes new files in a directory (a DOS path) at once, several at a time:
    // each appears whole in one step, never a part of one and no scratch
    // file, whenever the program is cut off; an existing file is never
    // touched and nothing is flushed to the disk (flushDisk). Each name must
    // be a valid new name (validNewName) that no file has in any case.
    // made[i] tells whether files[i] was made; one not made (its name
    // taken, a medium that cannot make files so, a full disk) is left for
    // the usual way (openReplace), which also says why it fails.
    struct NewFile {
        std::string name;
        std::string bytes;
    };
    static std::vector<bool> createWholeFiles(const std::string& directory,
                                              const std::vector<NewFile>& files);
    // Flushes everything written to the disk that holds the directory (a
    // DOS path); false when that fails.
    [[nodiscard]] static bool flushDisk(const std::string& directory);
    // Removes scratch files that saves of programs no longer running left in
    // a directory; the number removed. Never touches any other file.
    static int removeLeftoverScratch(const std::string& directory);
    // A file (a DOS path) held for as long as this program runs, to tell
    // others it is alive (FileSystem::holdAlive): a handle kept until letGo
    // or the program's end, -1 when another program holds it or it cannot
    // be made. removeAbandonedDirectories removes the subdirectories of a
    // directory that programs killed outright left (HeldDirectories).
    [[nodiscard]] static int holdAlive(const std::string& path);
    // Seconds since the file was last written; -1 when it is not there.
    [[nodiscard]] static double secondsUnchanged(const std::string& path);
    static void letGo(int handle);
    static int removeAbandonedDirectories(const std::string& directory,
                                          bool (*isOwn)(const std::string&),
                                          const std::string& holderName, double quietSeconds);
    // True for a name a new file may have: a DOS 8.3 name without wildcards
    // or blanks that is not a device name (CON, NUL, PRN, AUX, COM1-4, LPT1-3).
    static bool validNewName(const std::string& name);

    // True when this user may create files in the directory (a DOS path;
    // empty: the current directory). False for a read-only medium or a
    // directory the user may only read.
    static bool canCreateIn(const std::string& directory);
    // A text that stays the same while no entry of the directory (a DOS
    // path; empty: the current directory) is added, removed or renamed, for
    // a program that keeps what it made of a listing. False (and no text)
    // when that cannot be told, or the directory changed a moment ago, so
    // that a second change could leave the text as it was.
    [[nodiscard]] static bool directoryStamp(const std::string& directory, std::string& stamp);
    // A text that stays the same while the regular file a DOS path names is
    // neither written, replaced nor renamed over: its host name, who it is,
    // its size and times, in one look at it. `lastChange` is the later of
    // its times (host clock, see clockNow): a stamp whose change lies less
    // than a tick of the file system's clock before the file was read may
    // survive a second write, so a program keeping what it read trusts a
    // stamp only when the change lies well before its reading. False (no
    // text) when the path names no regular file.
    [[nodiscard]] static bool fileStamp(const std::string& path, std::string& stamp,
                                        std::int64_t& lastChange);
    // The host's clock in nanoseconds, as file times are given.
    static std::int64_t clockNow();
    // True when the path (a file or directory) lies on a network drive,
    // where this machine may see old times and sizes of files another
    // machine changed: no stamp tells a change there.
    static bool onNetworkDrive(const std::string& path);

    // --- sharing -------------------------------------------------------------
    // Locks a directory's files against other programs, on this machine or
    // on other machines sharing it over a network drive: an advisory lock on
    // `path` (kept, created when missing) and a holder file `holder` made for
    // the hold, which names this program and which others take over only
    // once it has gone stale (`takeover` is made for that moment). Waits a
    // few seconds while another holds it. The handle; lockBusy when another
    // kept it the whole wait (change nothing); -1 when no lock file can be
    // made there (a read-only directory: a change there fails anyway).
    // TOVANDEL_LOCK_STALE sets the seconds after which a holder file not
    // refreshed is abandoned (15 when unset), TOVANDEL_LOCK_WAIT the wait (5).
    static constexpr int lockBusy = -2;
    [[nodiscard]] static int lock(const std::string& path, const std::string& holder,
                                  const std::string& takeover);
    static void unlock(int handle);
    // Appends text (a text-mode line, "\n" written as CR LF) to a file,
    // creating it, in one write, so lines of several programs never mix.
    // False on failure.
    [[nodiscard]] static bool appendWhole(const std::string& path, const std::string& text);

    // Unique name from a pattern ending in six X: the X become two letters, a
    // point and three letters, the first free name of AA.AAA, AA.AAB, ...,
    // ZZ.ZZZ. Returns false (pattern unchanged) when every name is taken.
    [[nodiscard]] static bool uniqueName(std::string& pattern);

    // --- directory search ------------------------------------------------
    // Pattern such as "*.*" or "C:\ICONS\*.ICN"; attribute mask as DOS uses
    // it (directories, hidden and system entries only when asked for).
    // Returns true when a first match was found.
    [[nodiscard]] static bool findFirst(const std::string& pattern, int attributeMask,
                                        DosFind& find);
    [[nodiscard]] static bool findNext(DosFind& find);
    // The same search when only names and the directory bit matter (a file
    // list on the screen): sizes stay 0 and no read-only bit is reported,
    // so a large directory is read without looking at each file.
    [[nodiscard]] static bool findFirstName(const std::string& pattern, int attributeMask,
                                            DosFind& find);

    // --- machine ---------------------------------------------------------
    static std::uint16_t equipmentWord(); // bits 6-7: diskette drives - 1; bit 0 set
    // The file-name parser's verdict on a name's drive: true when the name has
    // no drive or its drive is A:, B: or mapped.
    static bool parseFileNameDrive(const std::string& name);
    static void setCriticalErrorHandler(CriticalErrorHandler handler);

    // The file system every drive lies on: the host's own (null) or one a
    // program hands in, such as a test's that plays disk faults. Every look
    // at the disk and every change of it goes through it. It must outlive
    // every file opened through it.
    static void useFileSystem(FileSystem* fileSystem);

    // --- time and exit ---------------------------------------------------
    static std::int32_t time(); // calendar seconds
    // The 24-character local text form followed by "\n", as the C library
    // gives it: "Tue Mar 05 14:07:09 1996\n".
    static std::string timeText(std::int32_t seconds);
    [[noreturn]] static void exit(int status);

    // --- the machine-wide current directory ----------------------------------
    // Under DOS the current drive and each drive's current directory belong to
    // the machine, so a program that changes them leaves them changed for the
    // batch file that started it. When TOVANDEL_DOS_STATE names a file, the
    // layer starts from the state saved there and saves its state there again
    // at every change and at exit; our batch interpreter reloads it after each
    // program it runs.
    static void loadSharedState();
    static void saveSharedState();
    // Small notes kept with that state for the next program of the same
    // session (how its window was left, when the last click was): a name of
    // letters and digits and a one-line value. Empty when none is kept. A
    // note is saved with the state's next save (a change of directory, the
    // program's end, or saveSharedState).
    static std::string sharedNote(const std::string& name);
    static void setSharedNote(const std::string& name, const std::string& value);
    // True when the machine state is shared with the batch file that started
    // this program (TOVANDEL_DOS_STATE names a file), so notes last.
    static bool sharesMachineState();

    // --- multitasker -----------------------------------------------------
    static bool multitaskerPresent(); // the host multitasks: true
    // Waits for the next input event or clock tick, whichever comes first.
    static void releaseTimeSlice();
};
