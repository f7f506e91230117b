#!/usr/bin/env bash
# The folders stay in layers: no folder's include lines reach, directly or through other folders,
# a folder that includes it back. A folder is a top folder of the tree, or a folder of engine/,
# content/ or tests/ (engine/core, content/level, tests/hero); deeper folders count as the one they
# sit in, so engine/physics/detail is engine/physics. docs/engine.md draws the layers.
# Exit 1, with the include lines of each cycle, when two folders depend on each other.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

git ls-files '*.cpp' '*.hpp' '*.h' | awk '
function unit(path,   n, p) {
    n = split(path, p, "/")
    if (n == 1) return ""
    if (n > 2 && (p[1] == "engine" || p[1] == "content" || p[1] == "tests")) return p[1] "/" p[2]
    return p[1]
}
function dir(path) {
    sub(/\/[^\/]*$/, "", path)
    return path
}
# The file an include names: from the root, from tests/ for a test, or beside the includer.
function resolve(name, from) {
    if (name in known) return name
    if (from ~ /^tests\// && ("tests/" name) in known) return "tests/" name
    if ((dir(from) "/" name) in known) return dir(from) "/" name
    return ""
}
# A shortest way from a to b along the arrows, "a -> x -> b", or "" when there is none.
function way(a, b,   queue, head, tail, seen, prev, x, y, path) {
    head = tail = 0
    queue[tail++] = a
    seen[a] = 1
    while (head < tail) {
        x = queue[head++]
        for (y in nodes) {
            if (!((x, y) in arrow) || (y in seen)) continue
            seen[y] = 1
            prev[y] = x
            if (y == b) {
                path = b
                while (y != a) { y = prev[y]; path = y " -> " path }
                return path
            }
            queue[tail++] = y
        }
    }
    return ""
}
function show(path,   n, p, i) {
    n = split(path, p, " -> ")
    for (i = 1; i < n; i++) print "  " example[p[i], p[i + 1]]
}
{ files[NR] = $0; known[$0] = 1 }
END {
    for (i = 1; i <= NR; i++) {
        f = files[i]
        a = unit(f)
        if (a == "") continue
        while ((getline line < f) > 0) {
            if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
            name = line
            sub(/^[^"]*"/, "", name)
            sub(/".*$/, "", name)
            t = resolve(name, f)
            if (t == "") continue
            b = unit(t)
            if (b == "" || b == a) continue
            nodes[a] = nodes[b] = 1
            if (!((a, b) in arrow)) {
                arrow[a, b] = 1
                example[a, b] = a " -> " b ": " f " includes " t
            }
        }
        close(f)
    }
    bad = 0
    for (a in nodes)
        for (b in nodes) {
            if (a >= b) continue
            there = way(a, b)
            if (there == "") continue
            back = way(b, a)
            if (back == "") continue
            print "layers: " a " and " b " include each other (" there "; " back ")"
            show(there)
            show(back)
            bad = 1
        }
    if (bad) exit 1
    count = 0
    for (a in nodes) count++
    print "layers: " count " folders, none includes a folder that includes it back"
}'
