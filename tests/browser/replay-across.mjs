// One recording on both builds: the bot plays in headless Chromium with `record` and `trace`, the
// page hands both out, and the desktop build replays the recording with its own trace. Prints
// whether the replay reached the recorded end and the first frame whose game events differ.
// Not a test (nothing is asserted).
//   node tests/browser/replay-across.mjs [SECONDS] [QUERY WORDS]   (default 30 s, "scene=1&autoplay")
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serveSite, launchBrowser, desktop, watchConsole, within, desktopGame, desktopSaveWith, keepDownloads }
    from "./harness.mjs";

const seconds = Number(process.argv[2] || 30);
const words = process.argv[3] || "scene=1&autoplay";
const dir = mkdtempSync(path.join(tmpdir(), "sr-across-"));
const server = await serveSite();
const browser = await launchBrowser();
try {
    // Stage 10, from a save made by the desktop build.
    const save = readFileSync(path.join(desktopSaveWith(path.join(dir, "save"), "tutoDone=true", "endlessDoneCount=10"),
                                        "playerInfo.dat"));
    const context = await browser.newContext(desktop);
    await context.addInitScript((bytes) => {
        window.Module = { importFiles: { ".local/share/strandrunner/playerInfo.dat": new Uint8Array(bytes) } };
    }, [...save]);
    const page = await context.newPage();
    const pageConsole = watchConsole(page);
    const handedOut = keepDownloads(page, dir);
    await page.goto(`${server.url}index.html?${words}&seconds=${seconds}&record&trace&report`);
    const report = await within(pageConsole.report(), (seconds + 60) * 1000, "the page's report");
    const recording = await within(handedOut.file("strandrunner.rec"), 10000, "the recording");
    const webTrace = await within(handedOut.file("strandrunner-trace.jsonl"), 10000, "the trace");
    await context.close();

    const nativeTrace = path.join(dir, "native-trace.jsonl");
    const replay = spawnSync(desktopGame, ["--replay", recording, "--trace", nativeTrace], { encoding: "utf8" });
    const web = readFileSync(webTrace, "utf8").split("\n");
    const native = readFileSync(nativeTrace, "utf8").split("\n");
    let first = web.findIndex((line, i) => line !== native[i]);
    if (first < 0 && web.length !== native.length) first = Math.min(web.length, native.length);
    const frameOf = (line) => (line ? JSON.parse(line).frame : "-");
    console.log(`recorded in Chromium: ${report.frames} frames, result ${report.result}`);
    console.log(`desktop replay: exit ${replay.status}: ${replay.stderr.trim().split("\n").pop()}`);
    console.log(first < 0
        ? `the two traces agree: ${web.length - 1} events`
        : `the traces part at event ${first + 1} of ${web.length - 1}: frame ${frameOf(web[first])} in Chromium, ` +
          `${frameOf(native[first])} on the desktop\n  web:     ${web[first]}\n  desktop: ${native[first]}`);
} finally {
    await browser.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
}
