// The search box of every page and the results pages of the search that runs in the
// browser. Names are filed by the bytes of their UTF-8 form, so the typed text is turned
// into those bytes before it picks a page or is compared with the ids of the results.

/** The UTF-8 bytes of text, ASCII letters lower-cased; other characters keep their case. */
function utf8LowerBytes(text)
{
  var bytes = [];
  var utf8 = unescape(encodeURIComponent(text));
  for (var i = 0; i < utf8.length; i++)
  {
    var b = utf8.charCodeAt(i);
    if (b >= 65 && b <= 90) b += 32;
    bytes.push(b);
  }
  return bytes;
}

function hex2(b)
{
  return (b < 16 ? "0" : "") + b.toString(16);
}

/** The id form of text, the same as the names of the data scripts: ASCII letters and digits
 *  lower-cased, every other byte as "_" and two hex digits. */
function convertToId(text)
{
  var bytes = utf8LowerBytes(text);
  var id = "";
  for (var i = 0; i < bytes.length; i++)
  {
    var b = bytes[i];
    if ((b >= 97 && b <= 122) || (b >= 48 && b <= 57)) id += String.fromCharCode(b);
    else id += "_" + hex2(b);
  }
  return id;
}

function getXPos(item)
{
  var x = 0;
  if (item.offsetWidth)
  {
    while (item && item != document.body)
    {
      x += item.offsetLeft;
      item = item.offsetParent;
    }
  }
  return x;
}

function getYPos(item)
{
  var y = 0;
  if (item.offsetWidth)
  {
    while (item && item != document.body)
    {
      y += item.offsetTop;
      item = item.offsetParent;
    }
  }
  return y;
}

function SearchBox(name, resultsPath, inFrame, label)
{
  if (!name || !resultsPath) { alert("Missing parameters to SearchBox."); }

  this.name = name;
  this.resultsPath = resultsPath;
  this.keyTimeout = 0;
  this.keyTimeoutLength = 500;
  this.closeSelectionTimeout = 300;
  this.lastSearchValue = "";
  this.lastResultsPage = "";
  this.hideTimeout = 0;
  this.searchIndex = 0;
  this.searchActive = false;
  this.insideFrame = inFrame;
  this.searchLabel = label;
  this.escapeHeldFromResults = false;

  this.DOMSearchField = function() { return document.getElementById("MSearchField"); };
  this.DOMSearchSelect = function() { return document.getElementById("MSearchSelect"); };
  this.DOMSearchSelectWindow = function() { return document.getElementById("MSearchSelectWindow"); };
  this.DOMPopupSearchResults = function() { return document.getElementById("MSearchResults"); };
  this.DOMPopupSearchResultsWindow = function() { return document.getElementById("MSearchResultsWindow"); };
  this.DOMSearchClose = function() { return document.getElementById("MSearchClose"); };
  this.DOMSearchBox = function() { return document.getElementById("MSearchBox"); };

  this.OnSearchFieldFocus = function(isActive) { this.Activate(isActive); };

  // What the results page asks of the box: only messages from our own results frame count.
  var box = this;
  // Any key pressed in this page is pressed here, so a key-up that follows is its own.
  document.addEventListener("keydown", function() { box.escapeHeldFromResults = false; }, true);
  window.addEventListener("message", function(e)
  {
    var frameElem = box.DOMPopupSearchResults();
    if (!frameElem || e.source !== frameElem.contentWindow || !e.data) return;
    if (e.data.searchBox == "focusField")
    {
      box.DOMSearchField().focus();
    }
    else if (e.data.searchBox == "close")
    {
      // The Escape that closed the results is still held: its key-up comes to the field once
      // the field has the focus, and must not count as an Escape pressed in the field.
      box.escapeHeldFromResults = true;
      box.CloseResultsWindow();
      var field = box.DOMSearchField();
      field.focus();
      // hiding the frame that held the focus can hand it to the page once the frame is gone
      setTimeout(function() { if (document.activeElement !== field) field.focus(); }, 0);
    }
  });

  this.OnSearchSelectShow = function()
  {
    var win = this.DOMSearchSelectWindow();
    var sel = this.DOMSearchSelect();
    var left = getXPos(sel);
    var top = getYPos(sel) + sel.offsetHeight;
    win.style.display = "block";
    if (this.insideFrame) left = left + sel.offsetWidth + 6 - win.offsetWidth;
    win.style.left = left + "px";
    win.style.top = top + "px";
    if (this.hideTimeout)
    {
      clearTimeout(this.hideTimeout);
      this.hideTimeout = 0;
    }
    return false;
  };

  this.OnSearchSelectHide = function()
  {
    var self = this;
    this.hideTimeout = setTimeout(function() { self.CloseSelectionWindow(); },
                                  this.closeSelectionTimeout);
    return false;
  };

  this.OnSearchFieldChange = function(evt)
  {
    if (this.keyTimeout)
    {
      clearTimeout(this.keyTimeout);
      this.keyTimeout = 0;
    }
    var e = evt || window.event;
    if (e.keyCode == 40 || e.keyCode == 13)
    {
      if (e.shiftKey)
      {
        this.OnSearchSelectShow();
        var items = this.SelectItems();
        if (items.length > 0) items[0].focus();
        return;
      }
      // The results page may be another origin (pages opened from disk each are one), so
      // it is asked by message, never reached into; focusing its frame first lets the page
      // inside move the focus to its first result.
      var frameElem = this.DOMPopupSearchResults();
      if (frameElem && frameElem.contentWindow)
      {
        frameElem.focus();
        frameElem.contentWindow.postMessage({ searchResults: "focusFirst" }, "*");
      }
    }
    else if (e.keyCode == 27 && this.escapeHeldFromResults)
    {
      this.escapeHeldFromResults = false;
      return;
    }
    else if (e.keyCode == 27)
    {
      this.DOMSearchField().blur();
      this.DOMPopupSearchResultsWindow().style.display = "none";
      this.DOMSearchClose().style.display = "none";
      this.lastSearchValue = "";
      this.Activate(false);
      return;
    }

    var value = this.DOMSearchField().value.replace(/ +/g, "");
    if (value != this.lastSearchValue)
    {
      if (value != "")
      {
        var self = this;
        this.keyTimeout = setTimeout(function() { self.Search(); }, this.keyTimeoutLength);
      }
      else
      {
        this.DOMPopupSearchResultsWindow().style.display = "none";
        this.DOMSearchClose().style.display = "none";
        this.lastSearchValue = "";
      }
    }
  };

  this.SelectItems = function()
  {
    var items = [];
    var win = this.DOMSearchSelectWindow();
    for (var child = win.firstChild; child; child = child.nextSibling)
      if (child.className == "SelectItem") items.push(child);
    return items;
  };

  this.SelectItemCount = function() { return this.SelectItems().length; };

  this.SelectItemSet = function(id)
  {
    var items = this.SelectItems();
    for (var i = 0; i < items.length; i++)
    {
      var mark = items[i].firstChild;
      if (mark && mark.className == "SelectionMark")
        mark.innerHTML = i == id ? "&#8226;" : "&#160;";
    }
  };

  this.OnSelectItem = function(id)
  {
    this.searchIndex = id;
    this.SelectItemSet(id);
    var value = this.DOMSearchField().value.replace(/ +/g, "");
    if (value != "" && this.searchActive) this.Search();
  };

  this.OnSearchSelectKey = function(evt)
  {
    var e = evt || window.event;
    var items = this.SelectItems();
    if (e.keyCode == 40 && this.searchIndex < items.length - 1)
    {
      this.searchIndex++;
      this.OnSelectItem(this.searchIndex);
    }
    else if (e.keyCode == 38 && this.searchIndex > 0)
    {
      this.searchIndex--;
      this.OnSelectItem(this.searchIndex);
    }
    else if (e.keyCode == 13 || e.keyCode == 27)
    {
      this.OnSelectItem(this.searchIndex);
      this.CloseSelectionWindow();
      this.DOMSearchField().focus();
    }
    return false;
  };

  this.CloseResultsWindow = function()
  {
    this.DOMPopupSearchResultsWindow().style.display = "none";
    this.DOMSearchClose().style.display = "none";
    this.Activate(false);
  };

  this.CloseSelectionWindow = function()
  {
    this.DOMSearchSelectWindow().style.display = "none";
  };

  this.Search = function()
  {
    this.keyTimeout = 0;
    var value = this.DOMSearchField().value.replace(/^ +/, "");
    var bytes = utf8LowerBytes(value);
    var code = bytes.length > 0 ? bytes[0] : 0;
    var resultsPage;
    var resultsPageWithSearch;
    var sections = indexSectionsWithContent[this.searchIndex];
    if (sections && sections.charAt(code) == "1")
    {
      resultsPage = this.resultsPath + "/" + indexSectionNames[this.searchIndex] + "_" +
                    hex2(code) + ".html";
      resultsPageWithSearch = resultsPage + "?" + escape(value);
    }
    else
    {
      resultsPage = this.resultsPath + "/nomatches.html";
      resultsPageWithSearch = resultsPage;
    }
    window.frames.MSearchResults.location = resultsPageWithSearch;

    var domPopup = this.DOMPopupSearchResultsWindow();
    if (domPopup.style.display != "block")
    {
      var domSearchBox = this.DOMSearchBox();
      this.DOMSearchClose().style.display = "inline";
      var domResults = this.DOMPopupSearchResults();
      if (this.insideFrame)
      {
        var width = document.body.clientWidth - 8;
        domPopup.style.position = "relative";
        domPopup.style.display = "block";
        domPopup.style.width = width + "px";
        domResults.style.width = width + "px";
      }
      else
      {
        domPopup.style.display = "block";
        var left = getXPos(domSearchBox) + 150 - domResults.offsetWidth;
        var top = getYPos(domSearchBox) + 20;
        domPopup.style.left = left + "px";
        domPopup.style.top = top + "px";
      }
    }
    this.lastSearchValue = value;
    this.lastResultsPage = resultsPage;
  };

  this.Activate = function(isActive)
  {
    var popup = this.DOMPopupSearchResultsWindow();
    if (isActive || (popup && popup.style.display == "block"))
    {
      this.DOMSearchBox().className = "MSearchBoxActive";
      var field = this.DOMSearchField();
      if (field.value == this.searchLabel)
      {
        field.value = "";
        this.searchActive = true;
      }
    }
    else
    {
      this.DOMSearchBox().className = "MSearchBoxInactive";
      this.DOMSearchField().value = this.searchLabel;
      this.searchActive = false;
      this.lastSearchValue = "";
      this.lastResultsPage = "";
    }
  };
}

// ---------------------------------------------------------------------------------------
// The results page

function SearchResults(name)
{
  this.lastMatchCount = 0;
  this.lastKey = 0;
  this.repeatOn = false;

  this.FindChildElement = function(id)
  {
    var parent = document.getElementById(id);
    if (!parent) return null;
    var found = parent.getElementsByTagName("div");
    for (var i = 0; i < found.length; i++)
      if (found[i].className == "SRChildren") return found[i];
    return null;
  };

  this.Toggle = function(id)
  {
    var element = this.FindChildElement(id);
    if (element) element.style.display = element.style.display == "block" ? "none" : "block";
  };

  this.Search = function(search)
  {
    if (!search)
    {
      search = window.location.search;
      search = search.substring(1);
      search = unescape(search);
    }
    search = search.replace(/^ +/, "").replace(/ +$/, "");
    search = convertToId(search);

    var resultRows = document.getElementsByTagName("div");
    var matches = 0;
    for (var i = 0; i < resultRows.length; i++)
    {
      var row = resultRows[i];
      if (row.className != "SRResult") continue;
      var rowId = row.id.toLowerCase().replace(/^sr_/, "");
      if (search.length > 0 && rowId.substring(0, search.length) == search)
      {
        row.style.display = "block";
        matches++;
      }
      else
      {
        row.style.display = "none";
      }
    }
    document.getElementById("Searching").style.display = "none";
    document.getElementById("NoMatches").style.display = matches == 0 ? "block" : "none";
    this.lastMatchCount = matches;
    return true;
  };

  this.NavNext = function(index)
  {
    for (;;)
    {
      var focusItem = document.getElementById("Item" + index);
      if (!focusItem) return null;
      if (focusItem.parentNode.parentNode.style.display == "block") return focusItem;
      index++;
    }
  };

  this.NavPrev = function(index)
  {
    for (;;)
    {
      var focusItem = document.getElementById("Item" + index);
      if (!focusItem) return null;
      if (focusItem.parentNode.parentNode.style.display == "block") return focusItem;
      index--;
    }
  };

  this.ProcessKeys = function(e)
  {
    if (e.type == "keydown")
    {
      this.repeatOn = false;
      this.lastKey = e.keyCode;
    }
    else if (e.type == "keypress")
    {
      if (!this.repeatOn)
      {
        if (this.lastKey) this.repeatOn = true;
        return false; // the key-down has already moved
      }
    }
    else if (e.type == "keyup")
    {
      this.lastKey = 0;
      this.repeatOn = false;
    }
    return this.lastKey != 0;
  };

  /** The result row (division "SR_" + id) of the entry link "Item" + index. */
  this.RowOf = function(index)
  {
    return document.getElementById("Item" + index).parentNode.parentNode;
  };

  /** Asks the page around the results for \a what ("focusField" or "close"); a message,
   *  because that page may be another origin. */
  this.TellParent = function(what)
  {
    if (window.parent !== window) window.parent.postMessage({ searchBox: what }, "*");
  };

  this.CloseParent = function() { this.TellParent("close"); };

  var results = this;
  window.addEventListener("message", function(e)
  {
    if (e.source !== window.parent || !e.data || e.data.searchResults != "focusFirst") return;
    var elem = results.NavNext(0);
    if (elem) elem.focus();
  });

  this.Nav = function(evt, itemIndex)
  {
    var e = evt || window.event;
    if (e.keyCode == 13) return true;
    if (!this.ProcessKeys(e)) return false;
    var focusItem = null;
    if (this.lastKey == 38)
    {
      var prev = this.NavPrev(itemIndex - 1);
      if (prev)
      {
        var prevChildren = this.FindChildElement(prev.parentNode.parentNode.id);
        if (prevChildren && prevChildren.style.display == "block")
        {
          var links = prevChildren.getElementsByTagName("a");
          if (links.length > 0) focusItem = links[links.length - 1];
        }
        if (!focusItem) focusItem = prev;
      }
      else
      {
        this.TellParent("focusField");
      }
    }
    else if (this.lastKey == 40)
    {
      var children = this.FindChildElement(this.RowOf(itemIndex).id);
      if (children && children.style.display == "block")
        focusItem = document.getElementById("Item" + itemIndex + "_c0");
      if (!focusItem) focusItem = this.NavNext(itemIndex + 1);
    }
    else if (this.lastKey == 39)
    {
      var c = this.FindChildElement(this.RowOf(itemIndex).id);
      if (c) c.style.display = "block";
    }
    else if (this.lastKey == 37)
    {
      var c2 = this.FindChildElement(this.RowOf(itemIndex).id);
      if (c2) c2.style.display = "none";
    }
    else if (this.lastKey == 27)
    {
      this.CloseParent();
    }
    if (focusItem) focusItem.focus();
    return false;
  };

  this.NavChild = function(evt, itemIndex, childIndex)
  {
    var e = evt || window.event;
    if (e.keyCode == 13) return true;
    if (!this.ProcessKeys(e)) return false;
    var focusItem = null;
    if (this.lastKey == 38)
    {
      if (childIndex > 0) focusItem = document.getElementById("Item" + itemIndex + "_c" + (childIndex - 1));
      else focusItem = document.getElementById("Item" + itemIndex);
    }
    else if (this.lastKey == 40)
    {
      focusItem = document.getElementById("Item" + itemIndex + "_c" + (childIndex + 1));
      if (!focusItem) focusItem = this.NavNext(itemIndex + 1);
    }
    else if (this.lastKey == 27)
    {
      this.CloseParent();
    }
    if (focusItem) focusItem.focus();
    return false;
  };
}

function setKeyActions(elem, action)
{
  elem.setAttribute("onkeydown", action);
  elem.setAttribute("onkeypress", action);
  elem.setAttribute("onkeyup", action);
}

function setClassAttr(elem, attr)
{
  elem.setAttribute("class", attr);
  elem.setAttribute("className", attr);
}

function createResults()
{
  var results = document.getElementById("SRResults");
  for (var e = 0; e < searchData.length; e++)
  {
    var id = searchData[e][0];
    var entry = searchData[e][1];
    var srResult = document.createElement("div");
    srResult.setAttribute("id", "SR_" + id);
    setClassAttr(srResult, "SRResult");
    var srEntry = document.createElement("div");
    setClassAttr(srEntry, "SREntry");
    var srLink = document.createElement("a");
    srLink.setAttribute("id", "Item" + e);
    setKeyActions(srLink, "return searchResults.Nav(event," + e + ")");
    setClassAttr(srLink, "SRSymbol");
    srLink.innerHTML = entry[0];
    srEntry.appendChild(srLink);
    if (entry.length == 2)
    {
      srLink.setAttribute("href", entry[1][0]);
      if (entry[1][1]) srLink.setAttribute("target", "_parent");
      var srScope = document.createElement("span");
      setClassAttr(srScope, "SRScope");
      srScope.innerHTML = entry[1][2];
      srEntry.appendChild(srScope);
    }
    else
    {
      srLink.setAttribute("href", 'javascript:searchResults.Toggle("SR_' + id + '")');
      var srChildren = document.createElement("div");
      setClassAttr(srChildren, "SRChildren");
      for (var c = 0; c < entry.length - 1; c++)
      {
        var srChild = document.createElement("a");
        srChild.setAttribute("id", "Item" + e + "_c" + c);
        setKeyActions(srChild, "return searchResults.NavChild(event," + e + "," + c + ")");
        setClassAttr(srChild, "SRScope");
        srChild.setAttribute("href", entry[c + 1][0]);
        if (entry[c + 1][1]) srChild.setAttribute("target", "_parent");
        srChild.innerHTML = entry[c + 1][2];
        srChildren.appendChild(srChild);
      }
      srEntry.appendChild(srChildren);
    }
    srResult.appendChild(srEntry);
    results.appendChild(srResult);
  }
}
