// The page header sizes the panels again once the page has loaded (images change the
// header's height), before or after initResizable ran.
var resizePanelHeights = null;
function resizeHeight()
{
  if (resizePanelHeights) resizePanelHeights();
}

// Makes the side panel resizable; its width is kept in a cookie between pages.
function initResizable()
{
  var cookie_namespace = 'quorvex';
  var sidenav, navtree, content, header;

  function readCookie(cookie)
  {
    var myCookie = cookie_namespace + '_' + cookie + '=';
    if (document.cookie) {
      var index = document.cookie.indexOf(myCookie);
      if (index != -1) {
        var valStart = index + myCookie.length;
        var valEnd = document.cookie.indexOf(';', valStart);
        if (valEnd == -1) valEnd = document.cookie.length;
        return document.cookie.substring(valStart, valEnd);
      }
    }
    return 0;
  }

  function writeCookie(cookie, val)
  {
    var date = new Date();
    date.setTime(date.getTime() + (10 * 365 * 24 * 60 * 60 * 1000));
    document.cookie = cookie_namespace + '_' + cookie + '=' + val +
                      '; expires=' + date.toGMTString() + '; path=/; SameSite=Lax';
  }

  function resizeWidth()
  {
    var sidenavWidth = $(sidenav).outerWidth();
    content.css({marginLeft: parseInt(sidenavWidth) + 'px'});
    writeCookie('width', sidenavWidth);
  }

  function restoreWidth(navWidth)
  {
    content.css({marginLeft: parseInt(navWidth) + 6 + 'px'});
    sidenav.css({width: navWidth + 'px'});
  }

  function resizeHeight()
  {
    var headerHeight = header.outerHeight();
    var footerHeight = $('#nav-path').outerHeight();
    var windowHeight = $(window).height() - headerHeight - footerHeight;
    content.css({height: windowHeight + 'px'});
    navtree.css({height: windowHeight + 'px'});
    sidenav.css({height: windowHeight + 'px'});
  }

  resizePanelHeights = resizeHeight;
  header = $('#top');
  sidenav = $('#side-nav');
  content = $('#doc-content');
  navtree = $('#nav-tree');
  $('.side-nav-resizable').resizable({resize: function() { resizeWidth(); }});
  $(window).resize(function() { resizeHeight(); });
  var width = readCookie('width');
  if (width) restoreWidth(width); else resizeWidth();
  resizeHeight();
  var url = location.href;
  var i = url.indexOf('#');
  if (i >= 0) window.location.hash = url.substr(i);
  $('.ui-resizable-handle').dblclick(function() {
    sidenav.css({width: '0px'});
    resizeWidth();
  });
}
