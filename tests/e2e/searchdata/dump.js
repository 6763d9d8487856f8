// Evaluates the browser-search scripts of an output directory and prints their entries.
// usage: node dump.js HTML_DIR
// Prints "name_xx<TAB>id<TAB>shown name<TAB>url,flag,text|url,flag,text..." per entry and
// "menu<TAB>j<TAB>category" per category; exits 1 with a message when a shape is wrong.
"use strict";
const fs = require("fs");
const vm = require("vm");
const path = require("path");

const dir = path.join(process.argv[2], "search");
function fail(msg) { console.error(msg); process.exit(1); }
function load(file) {
  const ctx = {};
  vm.createContext(ctx);
  const code = fs.readFileSync(path.join(dir, file), "utf8");
  vm.runInContext(code + "\n;this.__s = typeof searchData === 'undefined' ? undefined : searchData;" +
                  "this.__w = typeof indexSectionsWithContent === 'undefined' ? undefined : indexSectionsWithContent;" +
                  "this.__n = typeof indexSectionNames === 'undefined' ? undefined : indexSectionNames;", ctx,
                  { filename: file });
  return ctx;
}

const main = load("search.js");
const withContent = main.__w, names = main.__n;
const keys = Object.keys(names);
keys.forEach((k, i) => { if (String(i) !== k) fail("menu numbers have a gap at " + k); });
if (Object.keys(withContent).join() !== keys.join()) fail("the two tables differ in their keys");
const expected = new Set();
for (const k of keys) {
  const row = withContent[k];
  if (!/^[01]{256}$/.test(row)) fail("row " + k + " is not 256 marks");
  for (let p = 0; p < 256; p++)
    if (row[p] === "1") expected.add(names[k] + "_" + p.toString(16).padStart(2, "0"));
  console.log("menu\t" + k + "\t" + names[k]);
}
const scripts = fs.readdirSync(dir).filter(f => /_[0-9a-f]{2}\.js$/.test(f)).sort();
for (const f of scripts) {
  const base = f.slice(0, -3);
  if (!expected.delete(base)) fail(f + " is not announced in search.js");
  if (!fs.existsSync(path.join(dir, base + ".html"))) fail(base + ".html is missing");
  const data = load(f).__s;
  if (!Array.isArray(data)) fail(f + ": searchData is not an array");
  for (const e of data) {
    if (!Array.isArray(e) || e.length !== 2 || typeof e[0] !== "string" || !Array.isArray(e[1]))
      fail(f + ": entry shape " + JSON.stringify(e));
    const [shown, ...results] = e[1];
    if (typeof shown !== "string" || results.length === 0) fail(f + ": entry " + e[0]);
    for (const r of results)
      if (!Array.isArray(r) || r.length !== 3 || typeof r[0] !== "string" ||
          (r[1] !== 0 && r[1] !== 1) || typeof r[2] !== "string")
        fail(f + ": result shape " + JSON.stringify(r));
    console.log([base, e[0], shown, results.map(r => r.join(",")).join("|")].join("\t"));
  }
}
if (expected.size) fail("announced but not written: " + [...expected].join(" "));
