/* Pan and zoom of an interactive SVG graph.
 *
 * The graph page calls init(evt) from its load event, defines viewWidth, viewHeight and
 * sectionId, and holds the group "viewport" (panned and zoomed) and the element "graph"
 * (what is printed). Its buttons call handlePan, handleZoom, handleReset and handlePrint.
 */

var root = null;    // the document: finds the graph's elements
var svgRoot = null; // its svg element: makes the points and matrices
var state = 'none';
var stateOrigin = null;
var stateTf = null;
var minZoom = 0.25;
var maxZoom = 8;
var zoomScale = 1.2;

function viewport()
{
  return root.getElementById('viewport');
}

function setCTM(element, matrix)
{
  var s = 'matrix(' + matrix.a + ',' + matrix.b + ',' + matrix.c + ',' + matrix.d + ',' +
          matrix.e + ',' + matrix.f + ')';
  element.setAttribute('transform', s);
}

function eventPoint(evt)
{
  var p = svgRoot.createSVGPoint();
  p.x = evt.clientX;
  p.y = evt.clientY;
  return p;
}

function currentScale(matrix)
{
  return Math.sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
}

function zoomAt(factor, cx, cy)
{
  var g = viewport();
  var m = g.getCTM();
  var s = currentScale(m) * factor;
  if (s < minZoom || s > maxZoom) return;
  var p = svgRoot.createSVGPoint();
  p.x = cx;
  p.y = cy;
  p = p.matrixTransform(m.inverse());
  var k = svgRoot.createSVGMatrix().translate(p.x, p.y).scale(factor).translate(-p.x, -p.y);
  setCTM(g, m.multiply(k));
}

function handleMouseWheel(evt)
{
  if (evt.preventDefault) evt.preventDefault();
  var delta = evt.deltaY ? -evt.deltaY : (evt.wheelDelta ? evt.wheelDelta : -evt.detail);
  var p = eventPoint(evt);
  zoomAt(delta > 0 ? zoomScale : 1 / zoomScale, p.x, p.y);
}

function handleMouseDown(evt)
{
  if (evt.preventDefault) evt.preventDefault();
  state = 'pan';
  stateTf = viewport().getCTM().inverse();
  stateOrigin = eventPoint(evt).matrixTransform(stateTf);
}

function handleMouseMove(evt)
{
  if (state != 'pan') return;
  if (evt.preventDefault) evt.preventDefault();
  var p = eventPoint(evt).matrixTransform(stateTf);
  setCTM(viewport(), stateTf.inverse().translate(p.x - stateOrigin.x, p.y - stateOrigin.y));
}

function handleMouseUp(evt)
{
  if (evt.preventDefault) evt.preventDefault();
  state = 'none';
}

/** Pans the graph by (dx, dy) screen units. */
function handlePan(dx, dy)
{
  var g = viewport();
  var m = g.getCTM();
  var s = currentScale(m);
  setCTM(g, m.translate(dx / s, dy / s));
}

/** Zooms in (positive) or out (negative) around the middle of the view. */
function handleZoom(evt, direction)
{
  if (evt && evt.preventDefault) evt.preventDefault();
  var w = typeof viewWidth != 'undefined' ? viewWidth : 0;
  var h = typeof viewHeight != 'undefined' ? viewHeight : 0;
  zoomAt(direction == 'in' || direction > 0 ? zoomScale : 1 / zoomScale, w / 2, h / 2);
}

/** Back to the unpanned, unzoomed graph. */
function handleReset()
{
  viewport().setAttribute('transform', 'matrix(1,0,0,1,0,0)');
}

/** Prints the graph alone, in a window of its own. */
function handlePrint(evt)
{
  if (evt && evt.preventDefault) evt.preventDefault();
  var graph = root.getElementById('graph');
  var win = window.open('', '_blank');
  if (!win || !graph) return;
  var serializer = new XMLSerializer();
  win.document.write('<html><body>' + serializer.serializeToString(graph) + '</body></html>');
  win.document.close();
  win.focus();
  win.print();
  win.close();
}

function init(evt)
{
  root = evt.target.ownerDocument || evt.target;
  var svg = root.documentElement || root;
  svgRoot = svg;
  svg.addEventListener('mousedown', handleMouseDown, false);
  svg.addEventListener('mousemove', handleMouseMove, false);
  svg.addEventListener('mouseup', handleMouseUp, false);
  svg.addEventListener('wheel', handleMouseWheel, false);
  if (typeof window.parent.registerShow == 'function' && typeof sectionId != 'undefined') {
    window.parent.registerShow(sectionId, function() { handleReset(); });
  }
}
