// Under node, the tests see the environment they were started with, and the program's folder
// is the one HARBOUR_TEST_PROGRAM names (node's own would be /proc/self/exe).
// After the file packager's own preRun, which loads the data.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(
  function () {
    Object.assign(ENV, process.env);
    var readlink = FS.readlink;
    FS.readlink = function (path) {
      return path === "/proc/self/exe" && ENV["HARBOUR_TEST_PROGRAM"] ? ENV["HARBOUR_TEST_PROGRAM"] : readlink(path);
    };
  },
);
