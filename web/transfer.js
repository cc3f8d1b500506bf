// Runs inside the game's module: the settings window's progress file, as a download and from a
// file the player chooses (the game's side is ProgressTransferHandler).

// The largest file the game reads: a larger one is cut one byte past it, so that the game itself
// refuses it as too large and says so.
var KB_LARGEST_FILE = 16 * 1024 * 1024;

// The exported progress as a download of the browser.
Module["kbOfferFile"] = function (name, text) {
  var link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  link.download = name;
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  // The download has taken the text by then.
  setTimeout(function () {
    URL.revokeObjectURL(link.href);
  }, 60000);
  return true;
};

// The browser's file picker: the chosen file's bytes go to `path` in the data folder, and the
// game imports them from there. Choosing nothing changes nothing.
Module["kbChooseFile"] = function (path) {
  var input = document.createElement("input");
  input.type = "file";
  input.accept = ".json,application/json";
  input.style.display = "none";
  input.addEventListener("change", function () {
    var file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    file
      .slice(0, KB_LARGEST_FILE + 1)
      .arrayBuffer()
      .then(function (bytes) {
        FS.writeFile(path, new Uint8Array(bytes));
        Module.ccall("kb_import_progress", null, [], []);
      })
      .catch(function (error) {
        console.warn("kotori-bento: the chosen file cannot be read:", error);
      });
  });
  document.body.appendChild(input);
  input.click();
  return true;
};
