// The few POSIX names the game's file code uses, as Windows spells them.
// The Windows build puts this header before every file (-include), so the
// common files read and write the same way on both systems. File names are
// UTF-8 everywhere: the program's manifest makes UTF-8 the process's code
// page, which the C runtime's narrow file calls use.
#pragma once

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>

// Every open() of the game asks for O_CLOEXEC: on Windows that also opens
// the file in binary mode (text mode would turn line ends and stop at a
// Ctrl-Z byte); the handle is never inherited by a child process.
#define O_CLOEXEC (_O_NOINHERIT | _O_BINARY)
// Windows has no FIFOs or terminals to avoid, and no folder handles.
#define O_NONBLOCK 0
#define O_NOCTTY 0
#define O_DIRECTORY 0

inline int fsync(int fd) { return _commit(fd); }
// Permissions are the folder's on Windows: the roaming application data
// folder belongs to the player.
inline int fchmod(int, int) { return 0; }
inline int mkostemp(char* pattern, int) { return mkstemp(pattern); }
#define mkdir(path, mode) _mkdir(path)
inline int setenv(const char* name, const char* value, int) { return _putenv_s(name, value); }

// The save's guards against links and sockets have nothing to find on
// Windows: no symbolic link is followed or kept, and stat stands for lstat.
#ifndef S_ISLNK
#define S_ISLNK(mode) 0
#endif
#ifndef S_ISSOCK
#define S_ISSOCK(mode) 0
#endif
#define O_NOFOLLOW 0
#define lstat stat
#include <errno.h>
#include <stddef.h>
inline int readlink(const char*, char*, size_t) {
    errno = EINVAL;
    return -1;
}

// The save folder's lock (one game per save): flock on the lock file,
// done with LockFileEx on its handle (windows/file_lock.cpp).
#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8
int flock(int fd, int operation);
#endif
