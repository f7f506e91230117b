// The game in a real browser: played on a phone-shaped page with touch, its save kept across a
// reload, the browser's network state and a second tab. Needs the site (./scripts/web.sh --build-only).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serveSite, launchBrowser, phone, watchConsole, firstFrame, controlRect, tap, state, stored, until, within, root,
         desktopSave, desktopSaveWith, desktopGame, keepDownloads } from "./harness.mjs";

const shots = path.join(root, "build-web/test-shots");
// The save format's reader of the platform it comes from (tests/interop, built by ./scripts/build.sh).
const interopReader = path.join(root, "build/tests/interop/PlayerDataInterop.exe");
let server, browser;

before(async () => {
    mkdirSync(shots, { recursive: true });
    server = await serveSite();
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    server?.close();
});

// The page's small menu opened on the game's menu.
async function openSaveMenu(page) {
    await page.waitForSelector("#save-button:not([hidden])", { timeout: 30000 });
    await page.tap("#save-button");
    await page.waitForSelector("#save-menu:not([hidden])");
}

// The headless run's report in the page as it loads now: what its save holds.
async function pageSave(page) {
    const console = watchConsole(page);
    await page.goto(server.url + "index.html?headless&frames=3&report");
    return (await within(console.report(), 30000, "the page's report")).manager;
}

// A picture of the game has many colours; a blank or stuck page has one or two.
async function colourCount(page, file) {
    const png = await page.screenshot({ path: file });
    return page.evaluate(async (bytes) => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const seen = new Set();
        for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | data[i + 2] >> 3);
        return seen.size;
    }, [...png]);
}

test("on a phone the bot plays the tutorial to its end, a reload finds the save, and a touch on PLAY opens the level", async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const console = watchConsole(page);

    await page.goto(server.url + "index.html?autoplay&stop-at-stage-end&report");
    const played = await within(console.report(), 180000, "the tutorial's end");
    assert.equal(played.result, "finished", console.lines.join("\n"));
    assert.equal(played.scene, 1);
    assert.equal(played.manager.tutoDone, true);
    assert.equal(played.window, `${phone.viewport.width * 2}x${phone.viewport.height * 2}`, "sharp at the pixel ratio");
    await stored(page);

    // The page loaded again, in the same browser, reads the save from its storage.
    const fresh = watchConsole(page);
    await page.goto(server.url + "index.html?headless&frames=3&report");
    const again = await within(fresh.report(), 30000, "the reloaded page's report");
    assert.equal(again.manager.tutoDone, true, "the finished tutorial is in the save after the reload");

    // The plain page: the save taken out of it, as the desktop build and the record format's own
    // reader see it; then a finger on PLAY.
    await page.goto(server.url + "index.html");
    await firstFrame(page);
    await openSaveMenu(page);
    const [download] = await Promise.all([page.waitForEvent("download"), page.tap("#save-export")]);
    assert.equal(download.suggestedFilename(), "playerInfo.dat");
    const folder = mkdtempSync(path.join(tmpdir(), "sr-export-"));
    try {
        await download.saveAs(path.join(folder, "playerInfo.dat"));
        assert.equal(desktopSave(folder).tutoDone, true, "the desktop build reads the page's save");
        const read = JSON.parse(execFileSync("mono", [interopReader, "read", path.join(folder, "playerInfo.dat")],
                                             { encoding: "utf8" }));
        assert.equal(read.tutoDone, true, "the record format's own reader reads the page's save");
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
    await page.tap("#save-close");
    const play = await controlRect(page, "menu-play");
    await tap(page, play.x + play.width / 2, play.y + play.height / 2);
    await until(page, (s) => s.scene === 1);
    await page.waitForTimeout(1500);
    assert.ok(await colourCount(page, path.join(shots, "phone-level.png")) > 20, "the level is on the screen");
    await context.close();
});

test("the browser's network state stops and starts play without holding a frame", async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(server.url + "index.html?scene=1");
    await firstFrame(page);
    await until(page, (s) => s.scene === 1);
    await context.setOffline(true);
    await until(page, (s) => s.timeScale === 0, 10000);
    // Frames go on behind the connection panel.
    const offline = await state(page);
    await page.waitForTimeout(500);
    assert.ok((await state(page)).frames > offline.frames + 5, "frames go on while offline");
    await context.setOffline(false);
    await until(page, (s) => s.timeScale > 0, 10000);
    await context.close();
});

test("a second tab on the same save runs without saving, and says so", async () => {
    const context = await browser.newContext(phone);
    const first = await context.newPage();
    await first.goto(server.url + "index.html");
    await firstFrame(first);
    const second = await context.newPage();
    const console = watchConsole(second);
    await second.goto(server.url + "index.html?headless&frames=3&report");
    const report = await within(console.report(), 30000, "the second tab's report");
    assert.ok(report.log.some((line) => line.includes("another game is using this data folder")), report.log.join("\n"));
    await context.close();
});

test("a save file chosen in the page replaces its save; a damaged one is refused and the save kept", async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const folder = desktopSaveWith(mkdtempSync(path.join(tmpdir(), "sr-import-")), "tutoDone=true", "endlessDoneCount=7");
    try {
        const good = readFileSync(path.join(folder, "playerInfo.dat"));
        await page.goto(server.url + "index.html");
        await firstFrame(page);
        await openSaveMenu(page);
        // The page loads again by itself, from the chosen save.
        const reloaded = page.waitForNavigation({ timeout: 30000 });
        await page.setInputFiles("#save-chosen", { name: "playerInfo.dat", mimeType: "application/octet-stream", buffer: good });
        await reloaded;
        await firstFrame(page);
        await openSaveMenu(page);
        const damaged = Buffer.from(good.subarray(0, good.length - 40));
        await page.setInputFiles("#save-chosen", { name: "playerInfo.dat", mimeType: "application/octet-stream", buffer: damaged });
        await page.waitForFunction(() => document.getElementById("save-message").textContent.includes("the old save is kept"));
        await stored(page);
        const kept = await pageSave(page);
        assert.equal(kept.endlessDoneCount, 7, "the chosen save was played from, and the damaged one left it as it was");
        assert.equal(kept.tutoDone, true);
    } finally {
        rmSync(folder, { recursive: true, force: true });
        await context.close();
    }
});

test("a recording made in the page replays on the desktop build to the same end", async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const folder = mkdtempSync(path.join(tmpdir(), "sr-recording-"));
    try {
        const handedOut = keepDownloads(page, folder);
        await page.goto(server.url + "index.html?scene=1&autoplay&seconds=5&record");
        const recording = await within(handedOut.file("strandrunner.rec"), 60000, "the recording");
        const replay = spawnSync(desktopGame, ["--replay", recording], { encoding: "utf8" });
        assert.equal(replay.status, 0, replay.stderr);
        assert.match(replay.stderr, /the recorded end was reached/);
    } finally {
        rmSync(folder, { recursive: true, force: true });
        await context.close();
    }
});
