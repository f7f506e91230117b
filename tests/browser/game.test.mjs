// The game in a real browser: played on a phone-shaped page with touch, its save kept across a
// reload, the browser's network state and a second tab. Needs the site (./scripts/web.sh --build-only).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { serveSite, launchBrowser, phone, watchConsole, firstFrame, controlRect, tap, state, stored, until, within, root }
    from "./harness.mjs";

const shots = path.join(root, "build-web/test-shots");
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

    // The plain page: the menu, and a finger on PLAY.
    await page.goto(server.url + "index.html");
    await firstFrame(page);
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
