#pragma once
// The names of the files the desk keeps in its configuration directory (the
// locked-desk marker: in the current directory). TOVAN.BAT and the stored
// desks rely on them, so they are written here once.

namespace DeskFiles {
inline constexpr char options[] = "TB.GNF";     // the options of the desk
inline constexpr char rootPage[] = "PF-AA.AAA"; // the page of level 0
inline constexpr char menus[] = "MENUS.TMP";    // the open levels, kept across a launch
inline constexpr char launchLog[] = "LOG.TMP";  // the program being run, for the usage log
inline constexpr char usageLog[] = "USAGE.LOG";
// The desk's own record of which button ran and its index of USAGE.LOG.
inline constexpr char usageIndex[] = "USAGE.IDX";
// What Find last read of every page, while the page files stay unchanged.
inline constexpr char pageIndex[] = "PAGES.IDX";
inline constexpr char launchBatch[] = "APPBATCH.BAT"; // run by TOVAN.BAT, then deleted
inline constexpr char lockedMarker[] = "TB-9.TBI";    // present: the desk is locked
inline constexpr char importList[] = "IMPORT.LST"; // what tovimport put on the desk
inline constexpr char lock[] = "TB.LCK";              // locked around every change of a desk file
inline constexpr char undoJournal[] = "UNDO.JRN"; // the last changes, as the files they replaced
inline constexpr char lockHolder[] = "TB.HLD";   // there while a desk holds the lock: who
inline constexpr char lockTakeover[] = "TB.HLT"; // there while a stale TB.HLD is removed
// The display the desk was last shown on (DeskDisplay), for the tools.
inline constexpr char display[] = "TB.DSP";
} // namespace DeskFiles
