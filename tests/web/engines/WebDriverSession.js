// A plain W3C WebDriver session spoken over HTTP with node's fetch: the commands in the order
// they were asked, each in the window it names (a session has one current window, so a
// command for another page first switches to it).
"use strict";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

class WebDriverSession {
  constructor(base) {
    this.base = base;
    this.id = null;
    this.window = null;
    this.queue = Promise.resolve();
  }

  async raw(method, address, body) {
    const response = await fetch(this.base + address, {
      method, headers: {"Content-Type": "application/json; charset=utf-8"},
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    let answer;
    try {
      answer = JSON.parse(text);
    } catch (error) {
      throw new Error(method + " " + address + ": the driver answered " + response.status +
                      " with no JSON: " + text.slice(0, 200));
    }
    if (!response.ok) {
      const value = answer.value || {};
      throw new Error(method + " " + address + ": " + value.error + ": " + value.message);
    }
    return answer.value;
  }

  async create(capabilities) {
    const value = await this.raw("POST", "/session", {capabilities: {alwaysMatch: capabilities}});
    this.id = value.sessionId;
    this.window = await this.raw("GET", "/session/" + this.id + "/window");
    return value.capabilities;
  }

  // Runs one command of the session in `window` (null: whichever is current).
  command(window, method, address, body) {
    const run = async () => {
      if (window && window !== this.window) {
        await this.raw("POST", "/session/" + this.id + "/window", {handle: window});
        this.window = window;
      }
      return this.raw(method, "/session/" + this.id + address, body);
    };
    const result = this.queue.then(run);
    this.queue = result.catch(() => {});
    return result;
  }

  async findElement(window, selector) {
    const found = await this.command(window, "POST", "/element",
                                     {using: "css selector", value: selector});
    const id = found && found[ELEMENT];
    if (!id) throw new Error("no element " + selector + ": the driver answered " +
                             JSON.stringify(found));
    return id;
  }

  async delete() {
    if (!this.id) return;
    const id = this.id;
    this.id = null;
    await this.raw("DELETE", "/session/" + id).catch(() => {});
  }
}

module.exports = {WebDriverSession};
