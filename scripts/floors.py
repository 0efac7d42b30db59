#!/usr/bin/env python3
"""Prints the includes of src/ that reach a higher floor, the include circles and the long files.

The floor order is the list under "## Layout" in README.md: each item names a top folder `src/<folder>/`, lowest
first.
"""
import os, re, sys
from collections import defaultdict

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = os.path.join(root, "src")

def floors():
    order, inside = [], False
    for line in open(os.path.join(root, "README.md"), encoding="utf-8"):
        if line.startswith("## "):
            inside = line.strip() == "## Layout"
            continue
        m = inside and re.match(r"- `src/(\w+)/?`", line)
        if m:
            order.append(m.group(1))
    return order

ORDER = floors()

def folder_of(rel):
    return rel.split("/")[0]

def rank(folder):
    return ORDER.index(folder) if folder in ORDER else len(ORDER)

inc_re = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
files = {}
for d, _, names in os.walk(src):
    for n in names:
        if n.endswith((".h", ".cpp")):
            p = os.path.join(d, n)
            files[os.path.relpath(p, src)] = p

edges = defaultdict(set)
up = defaultdict(list)
for rel, p in sorted(files.items()):
    for line in open(p, encoding="utf-8", errors="replace"):
        m = inc_re.match(line)
        if not m or m.group(1) not in files:
            continue
        tgt = m.group(1)
        edges[rel].add(tgt)
        a, b = folder_of(rel), folder_of(tgt)
        if a != b and rank(b) > rank(a):
            up[(a, b)].append(f"{rel} -> {tgt}")

print("Upward includes (folder -> higher folder):")
for (a, b), lst in sorted(up.items(), key=lambda kv: (rank(kv[0][0]), rank(kv[0][1]))):
    print(f"  {a} -> {b}: {len(lst)}")
    for x in lst:
        print(f"      {x}")
print(f"  in all: {sum(len(v) for v in up.values())} in {len(up)} pairs")

def unit(rel):
    return os.path.splitext(rel)[0]

uedges = defaultdict(set)
for a, ts in edges.items():
    for b in ts:
        if unit(a) != unit(b):
            uedges[unit(a)].add(unit(b))

def sccs(graph, nodes):
    index, low, stack, on, out, n = {}, {}, [], set(), [], [0]
    sys.setrecursionlimit(100000)
    def go(v):
        index[v] = low[v] = n[0]; n[0] += 1; stack.append(v); on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                go(w); low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop(); on.discard(w); comp.append(w)
                if w == v: break
            if len(comp) > 1: out.append(sorted(comp))
    for v in sorted(nodes):
        if v not in index: go(v)
    return out

print("Include circles (a header with its source counted as one unit):")
units = {unit(r) for r in files}
circles = sccs(uedges, units)
for c in circles:
    print(f"  {len(c)} units: " + ", ".join(c))
if not circles:
    print("  none")

print("Files past 1,000 lines:")
for rel, p in sorted(files.items()):
    n = sum(1 for _ in open(p, encoding="utf-8", errors="replace"))
    if n > 1000:
        print(f"  {rel}: {n}")
