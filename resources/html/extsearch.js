// The search box of the pages and the result page of a search engine answering in JSONP.
// The page defines searchResultsText (the three result phrases), serverUrl and tagMap.

function SearchBox(name, resultsPath, inFrame, label)
{
  this.searchLabel = label;
  this.DOMSearchField = function() { return document.getElementById("MSearchField"); };
  this.DOMSearchBox = function() { return document.getElementById("MSearchBox"); };
  this.OnSearchFieldFocus = function(isActive)
  {
    var field = this.DOMSearchField();
    if (isActive)
    {
      this.DOMSearchBox().className = 'MSearchBoxActive';
      if (field.value == this.searchLabel) field.value = '';
    }
    else
    {
      this.DOMSearchBox().className = 'MSearchBoxInactive';
      // what the reader typed stays; an empty field shows the label again
      if (trim(field.value) == '') field.value = this.searchLabel;
    }
  };
}

function trim(s)
{
  return s ? String(s).replace(/^\s+|\s+$/g, '') : '';
}

function getURLParameter(name)
{
  // decodes percent escapes and reads "+" as a blank; null when the parameter is absent
  return new URLSearchParams(window.location.search).get(name);
}

function escapeHtml(s)
{
  var entities = {'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;',
                  '/': '&#x2F;'};
  return String(s == null ? '' : s).replace(/[&<>"'\/]/g, function(c) { return entities[c]; });
}

function searchResultLine(item)
{
  var prefix = '';
  if (item.tag && Object.prototype.hasOwnProperty.call(tagMap, item.tag))
  {
    prefix = tagMap[item.tag] + '/';
  }
  var url = String(item.url);
  var line = '';
  var digits = url.match(/(\d+)$/);
  if (item.type == 'source' && digits)
  {
    line = ' at line ' + parseInt(digits[1], 10);
  }
  return escapeHtml(item.type) + '&#160;' +
         '<a href="' + escapeHtml(prefix + url) + '">' + escapeHtml(item.name) + '</a>' + line;
}

// The page bar is built from elements whose click handlers hold the query, so the query,
// which comes from the page's address, never becomes markup or script text.
function searchPageBar(query, page, pages, count)
{
  var bar = document.createElement('div');
  bar.className = 'searchpages';
  function add(content, target, trailingSpace)
  {
    var span = document.createElement('span');
    span.className = 'pages';
    if (target === null)
    {
      var b = document.createElement('b');
      b.appendChild(document.createTextNode(content));
      span.appendChild(b);
    }
    else
    {
      var a = document.createElement('a');
      a.href = '#';
      a.appendChild(document.createTextNode(content));
      a.addEventListener('click', function(e)
      {
        e.preventDefault();
        searchFor(query, target, count);
      });
      span.appendChild(a);
    }
    bar.appendChild(span);
    if (trailingSpace) bar.appendChild(document.createTextNode('\u00a0'));
  }
  if (page > 0) add('\u00ab', page - 1, true);
  var first = page - 5;
  var last = page + 5;
  if (first < 0)
  {
    last -= first;
    first = 0;
  }
  if (last > pages) last = pages;
  for (var i = first; i < last; i++)
  {
    add(String(i + 1), i == page ? null : i, true);
  }
  if (page + 1 < pages) add('\u00bb', page + 1, false);
  return bar;
}

function showSearchResults(query, count, data)
{
  var results = $('#searchresults');
  $('#MSearchField').val(query);
  var hits = Number(data.hits) || 0;
  var text;
  if (hits == 0) text = searchResultsText[0];
  else if (hits == 1) text = searchResultsText[1];
  else text = searchResultsText[2].replace(/\$num/, String(hits));
  var html = '<p>' + text + '</p><table>';
  var first = Number(data.first) || 0;
  $.each(data.items || [], function(i, item)
  {
    html += '<tr class="searchresult"><td align="right">' + (first + i + 1) + '.</td><td>' +
            searchResultLine(item) + '</td></tr>';
    $.each(item.fragments || [], function(j, fragment)
    {
      // fragments come from the engine as markup
      html += '<tr><td></td><td>' + fragment + '</td></tr>';
    });
  });
  html += '</table>';
  results.html(html);
  var pages = Number(data.pages) || 0;
  if (pages > 1)
  {
    results.append(searchPageBar(query, Number(data.page) || 0, pages, count));
  }
}

function searchFor(query, page, count)
{
  $.getJSON(serverUrl + "?cb=?", {n: count, p: page, q: query},
            function(data) { showSearchResults(query, count, data); });
}
