// The POSIX build forks for a restart (main.cpp): there is no child run to
// start or to answer.
#include "child_run.h"

bool isChildRunOption(const std::string&) { return false; }

bool runInChildProcess(Replay&, const std::string&) { return false; }

bool sendCounts(const std::string&, int, int, int) { return false; }
