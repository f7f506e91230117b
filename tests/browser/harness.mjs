// What the browser tests share: the built site served on this machine's own address, and
// Debian's Chromium (or the one on PATH, or $CHROMIUM) driven by playwright-core.
import { spawn, execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const site = process.env.SR_WEB_SITE || path.join(root, "build-web/site");
/// The desktop build (./scripts/build.sh), which reads and writes the same save files.
export const desktopGame = path.join(root, "build/strandrunner");

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.once("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

/// Serves the site on 127.0.0.1 as scripts/web.sh does; resolves to { url, close }.
export async function serveSite() {
    if (!existsSync(path.join(site, "strandrunner.wasm")))
        throw new Error(`no site in ${site}: build it with ./scripts/web.sh --build-only`);
    const port = await freePort();
    const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site],
                         { stdio: ["ignore", "ignore", "pipe"] });
    const url = `http://127.0.0.1:${port}/`;
    for (let i = 0; i < 100; ++i) {
        try {
            if ((await fetch(url)).ok) return { url, close: () => server.kill() };
        } catch {
            // Not listening yet.
        }
        await new Promise((r) => setTimeout(r, 100));
    }
    server.kill();
    throw new Error(`the site's server did not answer on ${url}`);
}

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
        } catch {
            // Not on PATH under this name.
        }
    }
    throw new Error("no chromium on PATH (scripts/setup.sh --web installs Debian's); or set CHROMIUM");
}

/// Headless Chromium with WebGL2 on the software renderer, and no traffic to anywhere but here.
export async function launchBrowser() {
    const args = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required"];
    // Chromium refuses to start as root with its sandbox on; people who play are not root.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

/// A phone held sideways: a touch screen, a small landscape page, two device pixels a point.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
/// A desktop window.
export const desktop = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };

/// Collects the page's console lines; `report()` resolves to the run's report once it is written.
export function watchConsole(page) {
    const lines = [];
    let resolveReport;
    const report = new Promise((r) => (resolveReport = r));
    page.on("console", (message) => {
        const text = message.text();
        lines.push(text);
        if (text.startsWith("report ")) resolveReport(JSON.parse(text.slice("report ".length)));
    });
    page.on("pageerror", (error) => lines.push("page error: " + error.message));
    return { lines, report: () => report };
}

/// Keeps what the page hands out (its downloads) in `folder`: `file(name)` resolves to the kept
/// file's path once it is whole.
export function keepDownloads(page, folder) {
    const files = new Map();
    const entry = (name) => {
        if (!files.has(name)) {
            let resolve;
            const kept = new Promise((r) => (resolve = r));
            files.set(name, { kept, resolve });
        }
        return files.get(name);
    };
    page.on("download", async (download) => {
        const to = path.join(folder, download.suggestedFilename());
        await download.saveAs(to);
        entry(download.suggestedFilename()).resolve(to);
    });
    return { file: (name) => entry(name).kept };
}

/// Waits for the game's first picture.
export async function firstFrame(page, timeout = 30000) {
    await page.waitForFunction(() => window.Module?.sr?.firstFrameMs !== undefined, null, { timeout });
    return page.evaluate(() => window.Module.sr.firstFrameMs);
}

/// Where a control is on the page now, in CSS pixels, once a finger would reach it.
export async function controlRect(page, name, timeout = 30000) {
    const handle = await page.waitForFunction(
        (n) => {
            const text = window.Module?.ccall?.("sr_control_rect", "string", ["string"], [n]);
            return text ? JSON.parse(text) : null;
        }, name, { timeout, polling: 100 });
    return handle.jsonValue();
}

/// A finger's tap at a page point, as the touch screen reports it.
export async function tap(page, x, y) {
    await page.touchscreen.tap(x, y);
}

/// The run's scene, frame count and time scale, or null once it has ended.
export async function state(page) {
    const text = await page.evaluate(() => window.Module?.ccall?.("sr_state", "string", [], []) ?? "");
    return text ? JSON.parse(text) : null;
}

/// Waits until the page's files are in the browser's storage.
export async function stored(page) {
    await page.waitForFunction(() => window.Module?.sr && !window.Module.sr.storing(), null, { timeout: 10000 });
}

/// The desktop build's `save show` of a data folder: the save as JSON.
export function desktopSave(folder) {
    if (!existsSync(desktopGame)) throw new Error(`no desktop build at ${desktopGame}: build it with ./scripts/build.sh`);
    return JSON.parse(execFileSync(desktopGame, ["save", "show", "--data-dir", folder], { encoding: "utf8" }));
}

/// The desktop build's `save edit` in a new data folder; returns the folder.
export function desktopSaveWith(folder, ...fields) {
    execFileSync(desktopGame, ["save", "edit", ...fields, "--data-dir", folder]);
    return folder;
}

/// Resolves to `promise`, or fails after `ms` naming what did not come.
export function within(promise, ms, what) {
    let timer;
    const late = new Promise((_, reject) => (timer = setTimeout(() => reject(new Error(`${what}: not within ${ms / 1000} s`)), ms)));
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

/// Waits until `holds(state)` is true of the run's state (see state()); `holds` runs in the page.
export async function until(page, holds, timeout = 30000) {
    await page.waitForFunction((source) => {
        const text = window.Module?.ccall?.("sr_state", "string", [], []);
        return text ? (0, eval)(source)(JSON.parse(text)) : false;
    }, holds.toString(), { timeout, polling: 50 });
}
