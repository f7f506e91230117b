// The page around the game: the download's progress, a clear message where the browser cannot
// run it, the service worker that keeps it for offline play, and the first tap's fullscreen.
(function () {
    "use strict";
    const fill = document.getElementById("fill");
    const status = document.getElementById("status");

    function problem(text) {
        document.getElementById("loading").hidden = true;
        document.getElementById("problem-text").textContent = text;
        document.getElementById("problem").hidden = false;
    }

    // The game draws with WebGL2; without it nothing is loaded.
    if (!document.createElement("canvas").getContext("webgl2")) {
        problem("This browser cannot show the game: it needs WebGL 2, which is off or missing here. " +
                "Try a current Chrome, Firefox, Edge or Safari, or turn on hardware acceleration.");
        return;
    }

    let firstFrameSeen = false;
    // A host page (or a test) may have put its own settings on Module first, importFiles among them.
    window.Module = Object.assign(window.Module || {}, {
        canvas: document.getElementById("canvas"),
        print: function (text) { console.log(text); },
        printErr: function (text) { console.error(text); },
        // The download's progress, as the loader reports it: "Downloading data... (done/total)".
        setStatus: function (text) {
            const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
            if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + "%";
            if (text) status.textContent = m ? "Loading…" : text.replace("...", "…");
        },
        onFirstFrame: function () {
            if (firstFrameSeen) return;
            firstFrameSeen = true;
            document.getElementById("loading").hidden = true;
        },
        onRunEnded: function (code) {
            if (code === 2 && !firstFrameSeen) problem("The address asks for something the game does not know; the console says what.");
        },
        onAbort: function (what) { problem("The game stopped: " + what); },
    });

    // The page's small menu, shown on the game's main menu: the save file downloaded, to take to
    // another device or the desktop game, and a save file chosen to play from. The game reads a
    // chosen file as it reads its own save before it takes its place; a damaged one is refused
    // with the reason, and the save stays as it was.
    const saveButton = document.getElementById("save-button");
    const saveMenu = document.getElementById("save-menu");
    const saveMessage = document.getElementById("save-message");
    const chosen = document.getElementById("save-chosen");
    function call(name, args) {
        return Module.ccall(name, "string", args ? ["string"] : [], args || []);
    }
    function inMainMenu() {
        const text = firstFrameSeen ? call("sr_state") : "";
        return text !== "" && JSON.parse(text).scene === 0;
    }
    setInterval(function () {
        const show = inMainMenu();
        saveButton.hidden = !show;
        if (!show) saveMenu.hidden = true;
    }, 500);
    saveButton.addEventListener("click", function () {
        saveMessage.textContent = "";
        saveMenu.hidden = !saveMenu.hidden;
    });
    document.getElementById("save-close").addEventListener("click", function () { saveMenu.hidden = true; });
    document.getElementById("save-export").addEventListener("click", function () {
        const file = call("sr_save_file");
        if (!Module.FS.analyzePath(file).exists) {
            saveMessage.textContent = "There is no save yet: play a little first.";
            return;
        }
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([Module.FS.readFile(file)], { type: "application/octet-stream" }));
        link.download = "playerInfo.dat";
        link.click();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
        saveMessage.textContent = "Saved as playerInfo.dat in your downloads.";
    });
    document.getElementById("save-import").addEventListener("click", function () { chosen.click(); });
    chosen.addEventListener("change", async function () {
        const picked = chosen.files[0];
        chosen.value = "";
        if (!picked) return;
        const scratch = "/tmp/chosen-save.dat";
        Module.FS.writeFile(scratch, new Uint8Array(await picked.arrayBuffer()));
        const refused = call("sr_import_save", [scratch]);
        Module.FS.unlink(scratch);
        if (refused) {
            saveMessage.textContent = "That file was " + refused + ".";
            return;
        }
        saveMessage.textContent = "Loaded. The game starts again from it…";
        // Once the save is in the browser's storage, the game starts again from it.
        const started = Date.now();
        (function reloadWhenStored() {
            if (Module.sr.storing() && Date.now() - started < 10000) setTimeout(reloadWhenStored, 100);
            else location.reload();
        })();
    });

    // A phone plays fullscreen: the first tap asks for it (browsers allow it only on a tap).
    function fullscreenOnTap() {
        const root = document.documentElement;
        if (matchMedia("(pointer: coarse)").matches && !document.fullscreenElement && root.requestFullscreen)
            root.requestFullscreen({ navigationUI: "hide" }).catch(function () {});
    }
    addEventListener("touchend", fullscreenOnTap, { once: true });

    // Kept for offline play after the first visit. Service workers need a secure page
    // (https, or this machine's own address); elsewhere the game still runs, online only.
    if ("serviceWorker" in navigator && window.isSecureContext)
        navigator.serviceWorker.register("sw.js").catch(function (e) { console.warn("no offline copy: " + e); });

    const script = document.createElement("script");
    script.src = "strandrunner.js";
    script.onerror = function () { problem("The game's files could not be loaded. Check the connection and reload."); };
    document.body.appendChild(script);
})();
