<?php
// The server-based search: looks the words of a query up in the binary index
// "search/search.idx" and writes the ranked documents into the result page.
//
// Index layout (all integers 32-bit unsigned big-endian, offsets from the start of the file):
// the header "QVXS"; at offset 4 a hash table of 65536 offsets, one per pair of first bytes
// of a word (0: no such word); each leads to a word list of records "word NUL, offset of its
// statistics", ended by a lone NUL; statistics are a count N and N pairs "offset of the
// document record, frequency" (frequency / 2 = occurrences, bit 0 = high-priority place);
// a document record is its name and its URL, each NUL-terminated.

require_once __DIR__ . '/search-config.php';

/** $s escaped for HTML text and attribute values. */
function search_html($s)
{
  return htmlspecialchars((string)$s, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

/** The request parameter $name as text; empty when absent or not a single value. */
function search_parameter($name)
{
  return isset($_GET[$name]) && is_string($_GET[$name]) ? $_GET[$name] : '';
}

function search_read_int($file)
{
  $data = fread($file, 4);
  if ($data === false || strlen($data) != 4) return 0;
  $value = unpack('N', $data);
  return $value[1];
}

/** The NUL-terminated string at the current position. */
function search_read_string($file)
{
  $s = '';
  while (($c = fgetc($file)) !== false && $c !== "\0") $s .= $c;
  return $s;
}

/** The matches of $word: one entry per indexed word it begins, with the document pairs. */
function search_word_matches($file, $word)
{
  $matches = array();
  if (strlen($word) < 2) return $matches;
  $hash = ord($word[0]) * 256 + ord($word[1]);
  if (fseek($file, 4 + 4 * $hash) != 0) return $matches;
  $offset = search_read_int($file);
  if ($offset == 0 || fseek($file, $offset) != 0) return $matches;

  $candidates = array();
  while (($indexWord = search_read_string($file)) !== '')
  {
    $statsOffset = search_read_int($file);
    if (strncmp($indexWord, $word, strlen($word)) == 0)
    {
      $candidates[] = array($indexWord, $statsOffset);
    }
    if (feof($file)) break;
  }
  foreach ($candidates as $candidate)
  {
    list($indexWord, $statsOffset) = $candidate;
    if (fseek($file, $statsOffset) != 0) continue;
    $count = search_read_int($file);
    $pairs = array();
    for ($i = 0; $i < $count && !feof($file); $i++)
    {
      $docOffset = search_read_int($file);
      $freq = search_read_int($file);
      $pairs[] = array($docOffset, $freq);
    }
    $matches[] = array('word' => $indexWord, 'full' => $indexWord === $word, 'pairs' => $pairs);
  }
  return $matches;
}

/** The documents found for $word: their rank for each match, with name and URL. */
function search_lookup($file, $word)
{
  $matches = search_word_matches($file, $word);
  // totals over all the word's matches; a whole-word match counts twice
  $totalHi = 0;
  $totalFreqHi = 0;
  $totalFreqLo = 0;
  foreach ($matches as $match)
  {
    $multiplier = $match['full'] ? 2 : 1;
    foreach ($match['pairs'] as $pair)
    {
      if ($pair[1] & 1)
      {
        $totalHi++;
        $totalFreqHi += $pair[1] * $multiplier;
      }
      else
      {
        $totalFreqLo += $pair[1] * $multiplier;
      }
    }
  }
  $totalFreq = ($totalHi + 1) * $totalFreqLo + $totalFreqHi;

  $found = array();
  foreach ($matches as $match)
  {
    $multiplier = $match['full'] ? 2 : 1;
    foreach ($match['pairs'] as $pair)
    {
      list($docOffset, $freq) = $pair;
      $count = $freq >> 1;
      if ($totalFreq == 0)
        $rank = 0;
      else if ($freq & 1)
        $rank = ($count * $multiplier + $totalFreqLo) / $totalFreq;
      else
        $rank = ($count * $multiplier) / $totalFreq;
      if (fseek($file, $docOffset) != 0) continue;
      $name = search_read_string($file);
      $url = search_read_string($file);
      $found[] = array('name' => $name, 'url' => $url, 'rank' => $rank,
                       'match' => array('word' => $word, 'match' => $match['word'],
                                        'count' => $count));
    }
  }
  return $found;
}

/** Runs $query: the documents found, best first, or the text of an error. */
function run_query($query)
{
  if (version_compare(PHP_VERSION, '4.1.0', '<'))
  {
    return 'Error: PHP version 4.1.0 or above required!';
  }
  $file = @fopen(__DIR__ . '/search/search.idx', 'rb');
  if ($file === false)
  {
    return 'Error: Search index file could NOT be opened!';
  }
  if (fread($file, 4) !== 'QVXS')
  {
    fclose($file);
    return 'Error: Header of index file is invalid!';
  }

  $required = array();
  $forbidden = array();
  $words = array();
  foreach (preg_split('/\s+/', $query, -1, PREG_SPLIT_NO_EMPTY) as $word)
  {
    $kind = $word[0];
    if ($kind == '+' || $kind == '-') $word = substr($word, 1);
    $word = strtolower($word);
    if ($word === '') continue;
    if ($kind == '+') $required[$word] = true;
    else if ($kind == '-') $forbidden[$word] = true;
    $words[$word] = true;
  }

  // documents keyed by URL: their ranks add up over all words and matches
  $docs = array();
  foreach (array_keys($words) as $word)
  {
    foreach (search_lookup($file, (string)$word) as $hit)
    {
      $url = $hit['url'];
      if (!isset($docs[$url]))
      {
        $docs[$url] = array('name' => $hit['name'], 'url' => $url, 'rank' => 0,
                            'words' => array(), 'matches' => array());
      }
      $docs[$url]['rank'] += $hit['rank'];
      $docs[$url]['words'][$hit['match']['word']] = true;
      $docs[$url]['matches'][] = $hit['match'];
    }
  }
  fclose($file);

  $results = array();
  foreach ($docs as $doc)
  {
    $keep = true;
    foreach (array_keys($required) as $word)
    {
      if (!isset($doc['words'][$word])) $keep = false;
    }
    foreach (array_keys($forbidden) as $word)
    {
      if (isset($doc['words'][$word])) $keep = false;
    }
    if ($keep) $results[] = $doc;
  }
  usort($results, function($a, $b) { return $b['rank'] <=> $a['rank']; });
  return $results;
}

/** The end of the search form the result page's tab row left open, then the tree view's
 *  split bar. */
function end_form($value)
{
  global $config, $translator;
  if (!$config['DISABLE_INDEX'])
  {
    echo '            <input type="text" id="MSearchField" name="query" value="' .
         search_html($value) . '" size="20" accesskey="S" ' .
         'onfocus="searchBox.OnSearchFieldFocus(true)" ' .
         'onblur="searchBox.OnSearchFieldFocus(false)"/>' . "\n";
    echo "            </form>\n";
    echo "          </div><div class=\"right\"></div>\n";
    echo "        </div>\n";
    echo "      </li>\n";
    echo "    </ul>\n";
    echo "  </div>\n";
    echo "</div>\n";
  }
  if ($config['GENERATE_TREEVIEW'])
  {
    echo $translator['split_bar'];
  }
}

function report_results($results)
{
  global $translator;
  echo "<div class=\"header\">";
  echo "  <div class=\"headertitle\">\n";
  echo "    <h1>" . $translator['search_results_title'] . "</h1>\n";
  echo "  </div>\n";
  echo "</div>\n";
  echo "<div class=\"searchresults\">\n";
  echo "<table cellspacing=\"2\">\n";
  $num = count($results);
  if ($num == 0)
  {
    echo "  <tr>\n";
    echo "    <td colspan=\"2\">" . $translator['search_results'][0] . "</td>\n";
    echo "  </tr>\n";
  }
  else
  {
    $phrase = $translator['search_results'][$num == 1 ? 1 : 2];
    echo "  <tr>\n";
    echo "    <td colspan=\"2\">" . str_replace('$num', (string)$num, $phrase) . "\n";
    echo "    </td>\n";
    echo "  </tr>\n";
    $k = 1;
    foreach ($results as $doc)
    {
      echo "  <tr>\n";
      echo "    <td align=\"right\">$k.</td>";
      echo "<td><a class=\"el\" href=\"" . search_html($doc['url']) . "\">" .
           search_html($doc['name']) . "</a></td>\n";
      echo "  </tr>\n";
      echo "  <tr>\n";
      echo "    <td></td><td class=\"tiny\">" . $translator['search_matches'] . " ";
      foreach ($doc['matches'] as $match)
      {
        $word = $match['word'];
        echo "<b>" . search_html($word) . "</b>" .
             search_html(substr($match['match'], strlen($word))) .
             "(" . $match['count'] . ") ";
      }
      echo "    </td>\n";
      echo "  </tr>\n";
      $k++;
    }
  }
  echo "</table>\n";
  echo "</div>\n";
}

/** The content of the result page: the end of the search form, then the results. The page's
 *  footer ends the document. */
function main()
{
  $query = search_parameter('query');
  $results = run_query($query);
  end_form(preg_replace('/[^a-zA-Z0-9\-_\.]/', ' ', $query));
  if (is_string($results))
  {
    echo '<p>' . search_html($results) . "</p>\n";
    return;
  }
  report_results($results);
}
?>
