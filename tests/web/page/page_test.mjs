// The web build in a real browser: headless Chromium (through puppeteer-core) opens the page
// from a static server on 127.0.0.1, plays the tutorial's first chapter by tapping where the
// finger points, sees the coins rise, hides and reloads the page and finds the town as it was,
// restarts the browser, and checks the second tab, a phone and the missing-WebGL message.
// Screenshots go to the output folder; the first town frame's time and the frame rate are
// printed.
//   node page_test.mjs WEB_DIR OUT_DIR PUPPETEER_DIR
import { execFileSync } from "node:child_process";
import { createReadStream, mkdirSync, mkdtempSync, rmSync, statSync } from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const [webDir, outDir, puppeteerDir] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!webDir || !outDir || !puppeteerDir) {
  console.error("usage: node page_test.mjs WEB_DIR OUT_DIR PUPPETEER_DIR");
  process.exit(2);
}
const puppeteer = createRequire(path.join(path.resolve(puppeteerDir), "package.json"))("puppeteer-core");
mkdirSync(outDir, { recursive: true });

// The page's files, as any static server gives them.
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = http.createServer((request, response) => {
  const name = path.normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
  const file = path.join(webDir, name || "index.html");
  if (!file.startsWith(webDir) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
  createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (set CHROMIUM)");
}
const profile = mkdtempSync(path.join(os.tmpdir(), "harbour-web-"));
async function launch() {
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-dev-shm-usage",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
}

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  ok ? ++passed : ++failed;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const probe = (page) => page.evaluate(() => JSON.parse(Module.ccall("harbour_probe", "string")));
async function until(page, test, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await probe(page).catch(() => null);
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error(`${what} within ${seconds} s; last state ${JSON.stringify(state)}`);
    await sleep(100);
  }
}
async function open(browser, size = { width: 1280, height: 720 }) {
  const page = await browser.newPage();
  await page.setViewport(size);
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") console.log(`page: ${message.text()}`);
  });
  await page.goto(url);
  return page;
}
const inTown = (state) => state.scene === "CompleteTown";
const shot = (page, name) => page.screenshot({ path: path.join(outDir, name) });
const coins = (state) => Number(state.coins);

let browser = await launch();
try {
  // Boot: the town's first frame, and the frame rate in it.
  let page = await open(browser);
  await page.waitForFunction(() => window.harbourTownShown !== undefined, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.harbourTownShown);
  // Figures, not checks: the time they take depends on the machine.
  console.log(`first town frame: ${(firstFrame / 1000).toFixed(2)} s after the page's start`);
  const before = await probe(page);
  await sleep(5000);
  const after = await probe(page);
  const fps = (after.frames - before.frames) / 5;
  console.log(`frame rate at 1280x720 (SwiftShader): ${fps.toFixed(1)} frames a second`);
  await shot(page, "boot.png");
  check(inTown(after) && after.tutorial === 0, "a new game opens the town with the tutorial");
  check(after.language === "en", `an English browser plays in English (${after.language})`);

  // The first chapter: tap where the finger points until the chapter is over.
  let state = after;
  const end = Date.now() + 120000;
  let taps = 0;
  while (state.tutorial === 0 && Date.now() < end) {
    if (state.tap) {
      await page.mouse.click(state.tap[0], state.tap[1]);
      if (++taps === 2) await shot(page, "chapter-0.png");
      await sleep(400);
    } else {
      await sleep(200);
    }
    state = await probe(page);
  }
  await shot(page, "chapter-0-done.png");
  check(state.tutorial >= 1, `the first chapter is played by tapping where the finger points (${taps} taps)`);

  // The first sale's coins.
  check(coins(state) > coins(after), `the coins rise with the first sale (${after.coins} to ${state.coins})`);

  // The rest of the tutorial the same way: nothing is saved while it runs.
  const tutorialEnd = Date.now() + 600000;
  while (state.tutorial < 6 && Date.now() < tutorialEnd) {
    if (state.tap) {
      await page.mouse.click(state.tap[0], state.tap[1]);
      await sleep(300);
    } else {
      await sleep(200);
    }
    state = await probe(page);
  }
  console.log(`tutorial over after ${((Date.now() - tutorialEnd + 600000) / 1000).toFixed(0)} s`);
  await shot(page, "tutorial-done.png");
  check(state.tutorial === 6, "the whole tutorial is played by tapping where the fingers point");

  // A second tab on the same town is turned away.
  const second = await browser.newPage();
  await second.goto(url);
  await second.waitForSelector("#message:not([hidden])", { timeout: 10000 }).catch(() => null);
  const refusal = await second.$eval("#message", (m) => (m.hidden ? "" : m.textContent));
  await second.screenshot({ path: path.join(outDir, "second-tab.png") });
  check(/already open/.test(refusal), "a second tab says the game is already open");
  await second.close();

  // Hidden, the town saves and the page stores it; reloaded, it is the same town.
  const syncs = await page.evaluate(() => window.harbourSyncs || 0);
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction((n) => (window.harbourSyncs || 0) > n, { timeout: 10000 }, syncs);
  const stored = await probe(page);
  await page.reload();
  state = await until(page, inTown, 30, "the town opens again");
  await shot(page, "reloaded.png");
  check(state.tutorial === stored.tutorial && coins(state) >= coins(stored),
        `the reloaded town is the one left (tutorial ${stored.tutorial}, ${stored.coins} coins; now ${state.tutorial}, ${state.coins})`);

  // After the browser restarts, too.
  await browser.close();
  browser = await launch();
  page = await open(browser);
  state = await until(page, inTown, 30, "the town opens after a restart");
  check(state.tutorial === stored.tutorial && coins(state) >= coins(stored), "the town survives a browser restart");

  // A phone held upright, with the touch screen, in Chinese.
  await page.close();
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["zh-CN", "zh"] });
  });
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.goto(url);
  state = await until(page, inTown, 30, "the town opens on a phone");
  await sleep(1000);
  await page.touchscreen.tap(195, 600);
  await sleep(500);
  await shot(page, "portrait.png");
  state = await probe(page);
  check(inTown(state), "the town plays on a portrait touch screen");
  check(state.language === "zh_CN", `the browser's language is the game's (${state.language})`);
  await page.close();

  // Without WebGL 2 the page says why.
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : real.call(this, kind, ...rest);
    };
  });
  await page.goto(url);
  const message = await page.$eval("#message", (m) => (m.hidden ? "" : m.textContent));
  check(/WebGL 2/.test(message), "without WebGL 2 the page says so");
} catch (error) {
  check(false, error.message);
} finally {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
