<?php
// Lets a browser add this documentation's search to its search bar: the OpenSearch
// description (v=opensearch.xml) and the suggestions for a query (v=json, v=xml).

require_once __DIR__ . '/search-functions.php';

function opensearch_xml($s)
{
  return htmlspecialchars((string)$s, ENT_QUOTES | ENT_XML1 | ENT_SUBSTITUTE, 'UTF-8');
}

function opensearch_json($s)
{
  return json_encode((string)$s, JSON_UNESCAPED_SLASHES | JSON_INVALID_UTF8_SUBSTITUTE);
}

/** The address of the directory holding this script, as the request named the host. */
function opensearch_base()
{
  $host = isset($_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : 'localhost';
  $dir = rtrim(str_replace('\\', '/', dirname($_SERVER['SCRIPT_NAME'])), '/');
  return 'http://' . $host . $dir;
}

function opensearch_description()
{
  global $config, $translator;
  $base = opensearch_xml(opensearch_base());
  header('Content-Type: application/xml');
  echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  echo "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n";
  echo "  <ShortName>" . opensearch_xml($translator['search'] . ' ' . $config['PROJECT_NAME']) .
       "</ShortName>\n";
  echo "  <Description>Quorvex Search</Description>\n";
  echo "  <InputEncoding>UTF-8</InputEncoding>\n";
  echo "  <Url type=\"text/html\" method=\"get\" template=\"" . $base .
       "/search.php?query={searchTerms}\"/>\n";
  echo "  <Url type=\"application/x-suggestions+json\" method=\"get\" template=\"" . $base .
       "/search-opensearch.php?v=json&amp;query={searchTerms}\"/>\n";
  echo "  <Url type=\"application/x-suggestions+xml\" method=\"get\" template=\"" . $base .
       "/search-opensearch.php?v=xml&amp;query={searchTerms}\"/>\n";
  echo "</OpenSearchDescription>\n";
}

/** Each indexed word matched in $results with the number of documents it was matched in,
 *  in the order of the results. */
function opensearch_word_counts($results)
{
  $counts = array();
  foreach ($results as $doc)
  {
    $seen = array();
    foreach ($doc['matches'] as $match)
    {
      $word = (string)$match['match'];
      if (isset($seen[$word])) continue;
      $seen[$word] = true;
      $counts[$word] = isset($counts[$word]) ? $counts[$word] + 1 : 1;
    }
  }
  return $counts;
}

function opensearch_json_suggestions($query, $results)
{
  $words = array();
  $descriptions = array();
  foreach (opensearch_word_counts($results) as $word => $count)
  {
    $words[] = opensearch_json($word);
    $descriptions[] = opensearch_json($count . ' result' . ($count == 1 ? '' : 's'));
  }
  header('Content-Type: application/json');
  echo '[' . opensearch_json($query) . ', [' . implode(', ', $words) . '],[' .
       implode(', ', $descriptions) . ']]';
}

function opensearch_xml_suggestions($query, $results)
{
  header('Content-Type: application/xml');
  echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  echo "<SearchSuggestion xmlns=\"http://opensearch.org/searchsuggest2\" version=\"2.0\">\n";
  echo "  <Query>" . opensearch_xml($query) . "</Query>\n";
  echo "  <Section>\n";
  foreach (opensearch_word_counts($results) as $word => $count)
  {
    echo "    <Item><Text>" . opensearch_xml($word) . "</Text><Description>" . $count .
         " results</Description></Item>\n";
  }
  echo "  </Section>\n";
  echo "</SearchSuggestion>\n";
}

$mode = search_parameter('v');
if ($mode == 'opensearch.xml')
{
  opensearch_description();
}
else
{
  $query = search_parameter('query');
  $results = run_query($query);
  if (is_string($results))
  {
    header('Content-Type: text/plain; charset=UTF-8');
    echo $results . "\n";
  }
  else if ($mode == 'json')
  {
    opensearch_json_suggestions($query, $results);
  }
  else if ($mode == 'xml')
  {
    opensearch_xml_suggestions($query, $results);
  }
  else
  {
    header('Content-Type: text/plain; charset=UTF-8');
    echo "Search results for '" . search_html($query) . "':\n\n";
    print_r($results);
  }
}
?>
