// The page's side of the web build: the data folder in the browser's storage, the language
// from the browser, the loading bar, Web Audio and the messages of the page.
var harbourPage = (function () {
  var dataFolder = "/save";
  var syncing = false;
  var again = false;
  var audio = null;

  function show(text) {
    var message = document.getElementById("message");
    message.textContent = text;
    message.hidden = false;
    document.getElementById("loading").hidden = true;
  }

  // Writes the data folder to the browser's storage; a change during a write is written next.
  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      window.harbourSyncs = (window.harbourSyncs || 0) + 1;
      if (error) console.error("page: the town cannot be stored in this browser: " + error);
      if (again) {
        again = false;
        sync();
      }
    });
  }

  // Sound starts with the player's first touch (browsers keep it silent before).
  function startAudio() {
    if (audio !== null) {
      if (audio.state === "suspended") audio.resume();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context({ sampleRate: Module._harbour_sample_rate() });
    var node = audio.createScriptProcessor(2048, 0, 1);
    node.onaudioprocess = function (event) {
      var out = event.outputBuffer.getChannelData(0);
      var at = Module._harbour_audio(out.length) >> 2;
      out.set(HEAPF32.subarray(at, at + out.length));
    };
    node.connect(audio.destination);
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (type) {
    window.addEventListener(type, startAudio, true);
  });

  return {
    dataFolder: dataFolder,
    sync: sync,
    started: function () {
      document.getElementById("loading").hidden = true;
      window.harbourStarted = performance.now();
    },
    // The first frame of the town, in milliseconds from the page's start.
    townShown: function () {
      window.harbourTownShown = performance.now();
    },
    noWebGl: function () {
      show("Harbour Town needs WebGL 2, which this browser does not offer or has turned off.");
    },
  };
})();

Module["canvas"] = document.getElementById("canvas");
// After the file packager's own preRun, which loads the data.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(
  function () {
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    ENV["LANG"] = language.replace("-", "_") + ".UTF-8";
    ENV["HARBOUR_DATA_DIR"] = harbourPage.dataFolder;
    FS.mkdir(harbourPage.dataFolder);
    FS.mount(IDBFS, {}, harbourPage.dataFolder);
    addRunDependency("storage");
    FS.syncfs(true, function (error) {
      if (error) console.error("page: the stored town cannot be read: " + error);
      removeRunDependency("storage");
    });
  },
);
// Emscripten reports the data's download as "... (done/total)".
Module["setStatus"] = function (text) {
  var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
  if (parts) document.getElementById("progress").value = parts[1] / parts[2];
};
