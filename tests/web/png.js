// Reads the PNG files the tests compare: 8-bit RGB or RGBA, not interlaced (what the engines'
// screenshots and the desktop game's --screenshot write). Returns {width, height, rgba}.
// Writes {width, height, rgba} back as a PNG, and crops one to a box.
"use strict";

const zlib = require("zlib");
const {png} = require("../../web/tools/icons.js");

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function readPng(bytes) {
  const signature = "89504e470d0a1a0a";
  if (bytes.subarray(0, 8).toString("hex") !== signature) throw new Error("not a PNG file");
  let width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      [depth, type] = [body[8], body[9]];
      interlace = body[12];
    } else if (kind === "IDAT") {
      data.push(body);
    } else if (kind === "IEND") {
      break;
    }
    at += 12 + length;
  }
  if (depth !== 8 || (type !== 2 && type !== 6) || interlace !== 0)
    throw new Error("unsupported PNG (depth " + depth + ", colour type " + type + ")");
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (predictor === undefined) throw new Error("bad PNG filter " + filter);
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    for (let k = 0; k < 3; ++k) rgba[i * 4 + k] = pixels[i * channels + k];
    rgba[i * 4 + 3] = channels === 4 ? pixels[i * channels + 3] : 255;
  }
  return {width, height, rgba};
}

function writePng({width, height, rgba}) {
  return png(width, height, rgba);
}

// The part of `image` inside box {x, y, width, height} (rounded to whole pixels).
function crop(image, box) {
  const [x0, y0] = [Math.round(box.x), Math.round(box.y)];
  const width = Math.min(Math.round(box.width), image.width - x0);
  const height = Math.min(Math.round(box.height), image.height - y0);
  if (x0 < 0 || y0 < 0 || width <= 0 || height <= 0)
    throw new Error("the box " + JSON.stringify(box) + " is outside the " + image.width + "x" +
                    image.height + " image");
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y)
    image.rgba.copy(rgba, y * width * 4, ((y0 + y) * image.width + x0) * 4,
                    ((y0 + y) * image.width + x0 + width) * 4);
  return {width, height, rgba};
}

module.exports = {readPng, writePng, crop};
