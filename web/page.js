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
