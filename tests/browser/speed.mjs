// Endless stage 10 with the bot at 1280 x 720: headless Chromium beside the desktop build in its
// window (on a virtual display), in turns, and the same stage headless under node beside the
// native build; and Chromium's own floor, a page that only clears its 1280 x 720 WebGL2 canvas
// each animation frame. Prints one line per run and the medians; not a test (nothing is asserted).
//   node tests/browser/speed.mjs [SECONDS] [ROUNDS]      (default 30 s, 3 rounds)
// The frame times of a page are the intervals between its animation frames.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serveSite, launchBrowser, desktop, watchConsole, within, root, site } from "./harness.mjs";

const seconds = Number(process.argv[2] || 30);
const rounds = Number(process.argv[3] || 3);
const game = path.join(root, "build/strandrunner");
const saveName = ".local/share/strandrunner/playerInfo.dat";

function stage10Save() {
    const dir = mkdtempSync(path.join(tmpdir(), "sr-speed-"));
    execFileSync(game, ["save", "edit", "tutoDone=true", "endlessDoneCount=10", "--data-dir", dir]);
    return dir;
}
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function inChromium(browser, url, saveBytes) {
    const context = await browser.newContext(desktop);
    await context.addInitScript((bytes) => {
        window.Module = { importFiles: { ".local/share/strandrunner/playerInfo.dat": new Uint8Array(bytes) } };
    }, [...saveBytes]);
    const page = await context.newPage();
    const console = watchConsole(page);
    await page.goto(`${url}index.html?scene=1&autoplay&seconds=${seconds}&report`);
    const report = await within(console.report(), (seconds + 60) * 1000, "the report");
    await context.close();
    return report;
}

// The same number of animation frames as the game had, in a page that draws nothing but a clear.
async function floor(browser, frames) {
    const context = await browser.newContext(desktop);
    const page = await context.newPage();
    const result = await page.evaluate(async (count) => {
        const canvas = document.createElement("canvas");
        canvas.width = innerWidth * devicePixelRatio;
        canvas.height = innerHeight * devicePixelRatio;
        canvas.style.cssText = "position:fixed;inset:0;width:100vw;height:100vh";
        document.body.appendChild(canvas);
        const gl = canvas.getContext("webgl2");
        const intervals = [];
        await new Promise((done) => {
            let last;
            const frame = (time) => {
                if (last !== undefined) intervals.push(time - last);
                last = time;
                gl.clearColor((intervals.length % 60) / 60, 0.3, 0.5, 1);
                gl.clear(gl.COLOR_BUFFER_BIT);
                if (intervals.length < count) requestAnimationFrame(frame);
                else done();
            };
            requestAnimationFrame(frame);
        });
        intervals.sort((a, b) => a - b);
        return { median: intervals[Math.floor(intervals.length / 2)], slow: intervals.filter((ms) => ms > 33).length };
    }, frames);
    await context.close();
    return result;
}

function inWindow(dir) {
    const out = path.join(dir, "report.json");
    execFileSync("xvfb-run", ["-a", "-s", "-screen 0 1280x720x24", game, "--scene", "1", "--autoplay", "--seconds",
                              String(seconds), "--window", "1280x720", "--data-dir", dir, "--report", out],
                 { stdio: "ignore" });
    return JSON.parse(readFileSync(out, "utf8"));
}

function wallSeconds(command, args) {
    const start = process.hrtime.bigint();
    execFileSync(command, args, { stdio: "ignore" });
    return Number(process.hrtime.bigint() - start) / 1e9;
}

const server = await serveSite();
const browser = await launchBrowser();
const rows = { chromium: [], floor: [], window: [], node: [], native: [] };
try {
    for (let round = 0; round < rounds; ++round) {
        const dir = stage10Save();
        const bytes = readFileSync(path.join(dir, "playerInfo.dat"));
        const c = await inChromium(browser, server.url, bytes);
        const f = await floor(browser, c.frames);
        const w = inWindow(dir);
        for (const [name, r] of [["chromium", c], ["window", w]]) {
            rows[name].push(r.medianFrameMs);
            console.log(`${name}: median frame ${r.medianFrameMs} ms, work ${r.medianWorkMs} ms, ` +
                        `${r.frames} frames, ${r.slowFrames} over 33 ms, render scale ${r.renderScale}`);
        }
        rows.floor.push(f.median);
        console.log(`chromium floor: median frame ${f.median.toFixed(1)} ms, ${f.slow} of ${c.frames} over 33 ms`);
        // The whole stage headless: wall time of the process, node beside native.
        const fresh = stage10Save();
        const words = ["headless", "scene=1", "autoplay", "stop-at-stage-end", "seconds=1800"];
        const n = wallSeconds("node", ["--no-experimental-fetch", path.join(root, "tests/browser/node-run.cjs"),
                                      "--import", `${saveName}=${path.join(fresh, "playerInfo.dat")}`, ...words]);
        const d = wallSeconds(game, ["--headless", "--scene", "1", "--autoplay", "--stop-at-stage-end", "--seconds", "1800",
                                    "--data-dir", fresh]);
        rows.node.push(n);
        rows.native.push(d);
        console.log(`headless stage 10: node ${n.toFixed(2)} s, native ${d.toFixed(2)} s (${(n / d).toFixed(2)} times)`);
        rmSync(dir, { recursive: true, force: true });
        rmSync(fresh, { recursive: true, force: true });
    }
} finally {
    await browser.close();
    server.close();
}
console.log(`medians: chromium ${median(rows.chromium)} ms (floor ${median(rows.floor).toFixed(1)} ms), ` +
            `window ${median(rows.window)} ms; ` +
            `node ${median(rows.node).toFixed(2)} s, native ${median(rows.native).toFixed(2)} s (site ${site})`);
