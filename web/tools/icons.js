// Draws the app's icons: a yellow car seen from above, leaving a car park's lane on the
// game's blue. Shapes are rounded rectangles, each pixel sampled 4 × 4 times for smooth edges.
"use strict";

const zlib = require("zlib");

// Distance-free coverage test of a rounded rectangle (centre cx, cy; half sizes hw, hh).
function inRoundedRect(x, y, cx, cy, hw, hh, r) {
  const dx = Math.max(Math.abs(x - cx) - (hw - r), 0);
  const dy = Math.max(Math.abs(y - cy) - (hh - r), 0);
  return Math.abs(x - cx) <= hw && Math.abs(y - cy) <= hh && dx * dx + dy * dy <= r * r;
}

// Layers from the back to the front, in a unit square (0..1, y down).
function layers(maskable) {
  const inset = maskable ? 0 : 0.04;  // a maskable icon's background runs to the edges
  const corner = maskable ? 0 : 0.2;
  const s = maskable ? 0.8 : 1;       // its drawing stays inside the safe circle
  const at = (v) => 0.5 + (v - 0.5) * s;
  const len = (v) => v * s;
  return [
    {color: [45, 125, 210], test: (x, y) => inRoundedRect(x, y, 0.5, 0.5, 0.5 - inset, 0.5 - inset, corner)},
    // The lane.
    {color: [74, 90, 104], test: (x, y) => inRoundedRect(x, y, at(0.5), 0.5, len(0.2), 0.5 - inset, 0)
      && inRoundedRect(x, y, 0.5, 0.5, 0.5 - inset, 0.5 - inset, corner)},
    {color: [244, 247, 250], test: (x, y) => Math.abs(x - at(0.5)) < len(0.012) && (Math.floor(y * 10) % 2 === 0)
      && inRoundedRect(x, y, 0.5, 0.5, 0.5 - inset, 0.5 - inset, corner)},
    // The car: shadow, body, windows.
    {color: [28, 52, 80], test: (x, y) => inRoundedRect(x, y, at(0.515), at(0.5), len(0.17), len(0.3), len(0.08))},
    {color: [255, 210, 63], test: (x, y) => inRoundedRect(x, y, at(0.5), at(0.48), len(0.16), len(0.29), len(0.08))},
    {color: [40, 58, 78], test: (x, y) => inRoundedRect(x, y, at(0.5), at(0.36), len(0.12), len(0.06), len(0.03))},
    {color: [40, 58, 78], test: (x, y) => inRoundedRect(x, y, at(0.5), at(0.64), len(0.12), len(0.045), len(0.03))},
    // Headlights.
    {color: [255, 250, 220], test: (x, y) => inRoundedRect(x, y, at(0.42), at(0.215), len(0.03), len(0.018), len(0.012))
      || inRoundedRect(x, y, at(0.58), at(0.215), len(0.03), len(0.018), len(0.012))},
  ];
}

function draw(size, maskable) {
  const pixels = Buffer.alloc(size * size * 4);
  const shapes = layers(maskable);
  const n = 4;
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < n; ++sy) {
        for (let sx = 0; sx < n; ++sx) {
          const x = (px + (sx + 0.5) / n) / size;
          const y = (py + (sy + 0.5) / n) / size;
          let color = null;
          for (const shape of shapes) if (shape.test(x, y)) color = shape.color;
          if (color) { r += color[0]; g += color[1]; b += color[2]; a += 255; }
        }
      }
      const samples = n * n;
      const o = (py * size + px) * 4;
      const coverage = a / samples;
      pixels[o] = coverage ? Math.round(r / (a / 255)) : 0;
      pixels[o + 1] = coverage ? Math.round(g / (a / 255)) : 0;
      pixels[o + 2] = coverage ? Math.round(b / (a / 255)) : 0;
      pixels[o + 3] = Math.round(coverage);
    }
  }
  return png(size, size, pixels);
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
function png(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header), chunk("IDAT", zlib.deflateSync(rows, {level: 9})), chunk("IEND", Buffer.alloc(0)),
  ]);
}

// name -> PNG bytes
function icons() {
  return {
    "icon-192.png": draw(192, false),
    "icon-512.png": draw(512, false),
    "icon-maskable-512.png": draw(512, true),
  };
}

module.exports = {icons, png};
