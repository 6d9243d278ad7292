// The browsers the page is tested in, started headless by puppeteer-core with a profile of
// their own, and what the tests do with a page: open it with the clock pinned, find a control
// by its row's name, replay a scenario's step with real key and mouse events, read the window.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const TIMEOUT = 30000;

async function launch(options) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-'));
  const browser = await puppeteer.launch({
    headless: true, timeout: TIMEOUT, protocolTimeout: TIMEOUT, userDataDir: profile, ...options,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Debian's Chromium, without the background connections this closed network refuses; with the
// variables given added to its environment.
exports.chromium = (environment = {}) => launch({
  executablePath: process.env.KOYOMIMARU_CHROMIUM || '/usr/bin/chromium',
  env: { ...process.env, ...environment },
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
    '--disable-background-networking', '--disable-component-update', '--lang=ja'],
});

// Debian's Firefox ESR, through WebDriver BiDi.
exports.firefox = () => launch({
  browser: 'firefox',
  executablePath: process.env.KOYOMIMARU_FIREFOX || '/usr/bin/firefox-esr',
  extraPrefsFirefox: { 'intl.accept_languages': 'ja' },
});

// A control by its row's name ("Option1(3)": parentheses are no plain CSS).
const control = (name) => `[id="${name}"]`;
exports.control = control;

// Makes every document the page loads pin the year, note what the program writes into Text2(0)
// and say when the program has wired the window (window.koyomimaruReady).
const prepare = (page, year = 2026) => {
  page.setDefaultTimeout(TIMEOUT);
  return page.evaluateOnNewDocument((fixedYear) => {
    const now = new Date(fixedYear, 6, 1, 12).getTime();
    Date.now = () => now;
    // What the program writes into Text2(0), in order.
    window.koyomimaruFirstBoxWrites = [];
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
      configurable: true,
      get() { return value.get.call(this); },
      set(text) {
        if (this.id === 'Text2(0)') window.koyomimaruFirstBoxWrites.push(text);
        value.set.call(this, text);
      },
    });
    window.Module = { postRun: [() => { window.koyomimaruReady = true; }] };
  }, year);
};
exports.prepare = prepare;
const ready = (page) => page.waitForFunction(() => window.koyomimaruReady === true);
exports.ready = ready;

// Opens the page in a new tab with the year pinned, and waits until the program has wired the
// window, unless the WebAssembly is blocked ({ blockWasm: true }), when it waits for the page.
exports.open = async (browser, url, { year = 2026, blockWasm = false, viewport } = {}) => {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await prepare(page, year);
  if (blockWasm) {
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
    await page.goto(url, { waitUntil: 'load' });
  } else {
    await page.goto(url, { waitUntil: 'load' });
    await ready(page);
  }
  return page;
};

// The window as the user sees it: the year box, the option checked, the result boxes, and the
// text selected in each result box.
exports.windowState = (page) => page.evaluate(() => {
  const byId = (id) => document.getElementById(id);
  const boxes = [0, 1, 2, 3, 4].map((i) => byId(`Text2(${i})`));
  return {
    input: byId('Text1').value,
    calendar: [0, 1, 2, 3, 4].find((i) => byId(`Option1(${i})`).checked),
    results: boxes.map((box) => box.value),
    selected: boxes.map((box) => box.value.slice(box.selectionStart, box.selectionEnd)),
    firstBoxWrites: window.koyomimaruFirstBoxWrites,
  };
});

async function clickInto(page, name) {
  await page.click(control(name));
}

async function focusYearBox(page) {
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  if (focused !== 'Text1') await page.focus(control('Text1'));
}

// A scenario's step with the events a user gives. `clipboard` reads and writes the system's
// clipboard (the test grants the page the permission), for a paste.
exports.perform = async (page, step, clipboard) => {
  switch (step.kind) {
    case 'Type':
      await focusYearBox(page);
      await page.keyboard.type(step.text);
      break;
    case 'Home':
    case 'Backspace':
      await focusYearBox(page);
      await page.keyboard.press(step.kind);
      break;
    case 'Clear':
      await focusYearBox(page);
      await page.evaluate(() => document.getElementById('Text1').select());
      await page.keyboard.press('Delete');
      break;
    case 'Paste': {
      const held = await clipboard.read();
      await clipboard.write(step.text);
      await focusYearBox(page);
      await page.evaluate(() => document.getElementById('Text1').select());
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV', { commands: ['Paste'] });
      await page.keyboard.up('Control');
      await clipboard.write(held);
      break;
    }
    case 'ClickOption':
      await clickInto(page, `Option1(${step.index})`);
      break;
    case 'PressCommand1':
      await clickInto(page, 'Command1');
      break;
    case 'PressCommand2':
      await clickInto(page, 'Command2');
      break;
    case 'ClickResult':
      await clickInto(page, `Text2(${step.index})`);
      break;
    case 'EditResult':
      // A click selects the sentence, and the text typed replaces it.
      await clickInto(page, `Text2(${step.index})`);
      await page.keyboard.type(step.text);
      break;
    default:
      throw new Error(`unknown step ${step.kind}`);
  }
};
