// Where the game's pictures and sounds (img/, sound/) are, whatever the
// working folder: the build tree, an installed tree (even one that was moved
// elsewhere), or a folder given on the command line.
#pragma once

#include <string>
#include <vector>

struct DataFolderPlaces {
    std::string option;             // --data DIR; when given, the only candidate
    std::string executableFolder;   // the folder of the running program; empty if unknown
    std::string relativeInstalled;  // the data seen from an installed program, e.g.
                                    // "../share/games/pomurin-escape"
    std::string installed;          // the data where the build was configured to install it
};

// The folders to try, in order: --data alone if given; otherwise the
// executable's own folder (the build tree), the installed data relative to
// it, then the configured install location. Empty entries are skipped and
// each folder appears once.
std::vector<std::string> dataFolderCandidates(const DataFolderPlaces& places);

// A folder holds the game's data when it has img/ or sound/ in it; one that
// holds only part of the files still counts (the game plays on without them).
bool holdsGameData(const std::string& folder);

// The first candidate that holds the data, or empty.
std::string findDataFolder(const std::vector<std::string>& candidates);

// The one line (ending in a newline) that says no folder held the data:
// every folder tried and how to fix it.
std::string noDataMessage(const std::string& program, const std::vector<std::string>& tried);

// The folder of the running program, from /proc/self/exe (symbolic links
// resolved), else from argv[0]; empty when neither tells.
std::string executableFolder(const char* argv0);
