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

// Most of the content comes after the first screen: content-later.json lists the files of
// content-later.data in the order the game needs them. Each file is there from the start as an
// empty placeholder, so the game knows every asset; until its bytes have arrived the game asks
// `arriving` and waits for it (a picture is drawn, a sound played, once it is in). A download
// that breaks off is taken up again after a pause, skipping what has arrived.
var kbContent = {
  arriving: new Set(), // full paths of the files still to come
  arrivedBytes: 0, // of the later part, in list order
  failures: 0, // downloads that broke off, one after the other
};
Module["kbContent"] = kbContent;

var KB_CONTENT = "/content";

function kbPlaceLater(list) {
  list.forEach(function (file) {
    var path = KB_CONTENT + "/" + file.path;
    var folder = path.slice(0, path.lastIndexOf("/"));
    FS.createPath("/", folder.slice(1), true, true);
    FS.writeFile(path, new Uint8Array(0));
    kbContent.arriving.add(path);
  });
}

// Writes each file whose bytes are all in, in list order; `next` is the first file still to
// come and `skip` the bytes of the download that arrived before.
function kbFetchLater(list) {
  var next = 0;
  while (next < list.length && !kbContent.arriving.has(KB_CONTENT + "/" + list[next].path)) next++;
  if (next === list.length) return kbLaterDone();
  var skip = kbContent.arrivedBytes;
  var file = null;
  var filled = 0;
  function take(chunk) {
    var at = 0;
    if (skip > 0) {
      at = Math.min(skip, chunk.length);
      skip -= at;
    }
    while (next < list.length && (at < chunk.length || list[next].size === 0)) {
      if (!file) file = new Uint8Array(list[next].size);
      var n = Math.min(file.length - filled, chunk.length - at);
      file.set(chunk.subarray(at, at + n), filled);
      filled += n;
      at += n;
      if (filled < file.length) break;
      var path = KB_CONTENT + "/" + list[next].path;
      FS.writeFile(path, file);
      kbContent.arriving.delete(path);
      kbContent.arrivedBytes += file.length;
      file = null;
      filled = 0;
      next++;
    }
  }
  fetch("content-later.data")
    .then(function (response) {
      if (!response.ok) throw new Error("content-later.data: " + response.status);
      var reader = response.body.getReader();
      return (function read() {
        return reader.read().then(function (part) {
          if (part.done) return;
          take(part.value);
          return read();
        });
      })();
    })
    .then(function () {
      if (kbContent.arriving.size > 0) throw new Error("content-later.data ended early");
      kbLaterDone();
    })
    .catch(function (error) {
      // The pause grows to a minute, for a server that keeps failing.
      kbContent.failures++;
      console.warn("kotori-bento: the rest of the content is still to come:", error);
      setTimeout(function () {
        kbFetchLater(list);
      }, KB_RETRY_MS * Math.min(kbContent.failures, 12));
    });
}

function kbLaterDone() {
  if (Module["onContentArrived"]) Module["onContentArrived"]();
}

// The game waits for the list: without it, most pictures and sounds would be missing for the
// whole visit. A download that fails is tried again after the same growing pause as the content;
// a list that is not valid JSON will not mend itself, so the game starts with the first part alone.
function kbFetchList(failures) {
  function retry(error) {
    console.warn("kotori-bento: the list of the rest of the content is still to come:", error);
    setTimeout(function () {
      kbFetchList(failures + 1);
    }, KB_RETRY_MS * Math.min(failures + 1, 12));
  }
  function start(list) {
    kbPlaceLater(list);
    removeRunDependency("kotori-bento content list");
    // Once the game runs: until then the first part and the game itself have the connection.
    Module["postRun"] = [].concat(Module["postRun"] || [], function () {
      kbFetchLater(list);
    });
  }
  fetch("content-later.json")
    .then(function (response) {
      if (!response.ok) throw new Error("content-later.json: " + response.status);
      return response.text();
    })
    .then(function (text) {
      var list;
      try {
        list = JSON.parse(text);
        if (!Array.isArray(list)) throw new Error("not a list of files");
      } catch (error) {
        console.warn("kotori-bento: content-later.json is damaged; playing with the first part:", error);
        return removeRunDependency("kotori-bento content list");
      }
      start(list);
    }, retry);
}

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  addRunDependency("kotori-bento content list");
  kbFetchList(0);
});
