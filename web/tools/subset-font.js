// Keeps of a TrueType font only the outlines of the characters the game can show, so that
// the browser downloads a few kilobytes of font instead of the whole CJK set. Glyph numbers
// stay as they are (the other glyphs are left empty, their metrics zero), so nothing that
// names a glyph needs renumbering; the character map lists the kept characters only, so a
// character outside the set shows as the font's missing-glyph sign. What the game's renderer
// does not read goes: embedded bitmaps, vertical metrics and the layout (kerning) tables.
//   const {subsetFont} = require("./subset-font.js"); subsetFont(bytes, codepoints) -> bytes
"use strict";

const kUnreadTables = new Set(["EBDT", "EBLC", "EBSC", "CBDT", "CBLC", "sbix", "vhea", "vmtx",
                               "GPOS", "GSUB", "GDEF", "kern", "hdmx", "VDMX", "LTSH", "DSIG"]);

function readTables(font) {
  if (font.length < 12) throw new Error("too short for a font");
  const version = font.readUInt32BE(0);
  if (version !== 0x00010000 && version !== 0x74727565) throw new Error("not a TrueType font");
  const tables = new Map();
  for (let i = 0, count = font.readUInt16BE(4); i < count; ++i) {
    const entry = 12 + 16 * i;
    const tag = font.toString("latin1", entry, entry + 4);
    const offset = font.readUInt32BE(entry + 8), length = font.readUInt32BE(entry + 12);
    if (offset + length > font.length) throw new Error("table " + tag + " lies past the end");
    tables.set(tag, font.subarray(offset, offset + length));
  }
  for (const tag of ["cmap", "head", "loca", "glyf", "maxp"])
    if (!tables.has(tag)) throw new Error("the table " + tag + " is missing");
  return tables;
}

// codepoint -> glyph, from the Unicode subtables (formats 4 and 12).
function glyphsOf(cmap, codepoints) {
  const found = new Map();
  for (let i = 0, count = cmap.readUInt16BE(2); i < count; ++i) {
    const platform = cmap.readUInt16BE(4 + 8 * i), encoding = cmap.readUInt16BE(6 + 8 * i);
    if (!(platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10)))) continue;
    const table = cmap.subarray(cmap.readUInt32BE(8 + 8 * i));
    const format = table.readUInt16BE(0);
    for (const code of codepoints) {
      if (found.has(code)) continue;
      const glyph = format === 4 ? format4(table, code) : format === 12 ? format12(table, code) : 0;
      if (glyph) found.set(code, glyph);
    }
  }
  return found;
}

function format4(table, code) {
  if (code > 0xffff) return 0;
  const segments = table.readUInt16BE(6) / 2;
  const ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments;
  const ranges = deltas + 2 * segments;
  for (let s = 0; s < segments; ++s) {
    if (code > table.readUInt16BE(ends + 2 * s)) continue;
    const start = table.readUInt16BE(starts + 2 * s);
    if (code < start) return 0;
    const delta = table.readInt16BE(deltas + 2 * s);
    const range = table.readUInt16BE(ranges + 2 * s);
    if (range === 0) return (code + delta) & 0xffff;
    const glyph = table.readUInt16BE(ranges + 2 * s + range + 2 * (code - start));
    return glyph ? (glyph + delta) & 0xffff : 0;
  }
  return 0;
}

function format12(table, code) {
  for (let g = 0, groups = table.readUInt32BE(12); g < groups; ++g) {
    const at = 16 + 12 * g;
    const start = table.readUInt32BE(at), end = table.readUInt32BE(at + 4);
    if (code >= start && code <= end) return table.readUInt32BE(at + 8) + (code - start);
  }
  return 0;
}

function glyphRange(loca, longLoca, glyph) {
  return longLoca ? [loca.readUInt32BE(4 * glyph), loca.readUInt32BE(4 * glyph + 4)]
                  : [2 * loca.readUInt16BE(2 * glyph), 2 * loca.readUInt16BE(2 * glyph + 2)];
}

// Adds the parts a composite glyph is made of.
function addComponents(glyf, loca, longLoca, keep, glyph) {
  const [start, end] = glyphRange(loca, longLoca, glyph);
  if (end - start < 10 || glyf.readInt16BE(start) >= 0) return;
  let at = start + 10;
  for (;;) {
    const flags = glyf.readUInt16BE(at), part = glyf.readUInt16BE(at + 2);
    if (!keep.has(part)) {
      keep.add(part);
      addComponents(glyf, loca, longLoca, keep, part);
    }
    at += 4 + (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 0x40 ? 4 : flags & 0x80 ? 8 : 0);
    if (!(flags & 0x20)) return;
  }
}

// A format 4 character map (Windows, Unicode BMP) of the given codepoint -> glyph pairs.
function characterMap(pairs) {
  const codes = [...pairs.keys()].filter((code) => code <= 0xfffe).sort((a, b) => a - b);
  const segments = [];
  for (const code of codes) {
    const last = segments[segments.length - 1];
    const delta = (pairs.get(code) - code) & 0xffff;
    if (last && last.end === code - 1 && last.delta === delta) last.end = code;
    else segments.push({start: code, end: code, delta});
  }
  segments.push({start: 0xffff, end: 0xffff, delta: 1});  // the closing segment
  const count = segments.length;
  const table = Buffer.alloc(16 + 8 * count);
  table.writeUInt16BE(4, 0);
  table.writeUInt16BE(table.length, 2);
  table.writeUInt16BE(2 * count, 6);
  let power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  table.writeUInt16BE(2 * power, 8);
  table.writeUInt16BE(log, 10);
  table.writeUInt16BE(2 * count - 2 * power, 12);
  segments.forEach((segment, i) => {
    table.writeUInt16BE(segment.end, 14 + 2 * i);
    table.writeUInt16BE(segment.start, 16 + 2 * count + 2 * i);
    table.writeUInt16BE(segment.delta, 16 + 4 * count + 2 * i);
    // the range offsets stay 0: glyph = code + delta
  });
  const header = Buffer.alloc(12);
  header.writeUInt16BE(1, 2);     // one subtable
  header.writeUInt16BE(3, 4);     // Windows
  header.writeUInt16BE(1, 6);     // Unicode BMP
  header.writeUInt32BE(12, 8);
  return Buffer.concat([header, table]);
}

// Zero advance and bearing for every glyph not kept.
function keptMetrics(hmtx, hhea, glyphCount, keep) {
  const metrics = Buffer.from(hmtx);
  const full = hhea.readUInt16BE(34);
  for (let glyph = 0; glyph < glyphCount; ++glyph) {
    if (keep.has(glyph)) continue;
    if (glyph < full) metrics.writeUInt32BE(0, 4 * glyph);
    else metrics.writeUInt16BE(0, 4 * full + 2 * (glyph - full));
  }
  return metrics;
}

function checksum(bytes) {
  const padded = Buffer.concat([bytes, Buffer.alloc((4 - (bytes.length % 4)) % 4)]);
  let sum = 0;
  for (let i = 0; i < padded.length; i += 4) sum = (sum + padded.readUInt32BE(i)) >>> 0;
  return sum;
}

function writeFont(tables) {
  const tags = [...tables.keys()].sort();
  const header = Buffer.alloc(12 + 16 * tags.length);
  header.writeUInt32BE(0x00010000, 0);
  header.writeUInt16BE(tags.length, 4);
  let power = 1, log = 0;
  while (power * 2 <= tags.length) power *= 2, ++log;
  header.writeUInt16BE(16 * power, 6);
  header.writeUInt16BE(log, 8);
  header.writeUInt16BE(16 * tags.length - 16 * power, 10);
  const parts = [header];
  let offset = header.length;
  tags.forEach((tag, i) => {
    const bytes = tables.get(tag);
    const entry = 12 + 16 * i;
    header.write(tag, entry, "latin1");
    header.writeUInt32BE(checksum(bytes), entry + 4);
    header.writeUInt32BE(offset, entry + 8);
    header.writeUInt32BE(bytes.length, entry + 12);
    const padding = Buffer.alloc((4 - (bytes.length % 4)) % 4);
    parts.push(bytes, padding);
    offset += bytes.length + padding.length;
  });
  const font = Buffer.concat(parts);
  // The whole font sums to a fixed value once the head table says how far off it was.
  const headAt = header.readUInt32BE(12 + 16 * tags.indexOf("head") + 8);
  font.writeUInt32BE((0xb1b0afba - checksum(font)) >>> 0, headAt + 8);
  return font;
}

function subsetFont(font, codepoints) {
  const tables = readTables(font);
  const head = Buffer.from(tables.get("head"));
  head.writeUInt32BE(0, 8);  // written again once the font is laid out
  const longLoca = head.readInt16BE(50) === 1;
  const glyphCount = tables.get("maxp").readUInt16BE(4);
  const loca = tables.get("loca"), glyf = tables.get("glyf");
  const keep = new Set([0]);  // the glyph shown for a character the font lacks
  const pairs = glyphsOf(tables.get("cmap"), codepoints);
  for (const glyph of pairs.values()) keep.add(glyph);
  for (const glyph of [...keep]) addComponents(glyf, loca, longLoca, keep, glyph);

  const outlines = [];
  const offsets = [0];
  let size = 0;
  for (let glyph = 0; glyph < glyphCount; ++glyph) {
    if (keep.has(glyph)) {
      const [start, end] = glyphRange(loca, longLoca, glyph);
      const bytes = glyf.subarray(start, end);
      const padded = Buffer.concat([bytes, Buffer.alloc((4 - (bytes.length % 4)) % 4)]);
      outlines.push(padded);
      size += padded.length;
    }
    offsets.push(size);
  }
  const newLoca = Buffer.alloc((glyphCount + 1) * (longLoca ? 4 : 2));
  offsets.forEach((at, i) => {
    if (longLoca) newLoca.writeUInt32BE(at, 4 * i);
    else newLoca.writeUInt16BE(at / 2, 2 * i);
  });
  if (!longLoca && size / 2 > 0xffff) throw new Error("the kept outlines outgrow the short index");
  const kept = new Map();
  for (const [tag, bytes] of tables) if (!kUnreadTables.has(tag)) kept.set(tag, bytes);
  kept.set("head", head);
  kept.set("cmap", characterMap(pairs));
  if (tables.has("hmtx") && tables.has("hhea"))
    kept.set("hmtx", keptMetrics(tables.get("hmtx"), tables.get("hhea"), glyphCount, keep));
  kept.set("loca", newLoca);
  kept.set("glyf", Buffer.concat(outlines));
  return {font: writeFont(kept), glyphs: keep.size};
}

// Every character the game's texts and templates hold, with the printable ASCII, the
// common typographic marks and the replacement sign the renderer falls back on.
function gameCodepoints(texts) {
  const codes = new Set();
  for (let c = 0x20; c <= 0x7e; ++c) codes.add(c);
  for (const char of "\u00a0\u00d7\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\ufffd")
    codes.add(char.codePointAt(0));
  for (const text of texts) for (const char of text) codes.add(char.codePointAt(0));
  return codes;
}

module.exports = {subsetFont, gameCodepoints};
