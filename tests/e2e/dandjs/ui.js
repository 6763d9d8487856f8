/** Escapes. */
function esc(s) {
  return s.replace(/["']/g, function (c) { return map[c]; });
}
var map = { '&#39;': "'", '"': '&quot;' };
/** After the regex. */
function f(a, b) {}
