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
