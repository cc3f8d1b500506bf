// The page around the game: its start arguments, the loading bar, messages to the player, saves
// when the tab goes to the background, and no scrolling, zooming or selecting on touch.
"use strict";

// Only these start options may come from the page's address, each checked: ?bot, ?seed=N,
// ?tutorials=off.
function kbArguments() {
  var args = ["--data-dir", "/data", "--assets", "/content"];
  var query = new URLSearchParams(window.location.search);
  if (query.has("bot")) args.push("--bot", "--days", "1000000");
  var seed = query.get("seed");
  if (query.get("tutorials") === "off") args.push("--no-tutorials");
  if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push("--seed", seed);
  return args;
}

var kbLoading = document.getElementById("loading");
var kbShare = document.getElementById("loading-share");
var kbLoadingText = document.getElementById("loading-text");
var kbNotice = document.getElementById("notice");

function kbShowLoaded(loaded, total) {
  var share = total > 0 ? Math.min(100, Math.round((100 * loaded) / total)) : 0;
  kbShare.style.width = share + "%";
  kbLoading.setAttribute("aria-valuenow", String(share));
  kbLoadingText.textContent =
    (loaded / 1048576).toFixed(1) + " of " + (total / 1048576).toFixed(1) + " MB";
}

function kbTell(text) {
  kbNotice.textContent = text;
  kbNotice.hidden = false;
}

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: kbArguments(),
  // Emscripten reports the content's download as "... (loaded/total)".
  setStatus: function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (m) kbShowLoaded(Number(m[1]), Number(m[2]));
  },
  onRuntimeInitialized: function () {
    kbLoadingText.textContent = "Starting…";
  },
  postRun: [
    function () {
      kbLoading.hidden = true;
      // SDL sized the canvas as it opened the window; let it follow the page's size.
      window.dispatchEvent(new Event("resize"));
      window.kbReady = true;
    },
  ],
  onStorageError: function () {
    kbTell(
      "Your progress cannot be stored in this browser right now (its storage is full, or " +
        "this is a private window). Keep this page open: the game keeps your progress and " +
        "tries again."
    );
  },
  onStorageRecovered: function () {
    kbNotice.hidden = true;
  },
  onGameStopped: function () {
    kbTell("The game has stopped. Reload the page to play again.");
  },
  printErr: function (text) {
    console.warn(text);
  },
};

// A hidden tab gets no frames, so the save on going to the background is made here.
function kbSaveNow() {
  if (!window.kbReady || !Module._kb_save_progress) return;
  Module._kb_save_progress();
  Module.kbSyncData();
}
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") kbSaveNow();
});
window.addEventListener("pagehide", kbSaveNow);

// No page gestures: pinch zoom, double-tap zoom, scrolling and the long-press menu.
["gesturestart", "gesturechange", "dblclick", "contextmenu", "selectstart"].forEach(function (t) {
  document.addEventListener(t, function (e) {
    e.preventDefault();
  });
});
document.addEventListener(
  "touchmove",
  function (e) {
    e.preventDefault();
  },
  { passive: false }
);

// The browser's back gesture (and its back button) closes the topmost window, as Escape does: the
// page keeps one history entry of its own above the page, and going back from it is the game's
// "Back". With nothing open the game does nothing and the entry is put back, so the page stays.
function kbKeepBackEntry() {
  if (!history.state || history.state.kb !== "game") history.pushState({ kb: "game" }, "");
}
window.addEventListener("popstate", function () {
  if (window.kbReady && Module._kb_back) Module._kb_back();
  kbKeepBackEntry();
});
// Browsers skip history entries made without the player's touch: the entry comes with a tap.
document.addEventListener("pointerdown", kbKeepBackEntry);
document.addEventListener("keydown", kbKeepBackEntry);

// Storage the browser keeps: asked for at the first tap (some browsers ask the player); the game
// learns the answer, and its settings window says once when the browser refused.
var kbPersistAsked = false;
function kbAskToKeepStorage() {
  if (kbPersistAsked || !navigator.storage || !navigator.storage.persist) return;
  kbPersistAsked = true;
  navigator.storage.persisted().then(function (kept) {
    return kept || navigator.storage.persist();
  }).then(function (kept) {
    if (!kept) console.warn("kotori-bento: the browser may clear the game's storage");
    if (window.kbReady && Module._kb_storage_kept) Module._kb_storage_kept(kept ? 1 : 0);
  }, function (error) {
    console.warn("kotori-bento: persistent storage cannot be asked for:", error);
  });
}
document.addEventListener("pointerdown", kbAskToKeepStorage);

// Offline play: the service worker keeps every file of the build. A new build installs beside the
// running game; the player is told, and it starts once the progress is stored (or when the game
// is next opened).
var kbUpdate = document.getElementById("update");
var kbWaiting = null;

function kbOfferUpdate(worker) {
  kbWaiting = worker;
  kbUpdate.hidden = false;
}

function kbStartUpdate() {
  if (!kbWaiting) return;
  kbUpdate.hidden = true;
  kbSaveNow();
  // The save is in IndexedDB before the new build takes over.
  (function whenStored() {
    var s = Module.kbStorage;
    if (s && (s.running || s.stored !== s.changes)) {
      setTimeout(whenStored, 100);
      return;
    }
    kbWaiting.postMessage("kb-take-over");
  })();
}
document.getElementById("update-now").addEventListener("click", kbStartUpdate);

// Without the network no new build can be looked for; the kept one plays on.
function kbOfflineUnchecked(error) {
  console.warn("kotori-bento: no new version could be looked for:", error);
}

function kbKeepForOffline() {
  if (!("serviceWorker" in navigator)) return;
  var reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", function () {
    // Only a build the player agreed to reloads the page.
    if (kbWaiting && !reloading) {
      reloading = true;
      window.location.reload();
    }
  });
  navigator.serviceWorker.register("service-worker.js").then(
    function (registration) {
      // The first build of a first visit is no update.
      function offerOnceInstalled(incoming) {
        incoming.addEventListener("statechange", function () {
          if (incoming.state === "installed" && navigator.serviceWorker.controller)
            kbOfferUpdate(incoming);
        });
      }
      if (registration.waiting && navigator.serviceWorker.controller)
        kbOfferUpdate(registration.waiting);
      // The browser may have begun installing a new build before the page asked.
      if (registration.installing) offerOnceInstalled(registration.installing);
      registration.addEventListener("updatefound", function () {
        offerOnceInstalled(registration.installing);
      });
      // A new build is looked for at each start and whenever the game comes back to the screen,
      // as an installed game stays open for days.
      registration.update().catch(kbOfflineUnchecked);
      document.addEventListener("visibilitychange", function () {
        if (document.visibilityState === "visible") registration.update().catch(kbOfflineUnchecked);
      });
    },
    function (error) {
      console.warn("kotori-bento: the game cannot be kept for offline play:", error);
    }
  );
}
// The worker's own downloads wait until the game has the rest of its content, so that they do
// not slow the first screen.
Module["onContentArrived"] = kbKeepForOffline;
