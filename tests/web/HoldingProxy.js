// A proxy before the site that holds back the requests `holds(path)` picks, until release():
// a server that is slow on exactly the files a test names.
//   const slow = await holdingProxy(site.url, (path) => ...);
//   slow.url  slow.held (the paths held so far)  slow.release()  await slow.stop()
"use strict";

const http = require("http");

async function holdingProxy(upstream, holds) {
  const target = new URL(upstream);
  const waiting = [];
  let released = false;
  const held = [];
  const server = http.createServer((request, response) => {
    const forward = () => {
      const ask = http.request({host: target.hostname, port: target.port, path: request.url,
                                method: request.method, headers: request.headers}, (answer) => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
      ask.on("error", () => response.destroy());
      request.pipe(ask);
    };
    const pathname = new URL(request.url, upstream).pathname;
    if (!released && holds(pathname)) {
      held.push(pathname);
      waiting.push(forward);
    } else {
      forward();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: "http://127.0.0.1:" + server.address().port + "/",
    held,
    release() {
      released = true;
      waiting.splice(0).forEach((forward) => forward());
    },
    stop: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    }),
  };
}

module.exports = {holdingProxy};
