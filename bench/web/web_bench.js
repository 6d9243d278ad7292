// node web_bench.js DIST ROUNDS: the page's figures in Chromium against a static page with one
// Japanese label (one_label.html): medians of first contentful paint, of the time until the
// program has wired the window, and of a keystroke until its year is converted; the bytes a
// first visit transfers, gzip-compressed; the WebAssembly memory the program has; and
// Lighthouse's four scores. Run by bench/run, which makes bench/web's modules and the page.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const [dist, rounds = '11'] = process.argv.slice(2);
const TYPES = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// The page's folder and the one-label page, on 127.0.0.1 at a free port; what was asked for.
function serve() {
  const asked = [];
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    asked.push(name);
    const file = name === '/one_label.html' ? path.join(__dirname, 'one_label.html')
      : path.join(dist, name.endsWith('/') ? 'index.html' : name);
    fs.readFile(file, (error, data) => {
      if (error) return response.writeHead(404).end();
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'text/plain' }).end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`, asked, server })));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const site = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.KOYOMIMARU_CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: profile, timeout: 30000, protocolTimeout: 60000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
      '--disable-background-networking', '--disable-component-update'],
  });
  const visit = async (url, fn) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(30000);
    await page.evaluateOnNewDocument(() => {
      window.Module = { postRun: [() => { window.benchReady = performance.now(); }] };
    });
    await page.goto(url, { waitUntil: 'load' });
    const result = await fn(page);
    await context.close();
    return result;
  };
  const fcp = (page) => page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint')[0])
    .then(() => page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));

  const figures = { page: [], label: [], ready: [], keystroke: [] };
  let memory = 0;
  for (let i = 0; i < Number(rounds); ++i) {
    figures.label.push(await visit(`${site.url}one_label.html`, fcp));
    await visit(site.url, async (page) => {
      figures.page.push(await fcp(page));
      await page.waitForFunction(() => window.benchReady);
      figures.ready.push(await page.evaluate(() => window.benchReady));
      await page.focus('[id="Text1"]');
      await page.evaluate(() => {
        const box = document.getElementById('Text1');
        box.addEventListener('keydown', () => { window.benchKey = performance.now(); }, { once: true });
      });
      await page.keyboard.type('0');
      await page.waitForFunction(() => document.getElementById('Text2(0)').value !== '');
      figures.keystroke.push(await page.evaluate(() => performance.now() - window.benchKey));
      memory = await page.evaluate(() => Module.HEAP8.length);
    });
  }

  // A first visit: every file the page asked for, as a server would send it compressed.
  site.asked.length = 0;
  await visit(site.url, (page) => page.waitForFunction(() => window.benchReady));
  const files = [...new Set(site.asked)].filter((name) => name !== '/one_label.html');
  const bytes = files.reduce((sum, name) => {
    const file = path.join(dist, name.endsWith('/') ? 'index.html' : name);
    return sum + (fs.existsSync(file) ? zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length : 0);
  }, 0);

  const ms = (values) => `${median(values).toFixed(1)} ms`;
  console.log(`first contentful paint: page ${ms(figures.page)}, one label ${ms(figures.label)}: ` +
    `${(median(figures.page) / median(figures.label)).toFixed(2)}x (medians of ${rounds})`);
  console.log(`window wired: ${ms(figures.ready)}; a keystroke until its year is converted: ${ms(figures.keystroke)}`);
  console.log(`first visit: ${files.length} files, ${(bytes / 1024).toFixed(1)} KiB gzip-compressed (${files.join(' ')})`);
  console.log(`WebAssembly memory: ${memory / 1024} KiB`);

  // Lighthouse, on a page of its own in the same browser.
  const { default: lighthouse } = await import('lighthouse');
  const page = await browser.newPage();
  const { lhr } = await lighthouse(site.url, { output: 'json', logLevel: 'error' }, undefined, page);
  const scores = ['performance', 'accessibility', 'best-practices', 'seo']
    .map((category) => `${category} ${Math.round(lhr.categories[category].score * 100)}`);
  console.log(`Lighthouse ${lhr.lighthouseVersion}: ${scores.join(', ')}`);
  const failed = Object.values(lhr.audits).filter((audit) => audit.score !== null && audit.score < 1 &&
    audit.scoreDisplayMode !== 'informative' && audit.scoreDisplayMode !== 'manual');
  for (const audit of failed) console.log(`  below 100: ${audit.id} (${audit.score})`);

  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  site.server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
