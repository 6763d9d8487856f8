const { Buffer } = require('node:buffer');
var methods = require('methods');
var trustProxy = false

/** Logs an error. */
function logerror(err) { console.error(err.stack || err.toString()); }

methods.forEach(function (method) {
  app[method] = function (path) { return this; };
});

/** Listens for connections. */
function listen(port) { return port; }
