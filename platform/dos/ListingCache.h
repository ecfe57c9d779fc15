#pragma once
// What the DOS layer keeps of directory listings between lookups, for one
// machine (DosMachine owns it): listings of names, looked up again and again
// while a program works in one directory (every name not found there is
// looked for in any case), kept until the directory changes: the last few
// read, as the directory and those above it take turns. While listings are
// held, those of directories changed a moment ago are kept too, until the
// layer changes something or the hold ends. DirectoryListing decides what is
// kept; this only holds it.

#include "platform/dos/DirectoryListing.h"
#include "platform/os/HostOs.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

struct ListingCache {
    struct Names {
        std::string hostDir;
        DirectoryStamp stamp;
        std::vector<DirectoryEntry> entries; // sorted by host name once named
        bool named = false;                  // the entries' DOS names are worked out
    };
    static constexpr std::size_t directories = 4;

    std::deque<Names> names;
    // Listings of directories changed a moment ago are kept too.
    bool held = false;
    // Directories their program holds (DirectoryListing::holdDirectory).
    std::vector<std::string> heldDirectories;
    // The number of the stretch of lookups (startLookupGeneration), never 0.
    unsigned stretch = 1;
    // How many times each host directory was read.
    std::unordered_map<std::string, std::size_t> readings;
};
