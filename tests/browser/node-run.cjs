// Runs the browser build under node, as the desktop build runs headless:
//   node tests/browser/node-run.cjs [--import NAME=FILE]... [--downloads DIR] headless scene=1 autoplay report
// Each --import puts a file of this machine under the program's home folder first (a save made
// by the desktop build, for instance); --downloads DIR is where the files the page would hand out
// go (the recording of `record`, the trace of `trace`); the other words are the page's query words.
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const site = process.env.SR_WEB_SITE || path.join(__dirname, "../../build-web/site");
const importFiles = {};
const words = [];
let downloads = null;
for (let i = 2; i < process.argv.length; ++i) {
    if (process.argv[i] === "--downloads") {
        downloads = process.argv[++i];
    } else if (process.argv[i] === "--import") {
        const [name, file] = process.argv[++i].split("=");
        importFiles[name] = fs.readFileSync(file);
    } else {
        words.push(process.argv[i]);
    }
}
process.argv = [process.argv[0], process.argv[1], ...words];
// As a page's script: the program finds the Module set here (a required file would not).
const program = path.join(site, "strandrunner.js");
const locateFile = (name) => path.join(site, name);
const onDownload = (name, bytes) => {
    if (downloads) fs.writeFileSync(path.join(downloads, name), bytes);
};
Object.assign(globalThis, { Module: { importFiles, locateFile, onDownload }, require, __dirname: site, __filename: program });
vm.runInThisContext(fs.readFileSync(program, "utf8"), { filename: program });
