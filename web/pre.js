// Runs inside the game's module before it starts: the data folder on IndexedDB.
//
// The game writes every file through a temporary file renamed over it, so a rename (or a delete)
// in /data is a completed change; each one starts a sync of the folder to IndexedDB, and a save
// counts once that sync has finished. When storing fails (a full quota, a private window) the
// player is told, the progress stays in memory and the sync is tried again until it succeeds.
var kbStorage = {
  running: false,
  again: false,
  failures: 0,
  synced: 0, // syncs finished without error
  changes: 0, // completed changes in the folder
  stored: 0, // of which this many are in IndexedDB: all of them once stored === changes
  retryTimer: null,
};
Module["kbStorage"] = kbStorage;

var KB_DATA = "/data";
var KB_RETRY_MS = 5000;

function kbSyncData() {
  if (kbStorage.running) {
    kbStorage.again = true;
    return;
  }
  kbStorage.running = true;
  kbStorage.again = false;
  var upTo = kbStorage.changes;
  FS.syncfs(false, function (error) {
    kbStorage.running = false;
    if (error) {
      kbStorage.failures++;
      console.warn("kotori-bento: the data folder cannot be stored:", error);
      // A file that went away while the sync ran fails it once; a second failure in a row is
      // the storage itself.
      if (kbStorage.failures > 1 && Module["onStorageError"]) Module["onStorageError"](error);
      clearTimeout(kbStorage.retryTimer);
      kbStorage.retryTimer = setTimeout(kbSyncData, kbStorage.failures > 1 ? KB_RETRY_MS : 0);
      return;
    }
    if (kbStorage.failures > 1 && Module["onStorageRecovered"]) Module["onStorageRecovered"]();
    kbStorage.failures = 0;
    kbStorage.synced++;
    kbStorage.stored = upTo;
    if (kbStorage.again) kbSyncData();
  });
}
Module["kbSyncData"] = kbSyncData;

function kbInData(path) {
  var p = String(path);
  if (p.charAt(0) !== "/") p = FS.cwd() + "/" + p;
  return p === KB_DATA || p.indexOf(KB_DATA + "/") === 0;
}

// Every completed change in the data folder is synced.
function kbWatchDataWrites() {
  ["rename", "unlink", "rmdir"].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path) {
      var result = original.apply(this, arguments);
      if (kbInData(path)) {
        kbStorage.changes++;
        kbSyncData();
      }
      return result;
    };
  });
}

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  FS.mkdir(KB_DATA);
  FS.mount(IDBFS, {}, KB_DATA);
  addRunDependency("kotori-bento data");
  // The saved progress is read back before the game starts.
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn("kotori-bento: the stored data folder cannot be read:", error);
      if (Module["onStorageError"]) Module["onStorageError"](error);
    }
    kbWatchDataWrites();
    removeRunDependency("kotori-bento data");
  });
});
