// A picture of the page in headless Chromium, for docs/pictures (scripts/pictures.sh):
//   node tests/browser/picture.mjs phone|desktop OUT.png [QUERY] [SECONDS]
// SECONDS after the first frame (default 7: the menu once its loading picture has gone).
import { serveSite, launchBrowser, phone, desktop, firstFrame } from "./harness.mjs";

const [shape, out, query = "", wait = "7"] = process.argv.slice(2);
const shapes = { phone, desktop };
if (!shapes[shape] || !out) {
    console.error("usage: picture.mjs phone|desktop OUT.png [QUERY] [SECONDS]");
    process.exit(2);
}
const server = await serveSite();
const browser = await launchBrowser();
try {
    const page = await (await browser.newContext(shapes[shape])).newPage();
    await page.goto(`${server.url}index.html${query ? "?" + query : ""}`);
    await firstFrame(page);
    await page.waitForTimeout(Number(wait) * 1000);
    await page.screenshot({ path: out });
} finally {
    await browser.close();
    server.close();
}
