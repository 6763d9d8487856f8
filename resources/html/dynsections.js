/* Collapsible sections, folders and inherited-member blocks of the generated pages. */

function toggleVisibility(linkObj)
{
  var base = $(linkObj).attr('id');
  var summary = $('#' + base + '-summary');
  var content = $('#' + base + '-content');
  var trigger = $('#' + base + '-trigger');
  var src = $(trigger).attr('src') || '';
  if (content.is(':visible')) {
    content.hide();
    summary.show();
    $(linkObj).addClass('closed').removeClass('opened');
    $(trigger).attr('src', src.replace(/open\.png$/, 'closed.png'));
  } else {
    content.show();
    summary.hide();
    $(linkObj).removeClass('closed').addClass('opened');
    $(trigger).attr('src', src.replace(/closed\.png$/, 'open.png'));
  }
  return false;
}

function updateStripes()
{
  $('table.directory tr').removeClass('even').filter(':visible:even').addClass('even');
}

function underscores(id)
{
  return (id.match(/_/g) || []).length;
}

function toggleLevel(level)
{
  $('table.directory tr').each(function() {
    var id = $(this).attr('id');
    if (!id) return;
    var n = underscores(id);
    var rest = id.substring(3);
    if (n < level + 1) {
      $(this).show();
      $('#img' + rest).attr('src', 'ftv2folderopen.png');
      $('#arr' + rest).attr('src', 'ftv2mnode.png');
    } else if (n == level + 1) {
      $(this).show();
      $('#img' + rest).attr('src', 'ftv2folderclosed.png');
      $('#arr' + rest).attr('src', 'ftv2pnode.png');
    } else {
      $(this).hide();
    }
  });
  updateStripes();
}

function toggleFolder(id)
{
  var prefix = 'row_' + id;
  var children = $('tr').filter(function() {
    var cid = $(this).attr('id');
    return cid && cid.length > prefix.length && cid.indexOf(prefix) == 0 &&
           /^[0-9]+_$/.test(cid.substring(prefix.length));
  });
  var img = $('#img_' + id);
  var arr = $('#arr_' + id);
  if (children.length > 0 && children.first().is(':visible')) {
    $('tr').filter(function() {
      var cid = $(this).attr('id');
      return cid && cid != prefix && cid.indexOf(prefix) == 0;
    }).hide();
    img.attr('src', 'ftv2folderclosed.png');
    arr.attr('src', 'ftv2pnode.png');
  } else {
    children.each(function() {
      var rest = $(this).attr('id').substring(3);
      $('#img' + rest).attr('src', 'ftv2folderclosed.png');
      $('#arr' + rest).attr('src', 'ftv2pnode.png');
    }).show();
    img.attr('src', 'ftv2folderopen.png');
    arr.attr('src', 'ftv2mnode.png');
  }
  updateStripes();
}

function toggleInherit(id)
{
  var rows = $('tr.inherit.' + id);
  var img = $('tr.inherit_header.' + id + ' img');
  var src = $(img).attr('src') || '';
  if (rows.filter(':first').is(':visible')) {
    rows.css('display', 'none');
    $(img).attr('src', src.replace(/open\.png$/, 'closed.png'));
  } else {
    rows.css('display', 'table-row');
    $(img).attr('src', src.replace(/closed\.png$/, 'open.png'));
  }
}
