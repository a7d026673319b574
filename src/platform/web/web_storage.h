// The browser's persistent storage for the saved game: a folder of the
// in-memory file system kept in the page's IndexedDB (Emscripten's IDBFS).
// Private to src/platform/ (save_file.cpp and the web host).
#pragma once

// After each write or delete in the folder: copies the folder to IndexedDB.
// One copy runs at a time; changes made while one runs are copied by one
// more right after it.
void persistSaveStorage();
