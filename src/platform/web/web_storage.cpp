// The saved game in the browser: the folder is filled from IndexedDB once at
// start-up, before the title reads the save, and copied back after each write
// or delete. Where IndexedDB is unavailable (some private windows), the page
// says so once, as a warning and a notice on the page, and the game plays on
// without saving.
#include "platform/web/web_storage.h"

#include <emscripten.h>

#include "platform/web/browser.h"

// The state lives on the page (Module.saveStorage), where the browser test
// can also see it: state 'loading', 'ready' or 'off'; a copy in flight, one
// more asked for meanwhile, and the copies finished.
// clang-format off
EM_JS(void, mountStorage, (const char* folder), {
    const storage = Module.saveStorage = { state: 'loading', busy: false, again: false, persisted: 0 };
    const reason = (error) => String((error && error.message) || error);
    const off = (why) => {
        if (storage.state === 'off') return;
        storage.state = 'off';
        console.warn('pomurin-escape: the browser keeps no saved game here (' + why + '); playing on without saving');
        if (Module.storageOff) Module.storageOff();
    };
    storage.persist = () => {
        if (storage.state !== 'ready') return;
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        storage.again = false;
        FS.syncfs(false, (error) => {
            storage.busy = false;
            if (error) return off(reason(error));
            ++storage.persisted;
            if (storage.again) storage.persist();
        });
    };
    try {
        // Reading the property itself throws in some sandboxed pages.
        if (typeof indexedDB == 'undefined' || !indexedDB) return off('no IndexedDB');
        const path = UTF8ToString(folder);
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, (error) => {
            if (error) return off(reason(error));
            storage.state = 'ready';
        });
    } catch (error) {
        off(reason(error));
    }
});

EM_JS(int, storageState, (), {
    const storage = Module.saveStorage;
    if (!storage || storage.state === 'loading') return 0;
    return storage.state === 'ready' ? 1 : -1;
});

EM_JS(void, persistStorage, (), {
    if (Module.saveStorage) Module.saveStorage.persist();
});
// clang-format on

void startSaveStorage(const char* folder) { mountStorage(folder); }

int saveStorageState() { return storageState(); }

void persistSaveStorage() { persistStorage(); }
