// The engine's half in the page (engine/web/Browser.cpp calls it as Module.sr): the network's
// state, the save folder's lock, and the home folder kept in the browser's storage. Runs before
// the program starts; the program waits for the stored files and the lock.
Module.sr = (function () {
    const inBrowser = typeof window !== "undefined";
    const home = "/home/web_user";
    const sr = { online: inBrowser ? navigator.onLine : true, saveLockHeld: true, persistent: false, exitCode: null,
                 firstFrameMs: undefined };
    let flushing = false;
    let again = false;

    // The files reach the browser's storage only here. A flush asked for while one runs follows it.
    sr.flush = function () {
        if (!sr.persistent) return;
        if (flushing) {
            again = true;
            return;
        }
        flushing = true;
        FS.syncfs(false, function (err) {
            flushing = false;
            if (err) console.error("strandrunner: the browser did not store the saved files: " + err);
            if (again) {
                again = false;
                sr.flush();
            }
        });
    };
    // True while files are on their way to the browser's storage.
    sr.storing = function () {
        return flushing || again;
    };
    // Files a host page hands in before the start (Module.importFiles: {path under the home
    // folder: bytes}), such as a save brought from another device; they replace what is stored.
    sr.importFiles = function () {
        const files = Module.importFiles || {};
        for (const name of Object.keys(files)) {
            const path = home + "/" + name.replace(/^\/+/, "");
            if (name.split("/").includes("..")) {
                console.error("strandrunner: not imported, the name leaves the home folder: " + name);
                continue;
            }
            FS.mkdirTree(path.slice(0, path.lastIndexOf("/")), 0o700);
            FS.writeFile(path, files[name]);
        }
    };
    sr.query = function () {
        return inBrowser ? location.search.replace(/^\?/, "") : process.argv.slice(2).join("&");
    };
    // Milliseconds from the page's start to the first picture, for the page and the tests.
    sr.firstFrame = function () {
        if (sr.firstFrameMs !== undefined) return;
        sr.firstFrameMs = typeof performance !== "undefined" ? performance.now() : 0;
        if (Module.onFirstFrame) Module.onFirstFrame();
    };
    // A file the run wrote (a recording, a trace), handed out: a download in a page, the host's
    // onDownload under node.
    sr.download = function (path, name) {
        if (!FS.analyzePath(path).exists) return;
        const bytes = FS.readFile(path);
        if (Module.onDownload) {
            Module.onDownload(name, bytes);
        } else if (inBrowser) {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
        }
    };
    sr.ended = function (code) {
        sr.exitCode = code;
        if (Module.onRunEnded) Module.onRunEnded(code);
    };

    if (inBrowser) {
        addEventListener("online", function () { sr.online = true; });
        addEventListener("offline", function () { sr.online = false; });
        document.addEventListener("visibilitychange", function () {
            if (document.visibilityState === "hidden") sr.flush();
        });
        addEventListener("pagehide", sr.flush);
    }

    Module.preRun = (Module.preRun || []).concat(function () {
        if (typeof indexedDB === "undefined") sr.importFiles();
        if (typeof indexedDB !== "undefined") {
            FS.mount(IDBFS, {}, home);
            addRunDependency("sr-files");
            FS.syncfs(true, function (err) {
                // Without the stored files nothing is flushed, so a failed load never overwrites them.
                if (err) console.error("strandrunner: the stored files cannot be read, this run keeps nothing: " + err);
                else sr.persistent = true;
                sr.importFiles();
                removeRunDependency("sr-files");
            });
        }
        if (inBrowser && navigator.locks) {
            addRunDependency("sr-lock");
            navigator.locks.request("strandrunner-save", { ifAvailable: true }, function (lock) {
                sr.saveLockHeld = lock !== null;
                removeRunDependency("sr-lock");
                // Held for as long as the page lives.
                return lock ? new Promise(function () {}) : undefined;
            });
        }
    });
    return sr;
})();
